/*
 * Flies icons from a given point to the counter of what was gained. AcquireEffectUI splits a
 * member's stars, or a lesson's cards and items, by type and plays them through
 * AcquireEffectManager, which turns an amount into a number of icons, takes them from a growing
 * pool and gives each its own tween sequence. When the last icon of a type has landed, mMoved
 * reports the full amount once and the caller's callback runs. Complete cuts the flights short and
 * puts the icons away.
 */
#include "produce/lesson/acquire_effect_ui.h"

#include "content/sound/se_player.h"
#include "core/names/lesson_atlas.h"
#include "core/task.h"
#include "master/quests/lesson.h"
#include "platform/render/particle_system.h"
#include "platform/scene/random.h"
#include "platform/widgets/sprite.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

KELM_COMPONENT(AcquireEffectItemUI)
KELM_COMPONENT(AcquireEffectManager)
KELM_COMPONENT(AcquireEffectUI)

// The flights.

void AcquireEffectManager::OnCreate() {
    m_acquireEffectUI->SetActive(false);
}

// Does its work once, on the first Play or Complete. m_endTargetList follows the order of
// LessonAcquireType because PlayEffect indexes it by the type's value; the sprite table in Play
// depends on the same order.
void AcquireEffectManager::Prepare() {
    if (m_isInit) return;
    m_isInit = true;
    m_endTargetList = {m_starVocalEndTarget, m_starDanceEndTarget, m_starStyleEndTarget, m_cardEndTarget,
                       m_itemEndTarget};
    m_starList = LessonAcquireEffectStarTable::List();
    FlyingIcons::Create(m_acquireEffectList, m_acquireEffectUI, CREATE_EFFECT_NUM);
}

void AcquireEffectManager::Play(LessonAcquireType type, u32 amount, Vec2 start, Action<> onCompleted) {
    static constexpr string_view SPRITES[] = {
        LessonAtlas::icon_dropstar_vocal_l, LessonAtlas::icon_dropstar_dance_l,
        LessonAtlas::icon_dropstar_style_l, LessonAtlas::icon_dropitem_card, LessonAtlas::icon_dropitem_item};
    Prepare();
    // Relies on the three star types coming first in the enum. Stars go through the table, while
    // cards and items fly one icon each, so 3 cards make 3 icons.
    const bool isStar = type <= LessonAcquireType::STYLE_STAR;
    m_playEffectNum = isStar ? LessonAcquireEffectStarTable::CountStars(m_starList, static_cast<int>(amount))
                             : static_cast<int>(amount);
    // Icons still in flight from an earlier Play are not free, so the pool grows by the shortfall:
    // 7 wanted with 4 free makes 3 more. Free is asked again afterwards to include the new ones.
    const int missing = m_playEffectNum - static_cast<int>(FlyingIcons::Free(m_acquireEffectList).size());
    if (missing > 0) FlyingIcons::Create(m_acquireEffectList, m_acquireEffectUI, missing);
    const List<Ref<AcquireEffectItemUI>> icons = FlyingIcons::Free(m_acquireEffectList);
    MultiTask flights;
    for (int i = 0; i < m_playEffectNum; ++i) {
        const Ref<AcquireEffectItemUI>& icon = icons[i];
        // The first icon leaves at once. The others each draw their own delay, which is not added
        // to that of the icon before.
        const float delay = i == 0 ? 0 : Random::Range(m_playIntervalRange.x, m_playIntervalRange.y);
        icon->SetDisp(SPRITES[static_cast<size_t>(type)]);
        flights.Add(Weak(this, [this, icon, type, start, delay](Action<> next) {
            PlayEffect(icon, type, start, delay, next);
        }));
    }
    flights.Play(std::move(onCompleted));
}

void AcquireEffectManager::PlayEffect(const Ref<AcquireEffectItemUI>& icon, LessonAcquireType type,
                                      Vec2 start, float delay, Action<> onCompleted) {
    // The flight is worked out in the design units of the icons' layer, where the figures and the counters
    // are laid out.
    const Ref<SceneNode> layer = icon->GetParent();
    const Vec2 from(layer->InverseTransformPoint({start.x, start.y, 0}));
    // Activated before the delay but transparent, so the icon waits unseen until the callback
    // shows it.
    icon->Active(from);
    icon->SetAlpha(0);
    const float reach = Random::Range(m_bounceDistanceRange.x, m_bounceDistanceRange.y);
    const float distance = Random::Range(0, 2) == 0 ? -reach : reach;
    const Vec2 end(layer->InverseTransformPoint(m_endTargetList[static_cast<size_t>(type)]->Position()));
    const Tween sequence = Tweens::Sequence()
                               .AppendInterval(delay)
                               .AppendCallback([icon] {
                                   if (icon) icon->SetAlpha(1);
                               })
                               .Append(FlyingIcons::Hop(icon, from, distance, m_bounceMoveYCurve,
                                                        m_bounceHeight, m_bounceDuration, m_bounceEase))
                               .AppendInterval(m_targetMoveInterval)
                               .Append(FlyingIcons::Home(icon, end, Vec2(m_correctControlPoint),
                                                         m_targetMoveDuration, m_targetMoveEase))
                               .SetUnscaled(IS_INDEPENDENT_UPDATE)
                               .OnComplete([self = Ref(this), icon, onCompleted] {
                                   // The manager or the icon may be gone by now, but onCompleted
                                   // runs regardless, or the task waiting for this flight would
                                   // not finish. The icon is put away first, which frees it for
                                   // whatever onCompleted starts.
                                   if (self) self->PlaySe();
                                   if (icon) icon->Deactive();
                                   onCompleted();
                               });
    m_sequenceList.push_back(sequence);
}

void AcquireEffectManager::PlaySe() {
    // One sound covers landings close together: with m_sePlayTime at 0.1, landings at 0, 0.05 and
    // 0.12 sound at 0 and 0.12. The timer stays out of m_sequenceList, since killing it in
    // Complete would leave the flag set and later landings silent.
    if (m_isPlaySe || !IsActiveInHierarchy()) return;
    SeTypeExt::Play(m_seType);
    m_isPlaySe = true;
    Tweens::Sequence().AppendInterval(m_sePlayTime).OnCompleteSafe(this, [this] { m_isPlaySe = false; });
}

void AcquireEffectManager::Complete() {
    Prepare();
    KillAllAndClear(m_sequenceList);
    for (const Ref<AcquireEffectItemUI>& icon : m_acquireEffectList) icon->Deactive();
}

// The entry point.

void AcquireEffectUI::Play(LessonAcquireType type, u32 amount, Vec2 start, Action<> next) {
    m_acquireEffectManager->Play(type, amount, start, Weak(this, [this, type, amount, next] {
                                     // Comes before next, so listeners have the amount by the time
                                     // the caller moves on.
                                     mMoved(AcquireEffectData(type, amount));
                                     next();
                                 }));
}

void AcquireEffectUI::PlayStarEffect(const LessonMemberData& member, Vec2 start, Action<> onCompleted) {
    const Ptr<StarData> stars = member.StarData();
    const std::pair<LessonAcquireType, u32> plays[] = {{LessonAcquireType::VOCAL_STAR, stars->VocalStar()},
                                                       {LessonAcquireType::DANCE_STAR, stars->DanceStar()},
                                                       {LessonAcquireType::STYLE_STAR, stars->StyleStar()}};
    MultiTask task;
    for (const auto& [type, amount] : plays)
        task.Add(Weak(this, [this, type, amount, start](Action<> next) { Play(type, amount, start, next); }));
    task.Play(std::move(onCompleted));
}

void AcquireEffectUI::PlayStackEffect(const LessonData& course, Vec2 start, Action<> onCompleted) {
    const std::pair<LessonAcquireType, u32> plays[] = {{LessonAcquireType::CARD, course.CardAddNum()},
                                                       {LessonAcquireType::ITEM, course.ItemAddNum()}};
    MultiTask task;
    for (const auto& [type, amount] : plays)
        task.Add(Weak(this, [this, type, amount, start](Action<> next) {
            // With nothing gained the step ends without a flight or an mMoved event, yet it must
            // still call next for the task to finish.
            if (amount == 0) return next();
            Play(type, amount, start, next);
        }));
    task.Play(std::move(onCompleted));
}

void AcquireEffectUI::Complete() {
    m_acquireEffectManager->Complete();
}

} // namespace kelm::lesson
