/*
 * Runs a live that two things can hold at once, the pause dialog and a message of the guide, and
 * passes the player's card picks on to the match. WireMatch and Init work on the match and the
 * music that TakeSceneData stores, so it has to run before them. A pick goes through OnSelected to
 * RequestLiveAppeal, which keeps a single callback in m_onEndedAppeal for the end of the appeal.
 * Say raises m_isWait, and reading the message lowers it.
 */
#include "live/tutorial_live/tutorial_live_ui_scene.h"

#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "live_kit/dialogs/pause_dialog_ui.h"
#include "live_kit/hud/appeal_hand.h"
#include "master/live/music.h"
#include "master/texts/tutorial_text.h"
#include "platform/tween/tween.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm::tutorial_live {

namespace {
TutorialLiveUISceneData Alone() {
    TutorialLiveUISceneData alone;
    alone.m_musicId = 1;
    return alone;
}
} // namespace

void TutorialLiveUIScene::TakeSceneData() {
    const TutorialLiveUISceneData data = TutorialLiveUIDoor::SceneData().value_or(Alone());
    m_musicId = data.m_musicId;
    m_myPlayerData = data.m_myPlayerData;
    m_rivalPlayerData = data.m_rivalPlayerData;
    m_myVoltageData = data.m_myVoltageData;
    m_rivalVoltageData = data.m_rivalVoltageData;
    // A fresh flag: nothing that listened to an earlier one hears this live.
    m_isAppeal = SelectableBool(false);
    MakeVoicePlayer(*m_myPlayerData);
    // The match below and the song in Init both use this pointer, so the lookup has to come before
    // either.
    m_music = MusicTable::FindAtMusicId(m_musicId);
    // With its appeal windows, drawn from the song's patterns.
    SetMatch(New<LiveMatch>(*m_music, m_myPlayerData, m_rivalPlayerData, DrawAppealTimingPattern(*m_music)),
             true);
}

void TutorialLiveUIScene::RegisterKindEvent() {
    WireMatch();
    // Either the pause dialog or a message holds the live.
    const Action<> hold = Weak(this, [this] { m_onPause(IsPause() || IsWait()); });
    // Both flags share one handler, which reads the two together and not just the one that
    // changed. If a message closes while the pause dialog is open, IsWait() is false but IsPause()
    // is still true, and the live stays held.
    m_isPause.mChanged = hold;
    m_isWait.mChanged = hold;
    m_appealButtonUIList->OnSelected = Weak(this, &TutorialLiveUIScene::RequestOwnAppeal);
}

LiveUISceneBase::Song TutorialLiveUIScene::Init() {
    const Song song{m_music};
    ShowSong(song);
    // Of the three buttons GetButtonUI can return, only the resume button is left ungrayed.
    for (const PauseDialogButtonType button :
         {PauseDialogButtonType::UI_HIDE_BUTTON, PauseDialogButtonType::SUB_BUTTON})
        m_pauseDialogUI->SetGrayOutButton(button, true);
    SetFirstTargets();
    ShowMatch();
    return song;
}

void TutorialLiveUIScene::OnStartLive() {
    VersusUISceneBase::OnStartLive();
    Say(TUTORIAL_TEXT_ID::LIVE_1901);
}

void TutorialLiveUIScene::ShowPauseDialog() {
    OkCancelDialogUI::Close();
    VersusUISceneBase::ShowPauseDialog();
}

void TutorialLiveUIScene::UpdateEnded() {
    m_myVoltageData->DoUpdata(false);
    m_rivalVoltageData->DoUpdata(false);
}

void TutorialLiveUIScene::EndLive() {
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

void TutorialLiveUIScene::RequestLiveAppeal(DeckCardType type, Action<> onEndedAppeal) {
    // A refused request drops the new callback uncalled and leaves the one of an appeal under way
    // in place. An accepted one overwrites it, and a card picked without guidance stores an empty
    // one, so an old callback cannot answer for a newer appeal.
    if (!Mine().RequestLiveAppeal(type)) return;
    m_onEndedAppeal = std::move(onEndedAppeal);
    m_appealButtonUIList->PlayChangeCaedAnimation(type);
}

void TutorialLiveUIScene::RequestSpAppeal(Action<> onEndedAppeal) {
    if (Mine().RequestSpAppeal()) m_onEndedAppeal = std::move(onEndedAppeal);
}

void TutorialLiveUIScene::TryLiveAppeal(Action<> onStart, Action<> onCompleted) {
    // Once: a second pick before the next frame finds the hand taken.
    const auto isPicked = std::make_shared<bool>(false);
    m_appealButtonUIList->OnSelected = Weak(this, [this, onStart, onCompleted, isPicked](DeckCardType type) {
        if (std::exchange(*isPicked, true)) return;
        m_appealButtonUIList->SetGrayOut([](DeckCardType) { return true; });
        CallWaitForEndOfFrame(Weak(this, [this, onStart, onCompleted, type] {
            // This runs before the match is asked, so it runs even when the match refuses the
            // card; onCompleted is then not kept. The usual handler comes back either way.
            onStart();
            RequestLiveAppeal(type, onCompleted);
            m_appealButtonUIList->OnSelected = Weak(this, &TutorialLiveUIScene::RequestOwnAppeal);
        }));
    });
    // Has to follow the assignment above, or the click would reach the handler that was there
    // before.
    if (KelmTester::IsTutorial()) m_appealButtonUIList->RandomClickButton();
}

void TutorialLiveUIScene::Say(TUTORIAL_TEXT_ID id) {
    m_isWait.True();
    // Each message has its own flag, shared by its close callback and its timer. If the player
    // reads one message and another opens within 0.1 seconds, the first timer finds its own flag
    // true and leaves the second message open.
    const auto isRead = std::make_shared<bool>(false);
    const Action<> onRead = Weak(this, [this, isRead] {
        if (!std::exchange(*isRead, true)) m_isWait.False();
    });
    m_tutorialMessageUI->DoOpen(GetMst(id), onRead);
    // The held live stands the game clock still, and with it the window's own automatic close: the automatic
    // runs read the guide in real time here.
    if (KelmUtils::IsEnableTutorialMessageAutoClose() || KelmTester::IsTutorial())
        Tweens::Sequence().AppendInterval(0.1f).SetUnscaled().OnComplete(Weak(this, [this, isRead, onRead] {
            if (*isRead) return;
            m_tutorialMessageUI->DoClose();
            // If DoClose has already run the close callback, the exchange makes this second run do
            // nothing; if not, the hold ends here.
            onRead();
        }));
}

KELM_COMPONENT(TutorialLiveUIScene)

} // namespace kelm::tutorial_live
