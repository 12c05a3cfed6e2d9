/*
 * Joins a match to its screen. The match is taken and wired first and shown afterwards; from then
 * on `UpdateLive` ticks it, its events repaint the widgets, and taps return to it as requests.
 * Cards and the special appeal share one lock, `IsAppeal`, so a change of it refreshes both. The
 * end is a chain: a break cut-in finishes, a confirmed win is noticed, the knock-out plays, and
 * only then can the skip button appear.
 */
#include "live_kit/versus/versus_ui_scene_base.h"

#include "content/sound/se_player.h"
#include "core/names/live_atlas.h"
#include "live_kit/hud/appeal_hand.h"
#include "live_kit/hud/idol_pictures.h"
#include "live_kit/hud/special_buttons.h"
#include "live_kit/hud/voltage_break_cut_in_ui.h"
#include "live_kit/versus/appeal_cut_in_card.h"
#include "master/live/appeal_timing.h"
#include "master/live/music.h"
#include "master/texts/system_text.h"
#include "platform/scene/random.h"
#include "ui/buttons/button_event.h"

namespace kelm {

void VersusUISceneBase::OnAwake() {
    m_counterHitCountUI->Init();
}

void VersusUISceneBase::Bind(Ptr<LiveWideRules> match, bool isUseCardEffect) {
    // Has to come before the next line, which moves `match` away and leaves nothing to read the
    // player's side from.
    MakeVoicePlayer(*match->Mine());
    WireMatch(std::move(match), isUseCardEffect);
    ShowFirst();
}

void VersusUISceneBase::MakeVoicePlayer(const LivePlayerData& mine) {
    m_voicePlayer = LiveVoicePlayer(mine.MainCardData());
}

void VersusUISceneBase::WireMatch(Ptr<LiveWideRules> match, bool isUseCardEffect) {
    SetMatch(std::move(match), isUseCardEffect);
    WireMatch();
}

void VersusUISceneBase::SetMatch(Ptr<LiveWideRules> match, bool isUseCardEffect) {
    m_match = std::move(match);
    m_isUseCardEffect = isUseCardEffect;
}

// Needs the match from `SetMatch`, and should run once for it: many handlers are added with `+=`,
// so a second run would make them fire twice.
void VersusUISceneBase::WireMatch() {
    WireInput();
    WireSkip();
    WireSide(true);
    WireSide(false);
    WireMySide();
    WireMyVoltage();
    WireBonuses();
    WireBattleEnd();
}

void VersusUISceneBase::ShowFirst() {
    // The targets come before the widgets are filled, so the panels, the selector and the hand are
    // first set up with both sides on vocal.
    SetFirstTargets();
    SetUpSkip();
    ShowVoltage();
    ShowVoltageBaseValues();
    ShowSides();
    ShowTargetSelector();
    ShowHand();
    UpdateSpAppealButton();
}

void VersusUISceneBase::ShowMatch() {
    ShowVoltage();
    ShowSides();
    // The hand receives the address of the lock, not its present value, and has it before
    // `ShowHand` fills in the cards. Unlike `ShowFirst`, this path also greys the hand and leaves
    // the targets and the skip to the caller.
    m_appealButtonUIList->SetAppealChecker(&m_isAppeal);
    ShowHand();
    GrayOutHand();
    UpdateSpAppealButton();
    ShowTargetSelector();
    ShowVoltageBaseValues();
}

void VersusUISceneBase::SetFirstTargets() {
    for (const auto& player : {m_match->Mine(), m_match->Rival()})
        player->SetTargetTypeIfNotEquals(PARAM_TYPE::VOCAL);
}

optional<u32> VersusUISceneBase::DrawAppealTimingPattern(const MusicMst& music) {
    const Ptr<AppealTimingMst> row =
        AppealTimingMstExt::GetMstAtRandom(music.GetAppealTimingMstList(), Random::Shared());
    return row ? optional<u32>(row->PatternId()) : std::nullopt;
}

// Dialog and button are checked separately, as a layout may lack either. The button comes back in
// `ShowExtraLiveUI`.
void VersusUISceneBase::SetUpSkip() {
    if (m_skipDialogUI) m_skipDialogUI->SetText({ToText(SYSTEM_TEXT_ID::LIVE_SKIP_NOTE_OF_CAUTION)});
    if (m_skipButtonUI) m_skipButtonUI->SetActive(false);
}

void VersusUISceneBase::ShowVoltage() {
    const Ptr<VoltageData>& voltage = Mine().VoltageData();
    m_voltageRateUI->SetDisp(voltage);
    for (const PARAM_TYPE type : PARAM_TYPES)
        m_voltageIconUIList->SetData(type, VoltageIconUIData::Of(voltage, type));
}

void VersusUISceneBase::ShowVoltageBaseValues() {
    UILiveNumberExt::SetValueIfNotNull(m_minVoltageBaseValueUI, 0);
    // Computed once per call: no event wired here refreshes the average, so it stays as it is
    // until this runs again.
    UILiveNumberExt::SetValueIfNotNull(m_avgVoltageBaseValueUI, Mine().VoltageData()->CalcAvgBaseValue());
}

void VersusUISceneBase::ShowSides() {
    m_scoreUI->SetDisp(Mine().ScoreData());
    m_apGaugeUI->SetDisp(&Mine().ApData());
    m_myPlayerUI->SetDisp(m_match->Mine());
    m_rivalPlayerUI->SetDisp(m_match->Rival());
}

void VersusUISceneBase::ShowTargetSelector() {
    m_targetAppealUI->SetDisp(m_match->Mine());
}

void VersusUISceneBase::ShowHand() {
    m_appealButtonUIList->SetStateManager(Mine().SelectableTarget(), m_match->History.MyCounterValidType());
    m_appealButtonUIList->SetMainCardList(Mine().UnitInfo()->MainCardDataList());
    m_appealButtonUIList->SetAppealDeck(Mine().AppealDeck());
    // The AP comes last, when the target state, the main cards and the deck that it is weighed
    // against are in place.
    m_appealButtonUIList->SetDisp(Mine().ApData());
}

void VersusUISceneBase::SetLiveControlType(LiveControlType controlType) {
    const bool isManual = controlType == LiveControlType::MANUAL;
    m_targetAppealUI->SetActive(isManual);
    if (!isManual) Mine().AutoSystem().IsForceEnableAutoSelectTargetSystem(true);
    Mine().SetEnableAutoPlay(false);
}

void VersusUISceneBase::UpdateLive() {
    // Some effects count per update, and the automatic players act without waiting for time to pass.
    if (IsMatchHeldWhilePaused() && IsPause()) return;
    m_match->Update();
}

void VersusUISceneBase::StopHand() {
    m_appealButtonUIList->StopCounterValidEffect();
}

void VersusUISceneBase::OnEndLive() {
    if (IsAutoShutAtEnd()) m_autoButtonUI->SetGrayOut(true);
    if (m_skipButtonUI) m_skipButtonUI->SetGrayOut(true);
}

// Only the voltage still moves here, not the whole match, so a change of it after the song can
// still reach the bar and the break cut-in.
void VersusUISceneBase::UpdateEnded() {
    m_match->UpdateVoltage();
}

void VersusUISceneBase::OnRelease() {
    AppealCutInUIExt::CleanupIfNotNull(m_myAppealCutInUI);
    AppealCutInUIExt::CleanupIfNotNull(m_rivalAppealCutInUI);
    VoltageBreakCutInUIExt::CleanupIfNotNull(m_voltageBreakCutInUI);
    // These three calls act on what the classes share, not on this screen's own widgets, which are
    // cleaned up above.
    SyncAnimationUI::Clear();
    VoltageBreakCutInUI::Clear();
    LiveIdolFaceUI::Clear();
}

void VersusUISceneBase::OnReleased() {
    // A screen started without its live has no match to let go.
    if (m_match) ReleaseMatch();
}

// `OnReleased` has checked that there is a match, so an override called from there may use it
// directly.
void VersusUISceneBase::ReleaseMatch() {
    m_match->History.Dispose();
}

void VersusUISceneBase::OnChangedAppeal() {
    m_appealButtonUIList->UpdateDispForAp();
    UpdateSpAppealButton();
}

bool VersusUISceneBase::CanAppeal(const Ptr<AppealCardData>& card) const {
    // The card is tested first, since its cost is read from it. The gauge can stand between whole
    // points: for a cost of 4, a value of 3.9 is refused and 4.0 is enough.
    return card && Mine().ApData().Value() >= static_cast<float>(card->ConsumptionAp()) && !IsAppeal();
}

bool VersusUISceneBase::CanSpAppeal() const {
    return !IsAppeal() && Mine().IsSpMax();
}

void VersusUISceneBase::RequestLiveAppeal(DeckCardType slot) {
    // The rules have the last word even after `CanAppeal` agreed, so the card changes only when
    // they accept the request.
    if (Mine().RequestLiveAppeal(slot)) m_appealButtonUIList->PlayChangeCaedAnimation(slot);
}

void VersusUISceneBase::ShowExtraLiveUI() {
    if (m_extraLiveTextUI) m_extraLiveTextUI->Show();
    // `CanSkip` is asked at this moment, once the knock-out has played, and its answer also hides
    // the button when it is false.
    if (m_skipButtonUI) m_skipButtonUI->SetActive(CanSkip());
}

// Whether the button can be pressed and how it is shown are two separate questions. Both are asked
// again when the appeal lock or the SP value changes.
void VersusUISceneBase::UpdateSpAppealButton() {
    m_spAppealButtonUI->SetEnable(CanSpAppeal());
    m_spAppealButtonUI->Show(Mine().IsActiveSpAppeal());
}

void VersusUISceneBase::UpdateAutoButton() {
    // The sprite names run opposite to the state: while automatic play is on, the button shows
    // `button_auto_off`.
    m_autoButtonUI->SetSpriteName(Mine().IsEnableAutoPlay() ? LiveAtlas::button_auto_off
                                                            : LiveAtlas::button_auto);
}

// The rules have applied it by now. Only the player's idols speak and perform here: a kind whose stage shows
// the rival has her perform herself.
// A result without a card, or at a position without a main card, has no idol to be shown: only its points
// show.
void VersusUISceneBase::ShowAppeal(bool isMine, const AppealResultData& result) {
    if (const Ptr<AppealCardData>& appeal = result.AppealCardData()) {
        // The support card is considered for the player alone. A rival's support appeal is shown
        // by the main card at its position, whatever the kind of live answers.
        const Ptr<LiveCardData> performer = AppealCutInCard(isMine && IsSupportAppealShownBySupportCard(),
                                                            *appeal, *m_match->Side(isMine)->UnitInfo());
        if (isMine) {
            m_voicePlayer.PlayAppealVoice(performer, appeal->AppealMst());
            UseAppeal(appeal);
        }
        // The cut-in takes the card by reference, so it needs a performer; the points below are
        // shown either way.
        if (performer)
            PlayAppealCutIn(isMine, *performer, appeal->AppealMst(), result.TargetType(),
                            result.IsCounterSuccess(), result.IsAppealTime());
    }
    m_voltageIconUIList->ShowScoreUI(result.Score());
}

void VersusUISceneBase::UseAppeal(const Ptr<AppealCardData>& card) {
    if (card) LiveUISceneBase::UseAppeal(*card);
}

void VersusUISceneBase::ShowRelayedAppeal(bool isMine, const LivePlayerData& player,
                                          const Ptr<LiveCardData>& card, const LiveAppealDataP& move) {
    const Ptr<LiveAppealMst> appeal = LiveAppealTable::FindAtLiveAppealId(move.live_appeal_id);
    // Without a card or a known appeal id everything is dropped, the points included, whereas
    // `ShowAppeal` still shows the points of a result without a card.
    if (!card || !appeal) return;
    // The move is not asked for its target: it is worked out from the appeal's ability and the
    // player's current target, so that target must be up to date when this is called. Neither a
    // voice nor the stage is started here.
    PlayAppealCutIn(isMine, *card, appeal, ToParamType(appeal->EffectiveAbility(), player.TargetType()),
                    IsCounterOf(move), IsAppealTimeOf(move));
    m_voltageIconUIList->ShowScoreUI(ScoresOf(move));
}

void VersusUISceneBase::ShowNormalAppeal(bool isMine, PARAM_TYPE target, const Scores& score) {
    PanelOf(isMine)->OnNormalAppeal(target);
    m_voltageIconUIList->ShowScoreUI(score);
}

void VersusUISceneBase::PlayAppealCutIn(bool isMine, const LiveCardData& card,
                                        const Ptr<LiveAppealMst>& appeal, PARAM_TYPE target,
                                        bool isCounterSuccess, bool isAppealTime) {
    (isMine ? m_myAppealCutInUI : m_rivalAppealCutInUI)
        ->Play(m_isUseCardEffect, card.CardData(), appeal, target, isCounterSuccess, isAppealTime);
}

void VersusUISceneBase::ShowDamage(bool isMine, PARAM_TYPE type) {
    const DamageType damage = m_match->Side(isMine)->VoltageData()->GetDamageType(type);
    // The icons are drawn over the player's voltage, so only her damage redraws their value, while
    // the hit itself plays for either side.
    if (isMine) m_voltageIconUIList->UpdateDisp(type);
    m_voltageIconUIList->OnDamage(type, damage);
    PanelOf(isMine)->OnDamage(type, damage);
    if (isMine) m_voicePlayer.PlayDamageVoice(damage);
}

// Runs on every update of the player's voltage. The two callbacks raise and drop
// `m_isPlayingBreakCutin`, and the drop is what `WireBattleEnd` listens for.
void VersusUISceneBase::PlayBreakCutIn() {
    // A side that a rival's room left without a main card names no idol, and its picture shows empty.
    m_voltageBreakCutInUI->Play(LiveIdolPictures::MainIdolOf(Mine()).value_or(0),
                                LiveIdolPictures::MainIdolOf(*m_match->Rival()).value_or(0),
                                Weak(this, [this] { m_isPlayingBreakCutin.True(); }),
                                Weak(this, [this] { m_isPlayingBreakCutin.False(); }));
}

// The knock-out waits for the break that decided the live to have been shown.
void VersusUISceneBase::WireBattleEnd() {
    // If a break confirms the win while its cut-in is playing, nothing happens yet. When the
    // cut-in ends, the flag falls from true to false, and the win is looked up then.
    m_isPlayingBreakCutin.mChangedFalse = Weak(this, [this] {
        // A win of either side counts. The value is set only when it differs, so a further cut-in
        // after a decided live does not start the knock-out again.
        m_isBattleEnd.SetValueIfNotEqual(Mine().VoltageData()->IsWinningConfirmed() ||
                                         m_match->Rival()->VoltageData()->IsWinningConfirmed());
    });
    m_isBattleEnd.mChangedTrue = Weak(this, [this] {
        // Stopped first, so that `Play` starts from the beginning and its end callback belongs to
        // this run.
        m_liveBattleKoUI->Stop();
        m_liveBattleKoUI->Play(Weak(this, &VersusUISceneBase::ShowExtraLiveUI));
        SeTypeExt::Play(SeType::LIVE_KO);
    });
}

} // namespace kelm
