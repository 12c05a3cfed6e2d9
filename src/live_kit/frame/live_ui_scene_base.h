#pragma once

#include "app/scene_base.h"
#include "core/enums/position_type.h"
#include "core/enums/system_text_id.h"
#include "core/enums/timing_result.h"
#include "core/selectable.h"
#include "live_kit/call/call_manager.h"
#include "live_kit/dialogs/pause_dialog_ui.h"
#include "live_kit/hud/appeal_hand.h"
#include "live_kit/hud/music_info_ui.h"
#include "live_kit/hud/special_buttons.h"
#include "live_kit/hud/tween_controller.h"
#include "platform/render/camera.h"
#include "platform/widgets/widget.h"
#include "ui/buttons/button_event.h"

#include <typeinfo>

namespace kelm {

struct AppealCardData;
struct MusicMst;

/// What the screens of all lives share: the song's credits, the HUD's entrance, the call pads, pause and
/// retire, the lock on appeals, and advancing the live clock. Its layout is the piece `LiveScreen`
/// (Layouts/Live/frame.xml). There is one of each kind at a time: a second screen of a kind leaves at once.
/// A kind answers for its own screen through `LiveUISceneOf`.
class LiveUISceneBase : public SceneBase {
    static Ref<LiveUISceneBase> InstanceOf(const std::type_info& kind);
    bool IsInstance() const;

public:
    /// The screen of that kind, empty while none stands.
    template <class T>
    static T* InstanceOf() {
        return static_cast<T*>(InstanceOf(typeid(T)).Get());
    }

    // What the player asks for. The live scene sets these.
    void OnPause(Action<bool> onPause) { m_onPause = std::move(onPause); }
    void OnRetire(Action<Action<>> onRetire) { m_onRetire = std::move(onRetire); }
    void OnSkip(Action<> onSkip) { m_onSkip = std::move(onSkip); }
    /// Who performs, the appeal's id, and what to call when the performance is over.
    void OnAppeal(Action<POSITION_TYPE, u32, Action<>> onAppeal) { m_onAppeal = std::move(onAppeal); }
    /// The same for a stage of more idols than positions: the idol's number there in place of her position.
    void OnAppeal(Action<u32, u32, Action<>> onAppeal) { m_onAppealAtIdolModelIndex = std::move(onAppeal); }
    void OnCall(Action<TimingResult> onCall) { m_onCall = std::move(onCall); }
    /// Whether anybody hears the calls' results.
    bool IsCallHeard() const { return bool(m_onCall); }

    /// Calls back once the content has loaded.
    void AddOrCall(Action<> onLoaded);
    /// Whether the content has loaded and those who waited for it have gone on.
    bool IsInitialized() const { return m_isInitialized; }
    /// From now on the live clock advances.
    void SetupOpning(Action<> onCompleted);
    /// Shows the credits, then brings in the HUD; the live clock advances meanwhile, as from `SetupOpning`.
    void StartOpning(Action<> onCompleted);
    /// The music has started.
    void StartLive();
    /// Shows or hides the screen's own camera object, which clears the screen beneath a screen started alone.
    /// The live switches it off, since its stage lies beneath.
    void SetCameraActive(bool isActive);

    /// Does nothing while the live is paused.
    void OpenPauseDialog();
    /// Goes on with the live, and tells the listener so: the pause dialog's resume.
    void ClosePauseDialog();
    /// Shows or hides the HUD, and the pause dialog with it.
    void ShowUI(bool isShow);
    /// In place of the pause dialog; the live stays paused. Nothing on a live that cannot be given up.
    void OpenRetireDialog();
    /// Back to the pause dialog; nothing on a live that cannot be given up.
    void CloseRetireDialog();
    bool IsPause() const { return m_isPause.Value(); }
    bool IsNotPause() const { return !IsPause(); }
    /// Whether the lock on appeals is held: the player's own appeal plays on the stage, or the song has
    /// ended.
    bool IsAppeal() const { return m_isAppeal.Value(); }

protected:
    Action<bool> m_onPause;
    Action<Action<>> m_onRetire;
    Action<> m_onSkip;
    Action<POSITION_TYPE, u32, Action<>> m_onAppeal;
    Action<u32, u32, Action<>> m_onAppealAtIdolModelIndex;
    Action<TimingResult> m_onCall;

    struct Song {
        Ptr<MusicMst> Music;
        /// What the retire dialog warns of.
        SYSTEM_TEXT_ID RetireNote{};
    };

    // The kind's own part, in the order of the calls.
    /// The scene has become the instance, and its HUD has moved out.
    virtual void OnAwake() {}
    /// Before the events are wired: the scene data of a kind that takes them first.
    virtual void TakeSceneData() {}
    /// Before the frame's events: those of the kind's own that come first.
    virtual void RegisterFirstEvent() {}
    /// After the frame's events: the kind's own.
    virtual void RegisterKindEvent() {}
    /// Takes its scene data, wires its events and shows its widgets, the hand included.
    virtual Song Init() = 0;
    /// Whether `Init` shows the song (`ShowSong`) and sets up the hand (its lock and `GrayOutHand`) at steps
    /// of its own. Otherwise the hand answers to the lock from the frame's events on, and the song and the
    /// grey hand are shown once `Init` is over.
    virtual bool IsSongShownInInit() const { return false; }
    /// Whether the calls' results are passed on to `OnCall`'s listener; a screen that never tells them to
    /// anybody leaves its calls unheard.
    virtual bool HearsCalls() const { return true; }
    /// Whether the opening sets the clock going right after it has started its chain, rather than first.
    virtual bool IsOpeningClockSetAfterItsChain() const { return false; }
    /// Whether the calls are judged without being counted; set before their chart loads.
    virtual bool IsCallCountIgnored() const { return false; }
    /// The hand has lost its grey look.
    virtual void OnStartLive() {}
    /// Each frame of the song, after the clock and before the calls: the kind's timers.
    virtual void UpdateTimers() {}
    /// Each frame of the song, after the clock and the calls.
    virtual void UpdateLive() {}
    /// The song is over and no card may be asked for; the appeal flag is not yet set.
    virtual void StopHand() {}
    /// The song is over, and hand, special appeal and pause are locked.
    virtual void OnEndLive() {}
    /// What each frame runs from then on; nothing, unless the kind has a step of its own.
    virtual Action<> EndedUpdate() { return {}; }
    /// A live played with others goes on for everybody: neither its button nor the back key pauses it.
    virtual bool CanPause() const { return true; }
    /// Whether the pause dialog's sub button leads to the retire dialog. Where it does not, the button and
    /// the retire dialog, if any, answer nothing.
    virtual bool CanRetire() const { return true; }
    /// A stage appeal of the player's own has been danced, also after the song has ended.
    virtual void OnStageAppealEnded() {}
    /// The scene is being destroyed and is the instance no more: empties the kind's slot of scene data.
    virtual void OnClearSceneData() {}
    /// The scene is being destroyed and the menu background is back: drops what the kind shares.
    virtual void OnRelease() {}
    /// The scene is being destroyed and its bundle has gone; its callbacks are still set.
    virtual void OnUnloaded() {}
    /// Last of all, once the bundle has gone and the callbacks are dropped: lets go of the live's records.
    virtual void OnReleased() {}
    /// Whether those who wait for the screen (`AddOrCall`) go on before its call chart has loaded, as where
    /// calls count for nothing. Its own loading still ends with the chart.
    virtual bool IsReadyBeforeCallChart() const { return false; }

    /// The song's credits, and the texts of the pause and retire dialogs.
    void ShowSong(const Song& song);
    /// Greys the hand until the song starts, and the pause button for good where the live cannot pause.
    void GrayOutHand();
    /// The song plays and nobody is performing. Every request for an appeal must ask this first.
    bool CanStartAppeal() const { return m_phase == Phase::Live && !m_isAppeal.Value(); }
    /// Has the stage perform the card; `m_isAppeal` is true meanwhile.
    void UseAppeal(const AppealCardData& card);
    /// The same, danced by the idol of that number on the stage.
    void UseAppealAtIdolModelIndex(const AppealCardData& card, u32 idolModelIndex);
    /// Has the idol at `position` perform the appeal. Only the player's own appeal (`isMyUse`) holds the lock
    /// until it is over; another's frees it.
    void UseAppeal(POSITION_TYPE position, u32 appealId, bool isMyUse);
    /// Has the idol at `position` perform the rival's appeal, which frees the player's lock at once and waits
    /// for nothing.
    void PlayRivalAppeal(POSITION_TYPE position, u32 appealId);
    /// Pauses and shows the dialog, also when the live is paused already.
    virtual void ShowPauseDialog();
    /// Whether the pause dialog names its sub button as the way to give up; otherwise it opens as it stands.
    virtual bool IsPauseSubButtonRetire() const { return false; }
    /// The song is over: sets the lock on appeals and drops its listener, locks the hand, the special
    /// appeal and pause, lets the kind do its part (`OnEndLive`) and goes on with the end's frame. A kind
    /// that ends in steps of its own replaces it, and finishes with `StartEndedUpdate`.
    virtual void EndLive();
    /// From now on each frame runs the end's (`EndedUpdate`).
    void StartEndedUpdate();
    /// From now on each frame advances the live clock.
    void EnterOpening();

    /// Its listener is the kind's, and is dropped when the song ends.
    SelectableBool m_isAppeal;
    /// Setting it pauses or resumes the live. Its listener is the frame's.
    SelectableBool m_isPause;

    Ref<Widget> m_baseUI;
    Ref<CallManager> m_callManager;
    /// None on a live that is never paused: it has neither the button nor the dialog.
    OptionalRef<UIButtonEvent> m_pauseButtonUI;
    OptionalRef<PauseDialogUI> m_pauseDialogUI;
    Ref<AppealButtonUIList> m_appealButtonUIList;
    Ref<SpAppealButtonUI> m_spAppealButtonUI;

private:
    enum class Phase { Idle, Opening, Live, Ended };

    void DoAwake() final;
    void DoLoadContent(Action<> onCompleted) final;
    void DoUpdate() final;
    void DoOnDestroy() final;

    void RegisterEvent();
    /// A live that can be given up, with both dialogs in its layout.
    bool IsRetireDialogReachable() const;
    /// One frame of the song: the clock, the timers, the calls, the live, and its end once the song is over.
    void UpdateLiveFrame();
    /// Frees the lock on appeals once the stage has danced the appeal, also after the song's end.
    Action<> OnAppealEnded();

    /// Draws nothing of its own: it clears the screen behind everything else.
    Ref<Camera> m_uiCamera;
    Ref<SceneObject> m_touchInvalidationUI;
    Ref<TweenController> m_tweener;
    Ref<MusicInfoUI> m_musicInfoUI;
    /// None on a live that cannot be given up.
    OptionalRef<RetireDialogUI> m_retireDialogUI;

    Phase m_phase = Phase::Idle;
    /// What each frame runs: nothing, then the opening's clock, the song's frame, and after it the end's.
    Action<> m_onUpdate;
    bool m_isInitialized = false;
    Event<> m_onLoaded;
    KELM_FIELDS(m_baseUI, m_callManager, m_pauseButtonUI, m_pauseDialogUI, m_appealButtonUIList,
                m_spAppealButtonUI, m_uiCamera, m_touchInvalidationUI, m_tweener, m_musicInfoUI,
                m_retireDialogUI)
};

/// A kind of live screen's own `Instance`, `IsValid` and `IsInvalid`, read from that kind's slot: a screen of
/// another kind that still stands never answers for it.
template <class T>
struct LiveUISceneOf {
    static T* Instance() { return LiveUISceneBase::InstanceOf<T>(); }
    static bool IsValid() { return Instance() != nullptr; }
    static bool IsInvalid() { return !IsValid(); }
};

} // namespace kelm
