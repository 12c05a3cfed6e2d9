/*
 * Carries a live screen from loading to the song's end by swapping one per-frame routine,
 * `m_onUpdate`: nothing at first, then the opening's clock, the song's frame and the end's.
 * `DoAwake` claims the slot of the screen's kind, `DoLoadContent` wires the events and loads the
 * call chart, and `StartOpning`, `StartLive` and `EndLive` move the phase on. Two flags tie the
 * parts together: `m_isPause`, whose changes reach the live through `m_onPause`, and `m_isAppeal`,
 * the lock that `CanStartAppeal` asks. `DoOnDestroy` gives up the slot and drops the callbacks.
 */
#include "live_kit/frame/live_ui_scene_base.h"

#include <map>
#include <typeindex>

#include "content/sound/se_player.h"
#include "core/task.h"
#include "live_kit/live_assets.h"
#include "live_rules/appeal_deck.h"
#include "live_rules/live_clock.h"
#include "master/live/music.h"
#include "master/texts/system_text.h"
#include "model3d/background/three_d_background_scene.h"

namespace kelm {

namespace {
/// One for each kind of live screen.
std::map<std::type_index, Ref<LiveUISceneBase>> instances;
/// The step of a frame in which nothing runs yet: one closure, which every screen shares.
const Action<> noStep = [] {};
} // namespace

Ref<LiveUISceneBase> LiveUISceneBase::InstanceOf(const std::type_info& kind) {
    const auto found = instances.find(kind);
    return found == instances.end() ? nullptr : found->second;
}

// `typeid(*this)` names the most derived class, so a screen is compared with the slot of its own
// kind. False for a second screen of a kind, which `DoLoadContent` and `DoOnDestroy` rely on.
bool LiveUISceneBase::IsInstance() const {
    return InstanceOf(typeid(*this)).Get() == this;
}

void LiveUISceneBase::DoAwake() {
    Ref<LiveUISceneBase>& instance = instances[typeid(*this)];
    // A second screen has to leave before the slot is overwritten; otherwise the standing screen
    // would no longer count as the instance and would skip its own teardown.
    if (instance) return DestroySceneObject();
    instance = this;
    m_onUpdate = noStep;
    ThreeDBackgroundScene::SetRootActive(false);
    m_touchInvalidationUI->SetActive(true);
    m_tweener->Play(true, 0, {});
    OnAwake();
}

void LiveUISceneBase::DoLoadContent(Action<> onCompleted) {
    // A second screen of a kind goes at the end of the frame, having done nothing else.
    if (!IsInstance()) return;
    TakeSceneData();
    RegisterFirstEvent();
    RegisterEvent();
    RegisterKindEvent();
    const Song song = Init();
    if (!IsSongShownInInit()) {
        ShowSong(song);
        GrayOutHand();
    }
    if (IsCallCountIgnored()) m_callManager->SetIsIgnoreCount(true);

    // Lets the waiters go early but leaves `onCompleted` to the chart. Whoever calls `AddOrCall`
    // from inside these callbacks still finds the flag false, and is queued for the second `Take`
    // below.
    if (IsReadyBeforeCallChart()) {
        m_onLoaded.Take()();
        m_isInitialized = true;
    }
    // The song's call chart is the chain's one step; those who came to wait meanwhile go on after it.
    SingleTask task;
    task.Add([this, music = song.Music](Action<> next) { m_callManager->Load(*music, std::move(next)); });
    task.Play(Weak(this, [this, onCompleted] {
        m_onLoaded.Take()();
        m_isInitialized = true;
        onCompleted();
    }));
}

void LiveUISceneBase::ShowSong(const Song& song) {
    m_musicInfoUI->SetDisp(MusicInfoData(song.Music));
    if (m_pauseDialogUI)
        m_pauseDialogUI->SetText(
            {song.Music->MusicName(), ToText(SYSTEM_TEXT_ID::LIVE_PAUSE_NOTE_OF_CAUTION)});
    if (m_retireDialogUI) m_retireDialogUI->SetText({ToText(song.RetireNote)});
}

void LiveUISceneBase::GrayOutHand() {
    m_appealButtonUIList->SetGrayOut([](DeckCardType) { return true; });
    if (m_pauseButtonUI && !CanPause()) m_pauseButtonUI->SetGrayOut(true);
}

void LiveUISceneBase::RegisterEvent() {
    // Reads `m_onPause` when the flag changes, not now, so a listener set after this wiring is
    // heard as well.
    m_isPause.mChanged = Weak(this, [this] { m_onPause(IsPause()); });
    if (HearsCalls())
        m_callManager->OnCall(Weak(this, [this](TimingResult result, Vec2) { m_onCall(result); }));
    if (!IsSongShownInInit()) m_appealButtonUIList->SetAppealChecker(&m_isAppeal);

    if (m_pauseButtonUI) {
        m_pauseButtonUI->mReleased = Weak(this, &LiveUISceneBase::OpenPauseDialog);
        m_pauseButtonUI->mReleasedForSound.Set([] { SeTypeExt::Play(SeType::LIVE_DECISION_01); });
    }
    // The retire dialog opens only where a pause dialog exists too (`IsRetireDialogReachable`), so
    // without one nothing below could be used.
    if (!m_pauseDialogUI) return;
    m_pauseDialogUI->OnReleasedResumeButtonUI = Weak(this, &LiveUISceneBase::ClosePauseDialog);
    m_pauseDialogUI->OnReleasedUIShowButtonUI = Weak(this, [this] { ShowUI(true); });
    m_pauseDialogUI->OnReleasedUIHideButtonUI = Weak(this, [this] { ShowUI(false); });
    if (!CanRetire() || !m_retireDialogUI) return;
    m_pauseDialogUI->OnReleasedSubButtonUI =
        Weak(this, [this](PauseDialogSubButtonType) { OpenRetireDialog(); });
    m_retireDialogUI->OnReleasedYesButtonUI = Weak(this, [this] { m_onRetire({}); });
    m_retireDialogUI->OnReleasedNoButtonUI = Weak(this, &LiveUISceneBase::CloseRetireDialog);
}

void LiveUISceneBase::OpenRetireDialog() {
    if (!IsRetireDialogReachable()) return;
    m_retireDialogUI->Open();
    // Closes the widget alone: `ClosePauseDialog` would also clear `m_isPause` and set the live
    // going behind the question.
    m_pauseDialogUI->Close();
}

void LiveUISceneBase::CloseRetireDialog() {
    if (!IsRetireDialogReachable()) return;
    m_pauseDialogUI->Open();
    m_retireDialogUI->Close();
}

bool LiveUISceneBase::IsRetireDialogReachable() const {
    return CanRetire() && m_retireDialogUI && m_pauseDialogUI;
}

void LiveUISceneBase::AddOrCall(Action<> onLoaded) {
    if (m_isInitialized) return onLoaded();
    m_onLoaded += onLoaded;
}

void LiveUISceneBase::SetupOpning(Action<> onCompleted) {
    EnterOpening();
    onCompleted();
}

void LiveUISceneBase::EnterOpening() {
    m_phase = Phase::Opening;
    m_onUpdate = [] { LiveTimeManager::AdvanceTheMusicTime(); };
}

// The chain plays the credits, then the tween of `DoAwake` with its flag reversed. Touches stay
// blocked until both are done.
void LiveUISceneBase::StartOpning(Action<> onCompleted) {
    if (!IsOpeningClockSetAfterItsChain()) EnterOpening();
    SingleTask task;
    task.Add(Weak(m_musicInfoUI, &MusicInfoUI::PlayAnimation));
    task.Add(Weak(this, [this](Action<> next) { m_tweener->Play(false, next); }));
    task.Play(Weak(this, [this, onCompleted] {
        m_touchInvalidationUI->SetActive(false);
        onCompleted();
    }));
    // Counts on the chain still running: had it finished inside `Play` and led on to `StartLive`,
    // this would put the phase back from Live to Opening.
    if (IsOpeningClockSetAfterItsChain()) EnterOpening();
}

void LiveUISceneBase::StartLive() {
    m_phase = Phase::Live;
    m_onUpdate = Weak(this, &LiveUISceneBase::UpdateLiveFrame);
    m_appealButtonUIList->SetGrayOut([](DeckCardType) { return false; });
    OnStartLive();
}

void LiveUISceneBase::SetCameraActive(bool isActive) {
    m_uiCamera->SetActive(isActive);
}

void LiveUISceneBase::DoUpdate() {
    // A copy: the song's frame replaces the routine when it ends the live.
    const Action<> onUpdate = m_onUpdate;
    onUpdate();
}

void LiveUISceneBase::UpdateLiveFrame() {
    LiveTimeManager::AdvanceTheMusicTime();
    UpdateTimers();
    m_callManager->DoUpdate(LiveTimeManager::CallMusicTime());
    UpdateLive();
    // Checked last, so the frame that reaches the end still judges its calls: at 0.99 the song
    // goes on, at 1 the calls and `UpdateLive` run once more and then `EndLive`. A kind that puts
    // off `StartEndedUpdate` gets `EndLive` again each frame while progress stays there.
    if (LiveTimeManager::MusicProgress() >= 1) EndLive();
}

void LiveUISceneBase::EndLive() {
    m_appealButtonUIList->CanRequest = [](const Ptr<AppealCardData>&) { return false; };
    m_spAppealButtonUI->SetEnable(false);
    StopHand();
    m_onCall = {};
    // Set before `Dispose`, so that the listener is still there for this last change; later
    // changes go unheard.
    m_isAppeal.True();
    m_isAppeal.Dispose();
    m_appealButtonUIList->SetGrayOut([](DeckCardType) { return true; });
    if (m_pauseButtonUI) m_pauseButtonUI->SetGrayOut(true);
    OnEndLive();
    StartEndedUpdate();
}

void LiveUISceneBase::StartEndedUpdate() {
    // Keeps `CanStartAppeal` false from here on. An appeal that outlasts the song clears
    // `m_isAppeal` when it finishes, so the flag alone would not hold.
    m_phase = Phase::Ended;
    m_onUpdate = EndedUpdate();
}

void LiveUISceneBase::UseAppeal(const AppealCardData& card) {
    // The lock comes before the request: if the stage finished at once, its callback would clear
    // the flag first and a later `True` would leave it held.
    m_isAppeal.True();
    m_onAppeal(card.GetAppealModelPosition(), card.AppeaId(), OnAppealEnded());
}

void LiveUISceneBase::UseAppealAtIdolModelIndex(const AppealCardData& card, u32 idolModelIndex) {
    m_isAppeal.True();
    m_onAppealAtIdolModelIndex(idolModelIndex, card.AppeaId(), OnAppealEnded());
}

void LiveUISceneBase::UseAppeal(POSITION_TYPE position, u32 appealId, bool isMyUse) {
    // With `isMyUse` false the lock is freed at once, yet the end callback is passed all the same,
    // so `OnStageAppealEnded` also follows another's appeal.
    m_isAppeal.SetValue(isMyUse);
    m_onAppeal(position, appealId, OnAppealEnded());
}

void LiveUISceneBase::PlayRivalAppeal(POSITION_TYPE position, u32 appealId) {
    m_isAppeal.False();
    m_onAppeal(position, appealId, {});
}

Action<> LiveUISceneBase::OnAppealEnded() {
    return Weak(this, [this] {
        // The kind's hook runs while the flag is still set, so a card cannot be started from
        // inside it.
        OnStageAppealEnded();
        m_isAppeal.False();
    });
}

void LiveUISceneBase::OpenPauseDialog() {
    // `IsPause` also holds while the retire dialog is up, which keeps a second request from
    // opening the pause dialog over it.
    if (m_pauseDialogUI && CanPause() && !IsPause()) ShowPauseDialog();
}

void LiveUISceneBase::ShowPauseDialog() {
    // A live that is already paused does not tell its listener again; only the dialog is opened.
    m_isPause.SetValueIfNotEqual(true);
    if (IsPauseSubButtonRetire()) {
        m_pauseDialogUI->Open(PauseDialogSubButtonType::RETIRE);
    } else {
        m_pauseDialogUI->Open();
    }
}

void LiveUISceneBase::ClosePauseDialog() {
    m_isPause.False();
    if (m_pauseDialogUI) m_pauseDialogUI->Close();
}

void LiveUISceneBase::ShowUI(bool isShow) {
    // Only the alpha changes: the HUD stays active and the pause flag is untouched.
    m_baseUI->SetAlpha(isShow ? 1 : 0);
    if (m_pauseDialogUI) m_pauseDialogUI->Show(isShow);
}

void LiveUISceneBase::DoOnDestroy() {
    // Must be asked before the slot is erased. Without it, a second screen on its way out would
    // free the first one's slot, bring back the background and unload the bundle still in use.
    if (!IsInstance()) return;
    instances.erase(typeid(*this));
    OnClearSceneData();
    ThreeDBackgroundScene::SetRootActive(true);
    OnRelease();
    LiveUtils::UnloadUIAssetBundle();
    OnUnloaded();
    m_onLoaded.Clear();
    m_onAppeal = {};
    m_onAppealAtIdolModelIndex = {};
    m_onCall = {};
    m_onPause = {};
    m_onRetire = {};
    m_onSkip = {};
    m_onUpdate = {};
    m_phase = Phase::Idle;
    OnReleased();
}

} // namespace kelm
