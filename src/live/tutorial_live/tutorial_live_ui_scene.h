#pragma once

#include "core/enums/tutorial_text_id.h"
#include "doors/tutorial_live_scene.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "ui/tutorial/tutorial_message.h"

namespace kelm::tutorial_live {

/// The versus screen of the first live, in the semi-automatic control. The guide speaks when the song starts
/// and when it ends, and the live stands still until the player has read her. There is no retire and no skip.
class TutorialLiveUIScene : public VersusUISceneBase, public LiveUISceneOf<TutorialLiveUIScene> {
public:
    /// No appeal can start from now on, and the guide has the last word.
    void EndLive() override;

    using VersusUISceneBase::CanAppeal;
    using VersusUISceneBase::CanSpAppeal;
    using VersusUISceneBase::UseAppeal;
    /// Nobody listens to the first live's calls.
    void OnCall(Action<TimingResult>) = delete;

    /// A message of the guide holds the live.
    bool IsWait() const { return m_isWait.Value(); }
    bool IsNotWait() const { return !IsWait(); }

    /// Asks for the card in `type`'s place; `onEndedAppeal` runs when the stage has danced it.
    void RequestLiveAppeal(DeckCardType type, Action<> onEndedAppeal);
    void RequestSpAppeal(Action<> onEndedAppeal);
    /// A guided appeal: the next card the player picks locks the hand, `onStart` runs in the frame after, and
    /// `onCompleted` when the stage has danced it. Then the hand takes its picks as before.
    void TryLiveAppeal(Action<> onStart, Action<> onCompleted);

private:
    /// The music and the four records of the live, the voices and the rules of the live over the two sides
    /// that the live scene made. Alone, the screen has the first song and no sides, and stops at the first
    /// of them that it needs.
    void TakeSceneData() override;
    /// The events of the rules, and the hold of a message.
    void RegisterKindEvent() override;
    bool IsSongShownInInit() const override { return true; }
    /// The first live tells nobody of its calls.
    bool HearsCalls() const override { return false; }
    bool IsSupportAppealShownBySupportCard() const override { return false; }
    Song Init() override;
    void OnStartLive() override;
    bool CanRetire() const override { return false; }
    /// Over an open question, which the pause dialog takes the place of.
    void ShowPauseDialog() override;
    /// Every frame of the song, paused or not: a held live stands still by its clock, which the time scale 0
    /// stops.
    void UpdateLive() override { Match()->Update(); }
    /// After the song, only the two sides' voltage.
    void UpdateEnded() override;
    void OnClearSceneData() override { TutorialLiveUIDoor::door.Release(); }
    /// Whoever waited for an appeal hears nothing more.
    void OnUnloaded() override { m_onEndedAppeal = {}; }
    /// My appeal has left the stage: whoever asked for it hears so once.
    void OnStageAppealEnded() override { m_onEndedAppeal.Take()(); }

    /// A card the player picks herself: nobody waits for its end.
    void RequestOwnAppeal(DeckCardType type) { RequestLiveAppeal(type, {}); }
    /// Holds the live until the message is closed.
    void Say(TUTORIAL_TEXT_ID id);

    Ref<TutorialMessageUI> m_tutorialMessageUI;
    /// A message of the guide is open.
    SelectableBool m_isWait;
    /// Once, when my appeal in progress has been danced.
    Action<> m_onEndedAppeal;
    u32 m_musicId = 0;
    Ptr<MusicMst> m_music;
    /// The two sides and their voltage, which the live scene owns and disposes.
    Ptr<LivePlayerData> m_myPlayerData, m_rivalPlayerData;
    Ptr<VoltageData> m_myVoltageData, m_rivalVoltageData;
    KELM_MORE_FIELDS(VersusUISceneBase, m_tutorialMessageUI)
};

} // namespace kelm::tutorial_live
