#include "doors/tutorial_live_scene.h"

#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "live_kit/hud/appeal_hand.h"
#include "platform/tween/tween.h"

#include "live_kit/dialogs/pause_dialog_ui.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "master/live/music.h"
#include "master/texts/tutorial_text.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/tutorial/tutorial_message.h"

namespace kelm::tutorial_live {

/// The versus screen of the first live, in the semi-automatic control. The guide speaks when the song starts
/// and when it ends, and the live stands still until the player has read her. There is no retire and no skip.
class TutorialLiveUIScene : public VersusUISceneBase {
    /// The music and the four records of the live. Alone, the screen has the first song and no live.
    void TakeSceneData() override {
        const TutorialLiveUISceneData data = TutorialLiveUIDoor::SceneData().value_or(Alone());
        m_musicId = data.m_musicId;
        m_myPlayerData = data.m_myPlayerData;
        m_rivalPlayerData = data.m_rivalPlayerData;
        m_myVoltageData = data.m_myVoltageData;
        m_rivalVoltageData = data.m_rivalVoltageData;
    }

    Song Init() override {
        const Ptr<MusicMst> music = MusicTable::FindAtMusicId(m_musicId);
        if (m_myPlayerData) {
            // The rules of the live over the two sides that the live scene made.
            Bind(New<LiveMatch>(*music, m_myPlayerData, m_rivalPlayerData), true);
            // A card may be asked for as soon as the hand is shown; the rules play it at the song's first
            // tick.
            m_appealButtonUIList->CanRequest =
                Weak(this, [this](const Ptr<AppealCardData>& card) { return CanAppeal(card); });
            m_appealButtonUIList->OnSelected = Weak(this, &TutorialLiveUIScene::RequestOwnAppeal);
        }

        // Either the pause dialog or a message holds the live.
        const Action<> hold = Weak(this, [this] { m_onPause(IsPause() || IsWait()); });
        m_isPause.mChanged = hold;
        m_isWait.mChanged = hold;
        for (const PauseDialogButtonType button :
             {PauseDialogButtonType::UI_HIDE_BUTTON, PauseDialogButtonType::SUB_BUTTON})
            m_pauseDialogUI->SetGrayOutButton(button, true);
        return {music, SYSTEM_TEXT_ID::LIVE_PAUSE_NOTE_OF_CAUTION};
    }

    void OnStartLive() override {
        VersusUISceneBase::OnStartLive();
        Say(TUTORIAL_TEXT_ID::LIVE_1901);
    }

    bool CanRetire() const override { return false; }

    /// Over an open question, which the pause dialog takes the place of.
    void ShowPauseDialog() override {
        OkCancelDialogUI::Close();
        VersusUISceneBase::ShowPauseDialog();
    }

    /// Every frame of the song, paused or not: a held live stands still by its clock, which the time scale 0
    /// stops.
    void UpdateLive() override { Match()->Update(); }

    /// After the song, only the two sides' voltage.
    void UpdateEnded() override {
        m_myVoltageData->DoUpdata(false);
        m_rivalVoltageData->DoUpdata(false);
    }

    void OnClearSceneData() override { TutorialLiveUIDoor::door.Release(); }

    /// Whoever waited for an appeal hears nothing more.
    void OnUnloaded() override { m_onEndedAppeal = {}; }

    /// My appeal has left the stage: whoever asked for it hears so once.
    void OnStageAppealEnded() override { m_onEndedAppeal.Take()(); }

public:
    /// No appeal can start from now on, and the guide has the last word.
    void EndLive() override {
        m_appealButtonUIList->CanRequest = [](const Ptr<AppealCardData>&) { return false; };
        m_spAppealButtonUI->SetEnable(false);
        m_appealButtonUIList->StopCounterValidEffect();
        m_isAppeal.True();
        m_isAppeal.Dispose();
        m_appealButtonUIList->SetGrayOut([](DeckCardType) { return true; });
        m_pauseButtonUI->SetGrayOut(true);
        SetGrayOutAutoButton(true);
        Say(TUTORIAL_TEXT_ID::LIVE_1902);
        StartEndedUpdate();
    }

    using VersusUISceneBase::CanAppeal;
    using VersusUISceneBase::CanSpAppeal;
    using VersusUISceneBase::UseAppeal;

    /// A message of the guide holds the live.
    bool IsWait() const { return m_isWait.Value(); }
    bool IsNotWait() const { return !IsWait(); }

    /// Asks for the card in `type`'s place; `onEndedAppeal` runs when the stage has danced it.
    void RequestLiveAppeal(DeckCardType type, Action<> onEndedAppeal) {
        if (!Mine().RequestLiveAppeal(type)) return;
        m_onEndedAppeal = std::move(onEndedAppeal);
        m_appealButtonUIList->PlayChangeCaedAnimation(type);
    }

    /// A card the player picks herself: nobody waits for its end.
    void RequestOwnAppeal(DeckCardType type) { RequestLiveAppeal(type, {}); }

    void RequestSpAppeal(Action<> onEndedAppeal) {
        if (Mine().RequestSpAppeal()) m_onEndedAppeal = std::move(onEndedAppeal);
    }

    /// A guided appeal: the next card the player picks locks the hand, `onStart` runs in the frame after, and
    /// `onCompleted` when the stage has danced it. Then the hand takes its picks as before.
    void TryLiveAppeal(Action<> onStart, Action<> onCompleted) {
        m_appealButtonUIList->OnSelected = Weak(this, [this, onStart, onCompleted](DeckCardType type) {
            m_appealButtonUIList->SetGrayOut([](DeckCardType) { return true; });
            CallWaitForEndOfFrame(Weak(this, [this, onStart, onCompleted, type] {
                onStart();
                RequestLiveAppeal(type, onCompleted);
                m_appealButtonUIList->OnSelected = Weak(this, &TutorialLiveUIScene::RequestOwnAppeal);
            }));
        });
        if (KelmTester::IsTutorial()) m_appealButtonUIList->RandomClickButton();
    }

private:
    static TutorialLiveUISceneData Alone() {
        TutorialLiveUISceneData alone;
        alone.m_musicId = 1;
        return alone;
    }

    /// Holds the live until the message is closed.
    void Say(TUTORIAL_TEXT_ID id) {
        m_isWait.True();
        const auto isRead = std::make_shared<bool>(false);
        const Action<> onRead = Weak(this, [this, isRead] {
            if (!std::exchange(*isRead, true)) m_isWait.False();
        });
        m_tutorialMessageUI->DoOpen(GetMst(id), onRead);
        // The held live stands the game clock still, and with it the window's own automatic close: the
        // automatic runs read the guide in real time here.
        if (KelmUtils::IsEnableTutorialMessageAutoClose() || KelmTester::IsTutorial())
            Tweens::Sequence().AppendInterval(0.1f).SetUnscaled().OnComplete(
                Weak(this, [this, isRead, onRead] {
                    if (*isRead) return;
                    m_tutorialMessageUI->DoClose();
                    onRead();
                }));
    }

    Ref<TutorialMessageUI> m_tutorialMessageUI;
    /// A message of the guide is open.
    SelectableBool m_isWait;
    /// Once, when my appeal in progress has been danced.
    Action<> m_onEndedAppeal;
    u32 m_musicId = 0;
    /// The two sides and their voltage, which the live scene owns and disposes.
    Ptr<LivePlayerData> m_myPlayerData, m_rivalPlayerData;
    Ptr<VoltageData> m_myVoltageData, m_rivalVoltageData;
    KELM_MORE_FIELDS(VersusUISceneBase, m_tutorialMessageUI)
};
KELM_COMPONENT(TutorialLiveUIScene)

} // namespace kelm::tutorial_live
