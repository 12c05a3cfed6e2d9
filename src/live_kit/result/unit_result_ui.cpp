/*
 * Fills the two sides' result panels and brings them in as one timed sequence. SetDisp stores a
 * panel's data, works out its wins and blanks the parts that appear later, so both panels need it
 * before Play. The list's BuildSequence then asks the panels for slide and count tweens, and
 * starts their other effects from callbacks placed between pauses. Complete skips the sequence and
 * writes final positions, colours and alphas from what SetDisp kept. The list owns the sequence
 * and kills it before it parks, replays or completes the show.
 */
#include "live_kit/result/unit_result_ui.h"

#include "base/numeric.h"
#include "content/sound/jingle_player.h"
#include "core/kelm_tester.h"
#include "core/names/additive_atlas.h"
#include "core/names/common_atlas.h"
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
KELM_COMPONENT(ScoreRankIconPose)
KELM_COMPONENT(UnitResultUIList)

namespace {

/// Vocal, dance and style, in the order the result shows them.
const List<PARAM_TYPE>& Params() {
    return ParamTypeUtils::ListWithoutNone();
}
// Bounds the index into both Params() and m_isWinList, so position i must mean the same param in
// each.
constexpr int PARAM_COUNT = 3;

/// A value from 0 to 1 that an ease may carry past either end.
Tween Slide(const Ref<Object>& target, Action<float> step, float duration, Ease ease) {
    return TweenUtils::To(target, std::move(step), 0, 1, duration).SetEase(ease);
}

} // namespace

void UnitResultUI::OnUpdateScore(const Ref<Label>& label, i64 score, double value) {
    // Rounds down, so a point shows only once it is reached: 12345 at 0.5 gives 6172, and at 1 the
    // full 12345.
    label->SetText(FloorToInt(static_cast<double>(score) * value));
}

void UnitResultUI::Init() {
    // OnCreate, SetDisp and Complete all come through here, so the tables exist whichever of them
    // runs first.
    if (m_isInit) return;
    m_isInit = true;
    // The null entry must not be slid: SetDisp walks Params(), and a caller of GetVoltageTween has
    // to pass a real param too.
    m_scoreBaseUIList = {{PARAM_TYPE::NONE, nullptr},
                         {PARAM_TYPE::VOCAL, m_vocalScoreBaseUI},
                         {PARAM_TYPE::DANCE, m_danceScoreBaseUI},
                         {PARAM_TYPE::STYLE, m_styleScoreBaseUI}};
    // With the total under NONE, one loop can align all four labels, while code that goes through
    // Params() touches the rates alone.
    m_scoreLabelUIList = {{PARAM_TYPE::NONE, m_totalScoreUI},
                          {PARAM_TYPE::VOCAL, m_vocalScoreUI},
                          {PARAM_TYPE::DANCE, m_danceScoreUI},
                          {PARAM_TYPE::STYLE, m_styleScoreUI}};
    // There is no NONE entry here. Looking one up with operator[] would insert an empty reference,
    // which the loop over the crowns in SetDisp would then use.
    m_crownMarkUIList = {{PARAM_TYPE::VOCAL, m_vocalCrownMarkUI},
                         {PARAM_TYPE::DANCE, m_danceCrownMarkUI},
                         {PARAM_TYPE::STYLE, m_styleCrownMarkUI}};
    m_crownMarkAnimList = {{PARAM_TYPE::VOCAL, m_vocalCrownMarkAnim},
                           {PARAM_TYPE::DANCE, m_danceCrownMarkAnim},
                           {PARAM_TYPE::STYLE, m_styleCrownMarkAnim}};
}

void UnitResultUI::StopAnims() {
    // Both outcomes and both rank animations are listed, so a caller need not know which of them
    // ran.
    for (const Ref<AnimeEventHandler>& anim :
         {m_winAnim, m_loseAnim, m_scoreTitleAnim, m_scoreRankSAnim, m_scoreRankDefaultAnim,
          m_vocalCrownMarkAnim, m_danceCrownMarkAnim, m_styleCrownMarkAnim})
        anim->Stop();
}

void UnitResultUI::SetRateColors() {
    for (int i = 0; i < PARAM_COUNT; ++i) {
        SetColorType(m_scoreLabelUIList[Params()[i]],
                     m_isWinList[i] ? UI_LABEL_COLOR_TYPE::PINK : UI_LABEL_COLOR_TYPE::BLACK);
    }
}

// A data object's myScoreData must not be null, since GetTotalTween and Complete call through it;
// a default-constructed one holds a dummy record.
UnitResultUIData::UnitResultUIData(bool isHost, string name, Ptr<ILiveScoreData> myScoreData,
                                   Ptr<ILiveScoreData> rivalScoreData, const VoltageRates& myVoltageData,
                                   const VoltageRates& rivalVoltageData, LiveRank liveRank)
    : m_isHost(isHost), m_name(std::move(name)), m_myScoreData(std::move(myScoreData)),
      m_rivalScoreData(std::move(rivalScoreData)), m_myVoltageData(myVoltageData),
      m_rivalVoltageData(rivalVoltageData), m_liveRank(liveRank) {}

void UnitResultUI::SetDisp(const UnitResultUIData& data) {
    Init();
    // Has to come before the alphas are cleared, because a stopped animation leaves its part
    // shown.
    StopAnims();
    m_resultIconUI->SetAlpha(0);
    m_scoreTitleUI->SetAlpha(0);
    m_totalRankUI->SetAlpha(0);
    for (const auto& [type, crown] : m_crownMarkUIList) crown->SetAlpha(0);

    m_data = data;
    m_myScoreData = data.m_myScoreData;
    m_myVoltageData = data.m_myVoltageData;
    for (int i = 0; i < PARAM_COUNT; ++i) {
        // On a tie, say 40 against 40, the host's panel wins the param and the other loses it. The
        // two panels agree only if exactly one of them is given m_isHost.
        m_isWinList[i] =
            IsWin(data.m_isHost, m_myVoltageData[Params()[i]], data.m_rivalVoltageData[Params()[i]]);
    }
    // Two of the three params decide: {true, false, true} counts 2 and wins, a single true loses.
    // The flag picks this panel's mark, whereas the full-screen animation follows the isWin given
    // to Play, so the two should match.
    m_isWin = std::ranges::count(m_isWinList, true) > 1;

    m_resultIconUI->SetSpriteNameAndSnap(ToIconVsSpriteName(m_isWin));
    m_nameLabelUI->SetText(data.m_name);
    for (const auto& [type, label] : m_scoreLabelUIList) label->SetAlign(TextAlign::Right);
    m_totalScoreUI->SetEmpty();
    for (int i = 0; i < PARAM_COUNT; ++i) {
        const Ref<Label>& rate = m_scoreLabelUIList[Params()[i]];
        rate->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, m_myVoltageData[Params()[i]]);
        // A panel that is filled again may still have pink rates; black keeps the outcome hidden
        // until PlayCrownMarkEffect.
        SetColorType(rate, UI_LABEL_COLOR_TYPE::BLACK);
    }
    m_totalRankUI->SetSpriteName(ToIconSpriteName(data.m_liveRank));
    // An earlier show left the rows at m_moveTo, so they go back to the start of their slide.
    for (const PARAM_TYPE type : Params()) m_scoreBaseUIList[type]->SetLocalPositionX(m_moveFrom);
}

Tween UnitResultUI::GetVoltageTween(PARAM_TYPE type) const {
    // The method is const, which rules out operator[]; at() throws for a type that has no entry.
    const Ref<Widget> row = m_scoreBaseUIList.at(type);
    // With m_moveFrom at -600 and m_moveTo at 0, t = 0.5 puts the row at -300, and an ease that
    // reaches 1.1 carries it to 60 before it settles.
    return Slide(
        row, [this, row](float t) { row->SetLocalPositionX(m_moveFrom + (m_moveTo - m_moveFrom) * t); },
        m_moveDuration, m_moveEase);
}

Tween UnitResultUI::GetTotalTween(float duration, float delay) const {
    // The total is read now and captured by value, so a later SetDisp does not change a count that
    // is already built.
    const i64 total = m_myScoreData->GetTotal();
    const auto count = [label = m_totalScoreUI, total](float t) { OnUpdateScore(label, total, t); };
    return TweenUtils::To(m_totalScoreUI, count, 0, 1, duration).SetDelay(delay);
}

void UnitResultUI::PlayResultIconAnim() {
    (m_isWin ? m_winAnim : m_loseAnim)->Play(Weak(this, [this] { m_resultIconUI->SetAlpha(1); }));
}

void UnitResultUI::PlayScoreTitleEffect() {
    m_scoreTitleAnim->Play(Weak(this, [this] { m_scoreTitleUI->SetAlpha(1); }));
}

void UnitResultUI::PlayCrownMarkEffect(Action<>) {
    for (int i = 0; i < PARAM_COUNT; ++i) {
        const Ref<Label>& rate = m_scoreLabelUIList[Params()[i]];
        rate->SetAlign(TextAlign::Center);
        // The pop is optional on a label, and a lost rate passes false to it.
        if (const Ref<UIOnceScale> pop = rate->GetComponent<UIOnceScale>()) pop->PlayIf(m_isWinList[i]);
    }
    SetRateColors();
    for (int i = 0; i < PARAM_COUNT; ++i) {
        if (!m_isWinList[i]) continue;
        // The type is copied into the callback, since the loop's i is gone by the time it runs.
        m_crownMarkAnimList[Params()[i]]->Play(
            Weak(this, [this, type = Params()[i]] { m_crownMarkUIList[type]->SetAlpha(1); }));
    }
}

void UnitResultUI::PlayScoreRankEffect(Action<bool> onPlaySound) {
    // Leaves before onPlaySound, so a panel without a rank makes no rank sound and its
    // m_totalRankUI stays clear.
    if (!IsPlayScoreRankEffect()) return;
    const LiveRank rank = m_data.m_liveRank;
    const string name = EnumUtils<LiveRank>::ToLower(rank);
    // Both rank animations move these same two sprites, so they must carry this rank before either
    // one plays.
    m_scoreRankIconUI->SetSpriteName(CommonAtlas::get_icon_rank_result(name));
    m_scoreRankIconAddUI->SetSpriteName(AdditiveAtlas::get_icon_rank_result_add(name));
    if (onPlaySound) onPlaySound(rank == LiveRank::S);
    (rank == LiveRank::S ? m_scoreRankSAnim : m_scoreRankDefaultAnim)->Play(Weak(this, [this] {
        // This is the lasting rank mark, whose sprite SetDisp chose; the letter and glow above
        // belong to the animation.
        m_totalRankUI->SetAlpha(1);
    }));
}

void UnitResultUI::Complete() {
    Init();
    StopAnims();
    OnUpdateScore(m_totalScoreUI, m_myScoreData->GetTotal(), 1);
    for (int i = 0; i < PARAM_COUNT; ++i) {
        m_scoreBaseUIList[Params()[i]]->SetLocalPositionX(m_moveTo);
        // Lost params are written as well, because StopAnims may have left their crowns shown.
        m_crownMarkUIList[Params()[i]]->SetAlpha(m_isWinList[i] ? 1 : 0);
    }
    SetRateColors();
    m_resultIconUI->SetAlpha(1);
    m_scoreTitleUI->SetAlpha(1);
    m_totalRankUI->SetAlpha(IsPlayScoreRankEffect() ? 1 : 0);
}

// Each call writes scale and alpha of both sprites, so nothing remains of a pose that the other
// rank animation left on them.
void ScoreRankIconPose::OnFieldsAnimated() {
    m_scoreRankIconUI->SetLocalScale(Vec3(m_iconScale));
    m_scoreRankIconUI->SetAlpha(m_iconAlpha);
    m_scoreRankIconAddUI->SetLocalScale(Vec3(m_addScale));
    m_scoreRankIconAddUI->SetAlpha(m_addAlpha);
}

// Durations, totals and the need for a rank pause are fixed while this builds; win flags are read
// later, when the callbacks run. With the header's defaults the drop ends at 0.65 s, the rows
// slide from 0.75 to 1.70, crowns come at 2.00, the screen animation at 2.30, the marks at 3.80,
// the titles at 3.90, the totals count from 4.00 to 4.70, and a rank lands at 4.90.
TweenSequence UnitResultUIList::BuildSequence(bool isWin, Action<> onCompleted) {
    UnitResultUI& mine = *m_myUnitResultUI;
    UnitResultUI& rival = *m_rivalUnitResultUI;
    const TweenSequence show = Tweens::Sequence();
    // The pause precedes its step. A callback takes no time in the sequence, so the next pause
    // runs from the start of an effect, not from its end.
    const auto call = [&](float pause, auto step) {
        show.AppendInterval(pause).AppendCallback(Weak(this, std::move(step)));
    };

    show.AppendInterval(m_delay);
    // Setting x to 0 brings the frame back from where Ready parked it. By default y goes from 700
    // to 0, and OutBack overshoots: t = 1.1 gives -70.
    const auto drop = [this](float t) {
        m_baseUI->SetLocalPosition(Vec3(0, m_moveFrom + (m_moveTo - m_moveFrom) * t, 0));
    };
    show.Append(Slide(this, drop, m_moveDuration, m_moveEase).OnStart(Weak(this, [this] {
        m_windowAnimSound.Play();
    })));
    call(m_moveInterval, [this] {
        m_vsIconAnimSound.Play();
        m_vsIconAnim->Play(Weak(this, [this] { m_vsIconUI->SetAlpha(1); }));
    });
    // The first row waits for the versus mark, later ones for the row before. The rival's row is
    // joined to the player's, and one sound serves both.
    for (int i = 0; i < PARAM_COUNT; ++i) {
        show.AppendInterval(i == 0 ? m_vsIconAnimInterval : m_scoreInterval)
            .Append(mine.GetVoltageTween(Params()[i])
                        .OnStart(Weak(this, [this] { m_scoreItemAnimSound.Play(); })))
            .Join(rival.GetVoltageTween(Params()[i]));
    }
    call(m_scoreLabelAnimInterval, [this] {
        m_crownMarkAnimSound.Play();
        m_myUnitResultUI->PlayCrownMarkEffect();
        m_rivalUnitResultUI->PlayCrownMarkEffect();
    });
    call(m_crownMarkAnimInterval, [this, isWin] {
        (isWin ? m_screenWinAnimSound : m_screenLoseAnimSound).Play();
        (isWin ? m_screenWinAnim : m_screenLoseAnim)->Play();
    });
    call(m_screenResultAnimInterval, [this] {
        m_resultIconAnimSound.Play();
        m_myUnitResultUI->PlayResultIconAnim();
        m_rivalUnitResultUI->PlayResultIconAnim();
    });
    call(m_resultIconAnimInterval, [this] {
        m_scoreTitleAnimSound.Play();
        m_myUnitResultUI->PlayScoreTitleEffect();
        m_rivalUnitResultUI->PlayScoreTitleEffect();
    });
    // A joined tween starts where the one before it starts, ahead of that one's delay; the rival's count
    // takes the same delay, so that both count up together.
    show.Append(mine.GetTotalTween(m_totalScoreDuration, m_scoreTitleAnimInterval))
        .Join(rival.GetTotalTween(m_totalScoreDuration, m_scoreTitleAnimInterval));
    // The rank's two pauses belong to it: without a rank they are not there. Only the player's rank sounds.
    const bool isRank = mine.IsPlayScoreRankEffect() || rival.IsPlayScoreRankEffect();
    // The step is appended even without a rank; each panel's own flag then makes its call return
    // at once.
    call(isRank ? m_totalScoreAnimInterval : 0, [this] {
        // The two sounds have different classes, so the cast gives the conditional a common base
        // to play through.
        m_myUnitResultUI->PlayScoreRankEffect([this](bool isS) {
            (isS ? static_cast<const IEffectSoundController&>(m_scoreRankSAnimSound)
                 : m_scoreRankDefaultAnimSound)
                .Play();
        });
        m_rivalUnitResultUI->PlayScoreRankEffect();
    });
    show.AppendInterval(isRank ? m_scoreRankAnimInterval : 0)
        .AppendCallback(Weak(this, [onCompleted = std::move(onCompleted)] { onCompleted(); }));
    return show;
}

void UnitResultUIList::StopAnims() {
    m_vsIconAnim->Stop();
    m_screenWinAnim->Stop();
    m_screenLoseAnim->Stop();
}

void UnitResultUIList::Ready() {
    // Comes first, so that no remaining step moves the frame or starts an effect after the reset.
    m_seqence.Kill();
    m_baseUI->SetLocalPosition(Vec3(9999, m_moveFrom, 0));
    StopAnims();
    m_vsIconUI->SetAlpha(0);
}

void UnitResultUIList::Play(bool isWin, bool isPlayScoreRankEffectMy, bool isPlayScoreRankEffectRival,
                            Action<> onCompleted) {
    m_seqence.Kill();
    // Both flags must be set before BuildSequence, which reads them to decide on the rank's
    // pauses.
    m_myUnitResultUI->SetIsPlayScoreRankEffect(isPlayScoreRankEffectMy);
    m_rivalUnitResultUI->SetIsPlayScoreRankEffect(isPlayScoreRankEffectRival);
    m_seqence = BuildSequence(isWin, std::move(onCompleted));
    m_seqence.SetUnscaled(KelmTester::IsNotProduce());
}

void UnitResultUIList::Complete() {
    StopAnims();
    m_baseUI->SetLocalPosition(Vec3(0, m_moveTo, 0));
    // A sequence left alive would go on to replay its effects over the final picture.
    m_seqence.Kill();
    m_myUnitResultUI->Complete();
    m_rivalUnitResultUI->Complete();
    m_vsIconUI->SetAlpha(1);
}

} // namespace kelm
