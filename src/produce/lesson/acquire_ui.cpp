#include "produce/lesson/acquire_ui.h"

#include "content/sound/se_player.h"
#include "core/task.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/motion_effects.h"
#include "ui/text/label_ext.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

KELM_COMPONENT(AcquireElemUI)
KELM_COMPONENT(AcquireUI)

namespace {

/// A cubic curve whose two control points are the same.
Vec3 Bezier(const Vec3& from, const Vec3& control, const Vec3& to, float t) {
    const float s = 1 - t;
    return s * s * s * from + 3 * s * t * control + t * t * t * to;
}

} // namespace

void AcquireElemUI::SetDisp(u32 total) {
    m_total = total;
    m_added = 0;
    m_totalUI->SetText(total);
    m_addedUI->SetEmpty();
}

void AcquireElemUI::Add(u32 amount) {
    m_totalUI->SetText(m_total += amount);
    m_addedUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, m_added += amount);
    for (const auto& pulse : GetComponentsInChildren<UIOnceScale>()) pulse->Play();
}

void AcquireUI::SetDisp(const LessonData& course) {
    Complete();
    const Ptr<StarData> stars = course.StarData();
    const u32 totals[] = {stars->VocalStar(), stars->DanceStar(), stars->StyleStar(), course.CardTotalNum(),
                          course.ItemTotalNum()};
    for (size_t i = 0; i < std::size(totals); ++i) m_counters[i]->SetDisp(totals[i]);
}

void AcquireUI::Complete() {
    KillAllAndClear(m_sequenceList);
    for (const auto& icon : m_icons) icon->SetActive(false);
}

void AcquireUI::PlayStarEffect(const LessonMemberData& member, const Vec3& worldStart, Action<> onCompleted) {
    const Ptr<StarData> stars = member.StarData();
    MultiTask{[=, this](Action<> next) {
                  Play(LessonAcquireType::VOCAL_STAR, stars->VocalStar(), worldStart, next);
              },
              [=, this](Action<> next) {
                  Play(LessonAcquireType::DANCE_STAR, stars->DanceStar(), worldStart, next);
              },
              [=, this](Action<> next) {
                  Play(LessonAcquireType::STYLE_STAR, stars->StyleStar(), worldStart, next);
              }}
        .Play(std::move(onCompleted));
}

void AcquireUI::PlayStackEffect(const LessonData& course, const Vec3& worldStart, Action<> onCompleted) {
    const u32 cards = course.CardAddNum(), items = course.ItemAddNum();
    MultiTask{[=, this](Action<> next) { Play(LessonAcquireType::CARD, cards, worldStart, next); },
              [=, this](Action<> next) { Play(LessonAcquireType::ITEM, items, worldStart, next); }}
        .Play(std::move(onCompleted));
}

void AcquireUI::Play(LessonAcquireType type, u32 amount, const Vec3& worldStart, Action<> onCompleted) {
    if (amount == 0) return onCompleted();
    if (m_icons.empty()) {
        for (int i = 0; i < CREATE_EFFECT_NUM; ++i)
            m_icons.push_back(Instantiate(m_iconTemplate, m_iconTemplate->GetParent()));
    }
    const Ref<AcquireElemUI> counter = m_counters[static_cast<int>(type)];
    const bool isStar = type <= LessonAcquireType::STYLE_STAR;
    const int count = isStar ? LessonAcquireEffectStarTable::CountStars(amount) : amount;
    MultiTask flights;
    for (int i = 0; i < count; ++i) {
        const float delay = i == 0 ? 0 : Random::Range(m_playIntervalRange.x, m_playIntervalRange.y);
        flights.Add(Weak(this, [=, this](Action<> next) { Fly(counter, worldStart, delay, next); }));
    }
    flights.Play(Weak(counter, [counter, amount, onCompleted] {
        counter->Add(amount);
        onCompleted();
    }));
}

Ref<Sprite> AcquireUI::TakeIcon() {
    const auto free =
        std::ranges::find_if(m_icons, [](const Ref<Sprite>& icon) { return !icon->IsActiveSelf(); });
    const Ref<Sprite> icon =
        free != m_icons.end()
            ? *free
            : m_icons.emplace_back(Instantiate(m_iconTemplate, m_iconTemplate->GetParent()));
    icon->SetActive(true);
    return icon;
}

void AcquireUI::Fly(const Ref<AcquireElemUI>& counter, const Vec3& worldStart, float delay,
                    const Action<>& onArrived) {
    const Ref<Sprite> icon = TakeIcon();
    icon->SetSpriteNameAndSnap(counter->IconName());
    icon->SetPosition(worldStart);
    icon->SetAlpha(0);

    const Vec3 start = icon->LocalPosition(),
               end = icon->GetParent()->InverseTransformPoint(counter->Position());
    const float sideways =
        Random::Range(m_bounceDistanceRange.x, m_bounceDistanceRange.y) * (Random::Range(0, 2) == 0 ? -1 : 1);
    const auto bounce = [=, this](float t) {
        icon->SetAlpha(1);
        icon->SetLocalPosition(start +
                               Vec3(sideways * t, m_bounceMoveYCurve.Evaluate(t) * m_bounceHeight, 0));
    };
    // Each step starts the curve anew from where the icon is, so it gathers speed.
    const auto home = [=, this](float t) {
        const Vec3 from = icon->LocalPosition();
        icon->SetLocalPosition(Bezier(from, from + m_correctControlPoint, end, t));
    };

    const TweenSequence flight =
        Tweens::Sequence()
            .AppendInterval(delay)
            .Append(TweenUtils::To(this, bounce, 0, 1, m_bounceDuration).SetEase(Ease::Linear))
            .AppendInterval(m_targetMoveInterval)
            .Append(TweenUtils::To(this, home, 0, 1, m_targetMoveDuration).SetEase(Ease::Linear));
    flight.OnComplete(Weak(this, [=, this] {
        PlaySe();
        icon->SetActive(false);
        onArrived();
    }));
    m_sequenceList.push_back(flight);
}

void AcquireUI::PlaySe() {
    if (Time::Now() < m_nextSeTime || !IsActiveInHierarchy()) return;
    m_nextSeTime = Time::Now() + m_sePlayTime;
    SeTypeExt::Play(m_seType);
}

} // namespace kelm::lesson
