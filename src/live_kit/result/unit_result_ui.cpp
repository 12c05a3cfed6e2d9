#include "live_kit/result/unit_result_ui.h"

#include "base/numeric.h"
#include "content/sound/jingle_player.h"
#include "core/kelm_tester.h"
#include "live_kit/result/effect_sound.h"
#include "live_rules/live_result_data.h"
#include "master/texts/bool_string.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/animation_players.h"
#include "ui/effects/motion_effects.h"
#include "ui/text/label_ext.h"

namespace kelm {

KELM_COMPONENT(UnitResultUI)
KELM_COMPONENT(UnitResultUIList)

namespace {

constexpr PARAM_TYPE PARAMS[] = {PARAM_TYPE::VOCAL, PARAM_TYPE::DANCE, PARAM_TYPE::STYLE};
constexpr int PARAM_COUNT = std::size(PARAMS);
constexpr i64 MAX_TOTAL = 99'999'999;

/// Stamps a transparent widget onto the screen.
Tween Stamp(const Ref<Widget>& widget) {
    const auto step = [widget](float t) {
        widget->SetAlpha(std::clamp(t, 0.f, 1.f));
        widget->SetLocalScale(Vec3(2.5f - 1.5f * t));
    };
    return TweenUtils::To(widget, step, 0, 1, 0.3f).SetEase(Ease::OutBack);
}

} // namespace

bool UnitResultUI::IsWin(int param) const {
    return IsWin(m_data.isHost, m_data.voltage[PARAMS[param]], m_data.rivalVoltage[PARAMS[param]]);
}

void UnitResultUI::OnUpdateScore(const Ref<Label>& label, i64 score, double value) {
    label->SetText(FloorToInt(static_cast<double>(score) * value));
}

void UnitResultUI::SetDisp(const UnitResultUIData& data) {
    m_data = data;
    m_nameLabelUI->SetText(data.name);
    m_totalScoreUI->SetEmpty();
    m_resultIconUI->SetSpriteNameAndSnap(
        ToIconVsSpriteName(kelm::IsWin(data.isHost, data.voltage, data.rivalVoltage)));
    m_resultIconUI->SetAlpha(0);
    m_totalRankUI->SetSpriteName(ToIconSpriteName(data.rank.value_or(LiveRank::E)));
    m_totalRankUI->SetAlpha(0);
    m_scoreTitleUI->SetAlpha(0);
    for (int i = 0; i < PARAM_COUNT; ++i) {
        m_rates[i]->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, data.voltage[PARAMS[i]]);
        SetColorType(m_rates[i], UI_LABEL_COLOR_TYPE::BLACK);
        m_rows[i]->SetAlpha(0);
        m_crowns[i]->SetAlpha(0);
    }
}

Tween UnitResultUI::GetVoltageTween(int param) const {
    const auto step = [this, row = m_rows[param]](float t) {
        row->SetAlpha(std::clamp(t, 0.f, 1.f));
        row->SetLocalPositionX(m_moveFrom + (m_moveTo - m_moveFrom) * t);
    };
    return TweenUtils::To(m_rows[param], step, 0, 1, m_moveDuration).SetEase(m_moveEase);
}

Tween UnitResultUI::GetCrownTween() {
    // The rates turn pink where this side has won, and those pop, as the crowns come down on them.
    const Action<> colour = Weak(this, [this] {
        for (int i = 0; i < PARAM_COUNT; ++i)
            SetColorType(m_rates[i], IsWin(i) ? UI_LABEL_COLOR_TYPE::PINK : UI_LABEL_COLOR_TYPE::BLACK);
    });
    const TweenSequence crowns = Tweens::Sequence().AppendCallback(Weak(this, [this, colour] {
        colour();
        for (int i = 0; i < PARAM_COUNT; ++i) {
            if (const Ref<UIOnceScale> pop = m_rates[i]->GetComponent<UIOnceScale>()) pop->PlayIf(IsWin(i));
        }
    }));
    for (int i = 0; i < PARAM_COUNT; ++i) {
        if (IsWin(i)) crowns.Insert(0, Stamp(m_crowns[i]));
    }
    // A skip jumps over the callback above, but not over a completion: the colours are final either way, and
    // only the pop is left out.
    return crowns.OnComplete(colour);
}

Tween UnitResultUI::GetResultIconTween() const {
    return Stamp(m_resultIconUI);
}

Tween UnitResultUI::GetScoreTitleTween() const {
    return TweenUtils::To(
        m_scoreTitleUI, [title = m_scoreTitleUI](float t) { title->SetAlpha(t); }, 0, 1, 0.2f);
}

Tween UnitResultUI::GetTotalTween(float duration) const {
    const i64 total = std::clamp<i64>(m_data.score.Total(), 0, MAX_TOTAL);
    const auto count = [label = m_totalScoreUI, total](float t) { OnUpdateScore(label, total, t); };
    return TweenUtils::To(m_totalScoreUI, count, 0, 1, duration);
}

Tween UnitResultUI::GetRankTween() const {
    return IsPlayScoreRankEffect() ? Stamp(m_totalRankUI) : Tween();
}

void UnitResultUI::Complete() {
    OnUpdateScore(m_totalScoreUI, std::clamp<i64>(m_data.score.Total(), 0, MAX_TOTAL), 1);
    for (int i = 0; i < PARAM_COUNT; ++i) {
        m_rows[i]->SetAlpha(1);
        m_rows[i]->SetLocalPositionX(m_moveTo);
        m_crowns[i]->SetAlpha(IsWin(i) ? 1 : 0);
        m_crowns[i]->SetLocalScale(Vec3(1));
        SetColorType(m_rates[i], IsWin(i) ? UI_LABEL_COLOR_TYPE::PINK : UI_LABEL_COLOR_TYPE::BLACK);
    }
    for (const Ref<Widget>& widget : {Ref<Widget>(m_resultIconUI), m_scoreTitleUI}) {
        widget->SetAlpha(1);
        widget->SetLocalScale(Vec3(1));
    }
    m_totalRankUI->SetAlpha(IsPlayScoreRankEffect() ? 1 : 0);
    m_totalRankUI->SetLocalScale(Vec3(1));
}

void UnitResultUIList::SetDisp(const UnitResultUIData& mine, const UnitResultUIData& rival) {
    m_baseUI->SetLocalPositionY(m_moveFrom);
    m_vsIconUI->SetAlpha(0);
    m_myUnitResultUI->SetDisp(mine);
    m_rivalUnitResultUI->SetDisp(rival);
}

TweenSequence UnitResultUIList::GetSequence(bool isWin) {
    const TweenSequence show = Tweens::Sequence();
    const auto onBoth = [&](float pause, const Action<>& sound, auto part) {
        show.AppendInterval(pause)
            .AppendCallback(sound)
            .Append(part(*m_myUnitResultUI))
            .Join(part(*m_rivalUnitResultUI));
    };
    const auto drop = [this](float y) { m_baseUI->SetLocalPositionY(y); };

    show.AppendInterval(m_delay).AppendCallback(SoundCue(SeType::COOP_LIVE_RESULT_MOVE_WINDOW));
    show.Append(TweenUtils::To(this, drop, m_moveFrom, m_moveTo, m_moveDuration).SetEase(m_moveEase))
        .AppendInterval(m_moveInterval)
        .Append(Stamp(m_vsIconUI));
    for (int i = 0; i < PARAM_COUNT; ++i) {
        onBoth(i == 0 ? m_vsIconAnimInterval : m_scoreInterval, SoundCue(SeType::COOP_LIVE_RESULT_MOVE_RANK),
               [i](UnitResultUI& side) { return side.GetVoltageTween(i); });
    }
    onBoth(m_scoreLabelAnimInterval, SoundCue(SeType::COMMON_GET),
           [](UnitResultUI& side) { return side.GetCrownTween(); });

    show.AppendInterval(m_crownMarkAnimInterval).AppendCallback(Weak(this, [this, isWin] {
        SeTypeExt::Play(isWin ? SeType::COOP_LIVE_RESULT_APPEAL_RANK_MARK_1 : SeType::LIVE_LOSE);
        (isWin ? m_screenWinAnim : m_screenLoseAnim)->Play();
    }));
    onBoth(m_screenResultAnimInterval, SoundCue(SeType::COOP_LIVE_RESULT_MOVE_RANK),
           [](UnitResultUI& side) { return side.GetResultIconTween(); });
    onBoth(m_resultIconAnimInterval, {}, [](UnitResultUI& side) { return side.GetScoreTitleTween(); });
    onBoth(m_scoreTitleAnimInterval, SoundCue(SeType::COOP_LIVE_RESULT_MOVE_WINDOW),
           [this](UnitResultUI& side) { return side.GetTotalTween(m_totalScoreDuration); });
    // The rank's two pauses belong to it: without a rank they are not there. Only the player's rank sounds.
    if (m_myUnitResultUI->IsPlayScoreRankEffect() || m_rivalUnitResultUI->IsPlayScoreRankEffect()) {
        const Action<> jingle = [] { JingleTypeExt::Play(JingleType::MIX_GREAT_SUCCESS); };
        const optional<LiveRank> rank =
            m_myUnitResultUI->IsPlayScoreRankEffect() ? m_myUnitResultUI->Data().rank : std::nullopt;
        const Action<> sound = !rank ? Action<>()
                               : rank == LiveRank::S
                                   ? jingle
                                   : SoundCue(SeType::COOP_LIVE_RESULT_APPEAL_RANK_MARK_2_5);
        onBoth(m_totalScoreAnimInterval, sound, [](UnitResultUI& side) { return side.GetRankTween(); });
        show.AppendInterval(m_scoreRankAnimInterval);
    }
    return show;
}

void UnitResultUIList::Ready() {
    m_sequence.Kill();
    m_baseUI->SetLocalPosition(Vec3(9999, m_moveFrom, 0));
    StopEffects();
    m_vsIconUI->SetAlpha(0);
}

void UnitResultUIList::Play(bool isWin, bool isPlayScoreRankEffectMy, bool isPlayScoreRankEffectRival,
                            Action<> onCompleted) {
    m_myUnitResultUI->SetIsPlayScoreRankEffect(isPlayScoreRankEffectMy);
    m_rivalUnitResultUI->SetIsPlayScoreRankEffect(isPlayScoreRankEffectRival);
    m_baseUI->SetLocalPosition(Vec3(0, m_moveFrom, 0));
    m_sequence.Kill();
    m_sequence = GetSequence(isWin);
    m_sequence.SetUnscaled(KelmTester::IsNotProduce()).OnCompleteSafe(this, std::move(onCompleted));
}

void UnitResultUIList::Complete() {
    StopEffects();
    m_sequence.Kill();
    m_baseUI->SetLocalPosition(Vec3(0, m_moveTo, 0));
    m_myUnitResultUI->Complete();
    m_rivalUnitResultUI->Complete();
    m_vsIconUI->SetAlpha(1);
    m_vsIconUI->SetLocalScale(Vec3(1));
}

void UnitResultUIList::StopEffects() {
    m_screenWinAnim->Stop();
    m_screenLoseAnim->Stop();
}

} // namespace kelm
