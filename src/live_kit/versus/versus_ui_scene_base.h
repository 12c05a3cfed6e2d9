#pragma once

#include "core/settings/saved_settings.h"
#include "live_kit/frame/live_ui_scene_base.h"
#include "live_kit/hud/appeal_cut_in_ui.h"
#include "live_kit/hud/gauges.h"
#include "live_kit/hud/live_effects.h"
#include "live_kit/hud/live_icons.h"
#include "live_kit/hud/live_number.h"
#include "live_kit/hud/player_ui.h"
#include "live_kit/hud/target_appeal_ui.h"
#include "live_kit/hud/voltage_break_cut_in_ui.h"
#include "live_kit/hud/voltage_icons.h"
#include "live_kit/hud/voltage_rate_ui.h"
#include "live_kit/song/live_voice_player.h"
#include "live_rules/live_match.h"
#include "ui/effects/animation_players.h"
#include "ui/tutorial/simple_tutorial.h"

namespace kelm {

/// The screen of a live between two sides. It ticks a `LiveMatch` (or a `CoopLiveMatch`), shows all that
/// happens in it and plays the player's side. A kind of live calls `Bind` from its `Init`, and adds what is
/// its own. Its layout is the piece `VersusScreen` (Layouts/Live/versus.xml).
class VersusUISceneBase : public LiveUISceneBase {
public:
    /// Only `MANUAL` shows the target selector; any other type has the player's target chosen automatically,
    /// whether or not she plays automatically. Switches automatic play off.
    void SetLiveControlType(LiveControlType controlType);
    const Ptr<LiveWideRules>& Match() const { return m_match; }
    /// Asks whether to skip the rest of a decided live, unless the pause or the skip dialog is open already.
    void OpenSkipDialog();
    /// The skip dialog's no: the live goes on. Nothing on a live without a skip dialog.
    void CloseSkipDialog();
    using LiveUISceneBase::EndLive;

protected:
    /// The counter hit count starts hidden, whether or not a live is bound.
    void OnAwake() override;
    /// Makes the voice player, wires the match (`WireMatch`), then shows it (`ShowFirst`). Without
    /// `isUseCardEffect`, appeals have no cut-ins.
    void Bind(Ptr<LiveWideRules> match, bool isUseCardEffect);
    /// The voices of the player's main idol. A kind makes it once it has the player's side, before the rules
    /// of the live that it speaks over.
    void MakeVoicePlayer(const LivePlayerData& mine);
    /// Takes the match and wires the events of both sides and of its systems, showing nothing yet. Without
    /// `isUseCardEffect`, appeals have no cut-ins. A kind then shows the match's first look step by step.
    void WireMatch(Ptr<LiveWideRules> match, bool isUseCardEffect);
    /// The first half of `WireMatch`, for a kind that makes its match before the frame's events: takes the
    /// match, and wires nothing.
    void SetMatch(Ptr<LiveWideRules> match, bool isUseCardEffect);
    /// The second half: the events of both sides of the match taken and of its systems.
    void WireMatch();
    /// The match's first look in one go, where a kind has no order of its own: both targets on vocal, the
    /// skip, the voltage, the voltage base values, the score, AP and panels, the target selector, the hand
    /// and the special appeal.
    void ShowFirst();
    /// The match's first look once both sides aim at vocal, in this order: the voltage, the score, AP and
    /// panels, the hand with its lock (grey until the song), the special appeal, the target selector and
    /// the voltage base values.
    void ShowMatch();
    /// Both sides aim at vocal first.
    void SetFirstTargets();
    /// The pattern of the song's appeal windows for a live that no other client shares, drawn from the game's
    /// shared generator; none for a song without patterns.
    static optional<u32> DrawAppealTimingPattern(const MusicMst& music);
    /// The skip dialog's note, and the skip button hidden until a decided live may be skipped.
    void SetUpSkip();
    /// The voltage bar and its three icons, over the player's voltage.
    void ShowVoltage();
    /// The lowest voltage base value shows 0, the average the player's.
    void ShowVoltageBaseValues();
    /// The score, the AP gauge and both panels.
    void ShowSides();
    void ShowTargetSelector();
    /// The hand's target and counter state, its cards, its deck and its AP.
    void ShowHand();
    void UpdateSpAppealButton();
    LivePlayerData& Mine() const { return *m_match->Mine(); }

    /// The player has the AP for the card, and none of her appeals is playing.
    /// A card in the hand, at its cost, while no appeal runs.
    bool CanAppeal(const Ptr<AppealCardData>& card) const;
    /// Her SP gauge is full, and none of her appeals is playing.
    bool CanSpAppeal() const;
    /// Asks her rules for the card in `slot`; the hand deals the next one when they take it.
    void RequestLiveAppeal(DeckCardType slot);
    /// Has the stage perform the player's card, if there is one; without, nothing happens.
    void UseAppeal(const Ptr<AppealCardData>& card);
    using LiveUISceneBase::UseAppeal;
    /// Whether the player's support appeal is shown, and voiced, by her support card; otherwise by the main
    /// card at its position, as any other appeal is.
    virtual bool IsSupportAppealShownBySupportCard() const { return true; }

    /// `CanStartAppeal` has changed: the song, or an appeal of the player's, has begun or ended.
    virtual void OnChangedAppeal();
    /// Whether the rest of a decided live may be skipped, on a screen with a skip button.
    virtual bool CanSkip() const { return Mine().VoltageData()->IsWinningConfirmed(); }
    /// Whether the auto button greys out with the appeal buttons when the song ends.
    virtual bool IsAutoShutAtEnd() const { return true; }
    /// Whether the match stands still while a pause or skip dialog is open. Where it does not, both sides'
    /// rules go on at the paused song's time, and the computer's side may appeal behind the dialog.
    virtual bool IsMatchHeldWhilePaused() const { return true; }
    void SetGrayOutAutoButton(bool isGrayOut) { m_autoButtonUI->SetGrayOut(isGrayOut); }
    /// Until the player's first counter hit.
    void HideCounterHitCount() { m_counterHitCountUI->Init(); }

    /// An appeal that the room relayed, played by `card` for `player` of that side: the side's cut-in and its
    /// points over the voltage. `card` is the main card at the appeal's position, which the cut-in shows.
    void ShowRelayedAppeal(bool isMine, const LivePlayerData& player, const Ptr<LiveCardData>& card,
                           const LiveAppealDataP& move);
    /// A normal appeal of that side: on its panel, and its points over the voltage. As it is made, or in a
    /// live through a room as the room relays it, on the side's target then.
    void ShowNormalAppeal(bool isMine, PARAM_TYPE target, const Scores& score);
    /// The voices of the player's main idol, made when the match is bound.
    const LiveVoicePlayer& VoicePlayer() const { return m_voicePlayer; }

    void UpdateLive() override;
    void StopHand() override;
    void OnEndLive() override;
    /// Once the song is over, each frame: the voltage.
    virtual void UpdateEnded();
    Action<> EndedUpdate() override {
        return Weak(this, [this] { UpdateEnded(); });
    }
    void OnRelease() override;
    void OnReleased() override;
    /// Lets go of the match as the screen is destroyed, last. The sides and their voltage records are the
    /// live scene's, which disposes them: by default the screen lets go of the appeal history alone.
    virtual void ReleaseMatch();

private:
    const Ref<NewPlayerUI>& PanelOf(bool isMine) const { return isMine ? m_myPlayerUI : m_rivalPlayerUI; }

    void ShowAppeal(bool isMine, const AppealResultData& result);
    /// On the appealing side's cut-in, with the player's setting for cut-ins.
    void PlayAppealCutIn(bool isMine, const LiveCardData& card, const Ptr<LiveAppealMst>& appeal,
                         PARAM_TYPE target, bool isCounterSuccess, bool isAppealTime);
    void ShowDamage(bool isMine, PARAM_TYPE type);
    void PlayBreakCutIn();
    void WireBattleEnd();
    /// The knock-out is over: the extra live's text, and the skip button where the player may skip.
    void ShowExtraLiveUI();
    void UpdateAutoButton();

    // In versus_events.cpp.
    void WireInput();
    void WireSkip();
    void WireSide(bool isMine);
    void WireMySide();
    /// Flashes the new target of the player's side and marks the cards that would counter on it.
    void ShowMyTarget();
    void WireMyVoltage();
    void WireBonuses();

    Ref<UIButtonEvent> m_autoButtonUI;
    /// None on a live whose end is never skipped.
    OptionalRef<UIButtonEvent> m_skipButtonUI;
    OptionalRef<SkipDialogUI> m_skipDialogUI;
    Ref<NewPlayerUI> m_myPlayerUI, m_rivalPlayerUI;
    Ref<VoltageRateUI> m_voltageRateUI;
    Ref<VoltageIconUIList> m_voltageIconUIList;
    Ref<UILiveNumber> m_minVoltageBaseValueUI, m_avgVoltageBaseValueUI;
    Ref<TargetAppealUI> m_targetAppealUI;
    Ref<ApGaugeUI> m_apGaugeUI;
    Ref<ActiveLiveEffectListUI> m_activeLiveEffectListUI;
    Ref<CounterHitCountUI> m_counterHitCountUI;
    Ref<ScoreUI> m_scoreUI;
    Ref<NewAppealCutInUI> m_myAppealCutInUI, m_rivalAppealCutInUI;
    Ref<VoltageBreakCutInUI> m_voltageBreakCutInUI;
    Ref<AnimeEventHandler> m_appealTimingUI, m_liveBattleKoUI;
    /// None where the layout has no text for after the knock-out.
    OptionalRef<ExtraLiveUI> m_extraLiveTextUI;
    /// The help pages of a live that has them, which its pause dialog opens.
    OptionalRef<SimpleTutorialUI> m_simpleTutorialUI;

    Ptr<LiveWideRules> m_match;
    LiveVoicePlayer m_voicePlayer;
    bool m_isUseCardEffect = true;
    SelectableBool m_isPlayingBreakCutin;
    /// One side has won by voltage.
    SelectableBool m_isBattleEnd;
    KELM_MORE_FIELDS(LiveUISceneBase, m_autoButtonUI, m_skipButtonUI, m_skipDialogUI, m_myPlayerUI,
                     m_rivalPlayerUI, m_voltageRateUI, m_voltageIconUIList, m_minVoltageBaseValueUI,
                     m_avgVoltageBaseValueUI, m_targetAppealUI, m_apGaugeUI, m_activeLiveEffectListUI,
                     m_counterHitCountUI, m_scoreUI, m_myAppealCutInUI, m_rivalAppealCutInUI,
                     m_voltageBreakCutInUI, m_appealTimingUI, m_liveBattleKoUI, m_extraLiveTextUI,
                     m_simpleTutorialUI)
};

} // namespace kelm
