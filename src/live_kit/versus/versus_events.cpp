// What each tap and each event of the rules does on a versus screen.

#include "live_kit/versus/versus_ui_scene_base.h"

#include "content/sound/se_player.h"
#include "live_kit/dialogs/pause_dialog_ui.h"
#include "live_kit/hud/appeal_hand.h"
#include "live_kit/hud/special_buttons.h"
#include "master/texts/system_text.h"
#include "ui/buttons/button_event.h"

namespace kelm {

// Taps go to the rules as requests, and the screen follows from the events wired further down. The
// match has to be set first, because the automatic player's two hooks are stored on the player's
// side itself.
void VersusUISceneBase::WireInput() {
    m_isAppeal.mChanged = Weak(this, &VersusUISceneBase::OnChangedAppeal);
    // The hand leaves the verdict to `CanAppeal`, which judges a missing card, the AP and the
    // appeal lock together.
    m_appealButtonUIList->CanRequest =
        Weak(this, [this](const Ptr<AppealCardData>& card) { return CanAppeal(card); });
    m_appealButtonUIList->OnSelected = Weak(this, &VersusUISceneBase::RequestLiveAppeal);
    m_spAppealButtonUI->OnReleased = Weak(this, [this] { Mine().RequestSpAppeal(); });
    m_targetAppealUI->OnSelected =
        Weak(this, [this](PARAM_TYPE type) { Mine().SetTargetTypeIfNotEquals(type); });
    m_autoButtonUI->mReleased = Weak(this, [this] { Mine().ChangeEnableAutoPlay(); });
    m_autoButtonUI->mReleasedForSound += [] { SeTypeExt::Play(SeType::LIVE_DECISION_01); };
    // Both are optional: a live with a pause dialog but no help pages leaves the help button
    // without this handler.
    if (m_simpleTutorialUI && m_pauseDialogUI)
        m_pauseDialogUI->OnReleasedHelpButtonUI =
            Weak(this, [this] { m_simpleTutorialUI->OpenIgnoreCheck(); });

    // The automatic player presses the same buttons.
    Mine().AutoUseAppeal = Weak(this, [this](DeckCardType slot) { m_appealButtonUIList->ClickButton(slot); });
    Mine().AutoUseSpAppeal = Weak(m_spAppealButtonUI, &SpAppealButtonUI::Click);
}

void VersusUISceneBase::WireSkip() {
    // Without a skip button nothing is wired, not even the dialog's own yes and no.
    if (!m_skipButtonUI) return;
    m_skipButtonUI->mReleasedForSound += [] { SeTypeExt::Play(SeType::LIVE_DECISION_01); };
    m_skipButtonUI->mReleased = Weak(this, &VersusUISceneBase::OpenSkipDialog);
    m_skipDialogUI->OnReleasedYesButtonUI = Weak(this, [this] { m_onSkip(); });
    m_skipDialogUI->OnReleasedNoButtonUI = Weak(this, &VersusUISceneBase::CloseSkipDialog);
}

void VersusUISceneBase::CloseSkipDialog() {
    // The check comes before the flag is cleared, so on a screen without this dialog a pause begun
    // elsewhere stays in force.
    if (!m_skipDialogUI) return;
    m_isPause.False();
    m_skipDialogUI->Close();
}

void VersusUISceneBase::OpenSkipDialog() {
    if (IsPause() || !m_skipDialogUI) return;
    // Raised before the dialog opens and cleared by `CloseSkipDialog`. While it is set, another
    // request to open ends at the check above.
    m_isPause.True();
    m_skipDialogUI->Open();
}

// Meant to run once for each side. A second run on the same side would wrap the target handler in
// itself and add the `+=` handlers again, so one change would be shown twice.
void VersusUISceneBase::WireSide(bool isMine) {
    LivePlayerData& side = *m_match->Side(isMine);
    const Ref<NewPlayerUI>& panel = PanelOf(isMine);
    // Through a room, a move shows as it is relayed (`ShowRelayedAppeal`, `ShowNormalAppeal`), not as made.
    if (!m_match->IsRelayed()) {
        side.UseAppealForUI =
            Weak(this, [this, isMine](const AppealResultData& result) { ShowAppeal(isMine, result); });
        side.UseNormalAppealForUI = Weak(this, [this, isMine](const NormalAppealResultData& result) {
            ShowNormalAppeal(isMine, result.TargetType, result.Score);
        });
    }
    // The rules restart the normal-appeal timer on a new target (the match has set that already): mine before
    // the screen shows it, the rival's after.
    side.OnChangedForTargetType = [rules = side.OnChangedForTargetType, self = Ref<VersusUISceneBase>(this),
                                   panel, isMine] {
        // `rules` is the handler found on the side at wiring time. The rules must have installed
        // theirs by then: one assigned later would replace this wrapper, and the panel would no
        // longer follow the target.
        if (isMine) rules();
        if (panel) panel->UpdateDispForTargetType();
        if (isMine && self) self->ShowMyTarget();
        if (!isMine) rules();
    };
    side.OnChangedForSpValue += Weak(panel, &NewPlayerUI::UpdateDispForSpGauge);
    // The event carries only the type, so the side it belongs to is captured here.
    side.VoltageData()->OnChanged +=
        Weak(this, [this, isMine](PARAM_TYPE type) { ShowDamage(isMine, type); });
    // My face follows the break cut-in and the bar.
    if (!isMine) side.VoltageData()->OnUpdate += Weak(panel, &NewPlayerUI::UpdateDispForIdolFace);

    // One stun system serves both sides and has a separate event for each. The type is dropped, as
    // the panel takes the state alone.
    StunSystem& stun = m_match->Stun;
    (isMine ? stun.OnChangedForMyState : stun.OnChangedForRivalState) +=
        Weak(panel, [panel](PARAM_TYPE, StunSystem::State state) { panel->OnStun(state); });
}

void VersusUISceneBase::WireMySide() {
    LivePlayerData& mine = Mine();
    mine.OnStun = Weak(this, [this] { m_voicePlayer.PlayStunVoice(); });
    mine.OnChangedForAutoPlay = Weak(this, &VersusUISceneBase::UpdateAutoButton);
    mine.OnChangedForScore += Weak(m_scoreUI, &ScoreUI::UpdateDisp);
    mine.OnChangedForApValue += Weak(m_apGaugeUI, &ApGaugeUI::UpdateDisp);
    mine.OnChangedForApValue += Weak(m_appealButtonUIList, &AppealButtonUIList::UpdateDispForAp);
    // Added with `+=` because `WireSide` has already put the panel's SP gauge on this event; a
    // plain assignment would silence it.
    mine.OnChangedForSpValue += Weak(this, &VersusUISceneBase::UpdateSpAppealButton);
    mine.OnChangedForAppealPower = Weak(m_targetAppealUI, &TargetAppealUI::UpdateDisp);
    mine.OnUpdateLiveAppealEffectList = Weak(m_activeLiveEffectListUI, &ActiveLiveEffectListUI::SetDisp);
}

void VersusUISceneBase::ShowMyTarget() {
    m_targetAppealUI->FlashForTargetType(Mine().TargetType());
    m_appealButtonUIList->PlayCounterValidEffect();
    m_appealButtonUIList->UpdateDispForCardIcon();
}

void VersusUISceneBase::WireMyVoltage() {
    VoltageData& voltage = *Mine().VoltageData();
    // This only queues the cut-in, and `PlayBreakCutIn` plays it on `OnUpdate`. Note that the two
    // arguments swap places on the way.
    voltage.OnBreak +=
        Weak(this, [this](PARAM_TYPE type, bool isGet) { m_voltageBreakCutInUI->AddPlaylist(isGet, type); });
    // The cut-in is queued whatever `isGet` is, but the voice speaks only when it is false.
    voltage.OnBreakForSound += Weak(this, [this](PARAM_TYPE, bool isGet) {
        if (!isGet) m_voicePlayer.PlayVoltageBreakVoice();
    });
    voltage.OnUpdate += Weak(this, &VersusUISceneBase::PlayBreakCutIn);
    voltage.OnUpdate += Weak(m_voltageRateUI, &VoltageRateUI::UpdateDisp);
    voltage.OnUpdate += Weak(m_myPlayerUI, &NewPlayerUI::UpdateDispForIdolFace);
    // The icons stand for both sides at once, so a break there refreshes both panels.
    m_voltageIconUIList->OnBreaked = Weak(this, [this](const List<Ptr<VoltageIconUIData>>&) {
        m_myPlayerUI->UpdateDispForBreakedVoltageIcon();
        m_rivalPlayerUI->UpdateDispForBreakedVoltageIcon();
    });
}

/// Appeal time, counters and stuns.
void VersusUISceneBase::WireBonuses() {
    m_appealTimingUI->mOnCommon = [] { SeTypeExt::Play(SeType::LIVE_APPEAL_TIME_COUNT); };
    m_appealTimingUI->mOnCommon2 = [] { SeTypeExt::Play(SeType::LIVE_APPEAL_TIME_TAP); };
    // The countdown only starts the animation; the two sounds above come from the animation's own
    // callbacks.
    m_match->AppealTime.OnStartForCountdown += Weak(this, [this] { m_appealTimingUI->Play(); });
    m_match->AppealTime.OnEnd += Weak(m_appealTimingUI, &AnimeEventHandler::Stop);

    AppealHistoryManager& history = m_match->History;
    // The widget gets the address of the counter inside the match's history. After that a hit only
    // redraws it, and a reset hides it.
    m_counterHitCountUI->SetDisp(&history.MyContinuousCounterCount);
    history.MyContinuousCounterCount.OnAdd(Weak(m_counterHitCountUI, &CounterHitCountUI::UpdateDisp));
    history.MyContinuousCounterCount.OnReset(Weak(m_counterHitCountUI, &CounterHitCountUI::Hide));
    history.OnChangedCounterValidTypeForMy +=
        Weak(m_appealButtonUIList, &AppealButtonUIList::PlayCounterValidEffect);

    // The icons take just the type that changed, while danger is read again for both sides,
    // whichever of them the change concerns.
    m_match->Stun.OnChanged +=
        Weak(this, [this](PARAM_TYPE type, StunSystem::State mine, StunSystem::State rival) {
            m_voltageIconUIList->SetState(type, mine, rival);
            m_myPlayerUI->SetEnableDangerEffect(m_match->Stun.MyData().IsDanger());
            m_rivalPlayerUI->SetEnableDangerEffect(m_match->Stun.RivalData().IsDanger());
        });
}

} // namespace kelm
