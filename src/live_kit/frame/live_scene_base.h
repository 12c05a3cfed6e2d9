#pragma once

#include "app/scene_base.h"
#include "core/task.h"

namespace kelm {

class ICardData;
class LiveThreeDScene;
class LiveUISceneBase;
class LivePlayerData;
class LiveWideRules;
struct LiveThreeDSceneData;
struct MusicMst;

/// The seed of a live that is being set up (`LiveSetup::Seed`): the shared generator's next draw, which is
/// left to the stage and the screen, so that a live whose rules draw nothing changes none of their draws.
/// Whatever seeded the shared generator (the driver's `--seed`) fixes every live of a run, and nothing drawn
/// once a live has its seed changes the live.
u64 NewLiveSeed();

/// The root scene of every kind of live. It loads the kind's UI scene and the 3D stage, takes them through
/// opening, song and end, and cleans up. The hooks below are all in which the kinds differ; they are listed
/// in the order of their calls. See docs/live-screens.md.
class LiveSceneBase : public SceneBase {
public:
    /// From the end of a live until it has handed over; the connecting indicator counts that as loading.
    static bool IsDuringCleanup();
    /// For the return to the title.
    static void Clear();

protected:
    /// The scene has just been created: what the kind hears from the start, before the frame subscribes.
    virtual void OnCreated() {}
    /// The frame has subscribed and keeps the screen awake; the content has yet to load.
    virtual void OnAwake() {}
    /// Takes the kind's scene data, builds its units, calls `InstallClock`, and says what the stage shows.
    virtual LiveThreeDSceneData CreateSceneData() = 0;
    /// Loads the kind's `LiveUISceneBase` additively.
    virtual void LoadUIScene(Action<> onCompleted) = 0;
    /// The kind's own screen (its `Instance`), empty while none of that kind stands.
    virtual LiveUISceneBase* KindUIScene() const = 0;
    /// The screen's opening, once the fade has brought it in.
    virtual void StartScreenOpening(Action<> onCompleted);
    /// Both scenes are there, and pause, retire, skip and appeal are connected: the kind gives the screen
    /// hooks of its own, before either scene has loaded its content.
    virtual void OnConnectHooks() {}
    /// Both scenes have loaded their content.
    virtual void OnSetup() {}
    /// The last step under the loading dialog: pictures, and whatever else the opening must wait for.
    virtual void LoadResouces(Action<> onLoaded) = 0;
    /// Only where `FrameRules::isStartedByRoom`: everything is loaded and the live's frame rate is on; tells
    /// the room, and goes on once the room starts the live.
    virtual void SendLoadComplete(Action<> onStarted) { onStarted(); }
    /// While an automatic run plays this kind, sending the game to the background does not pause it.
    virtual bool IsAutoTest() const = 0;
    virtual void RetireLive(Action<> onEnded) { EndLive(false, std::move(onEnded)); }
    /// The rest of the song is skipped: the live ends as one that ran to its end.
    void SkipLive(Action<> onEnded) { EndLive(true, std::move(onEnded)); }
    /// The song of this client is over and the stage's last camera has ended: by default the live ends.
    virtual void OnPerformed(Action<> next) { EndLive(true, std::move(next)); }
    /// The first step of the end, while the stage still shows. `isFinish` is false for a retire.
    virtual void OnSend(bool /*isFinish*/, Action<> next) { next(); }
    /// The screen is covered and the stage unloaded: loads the next scene, or tells the caller. `onEnded` is
    /// the one that `EndLive` was given, called before or after as `FrameRules::endOrder` says; a caller told
    /// of a retire may be handed it.
    virtual void OnEnded(bool isFinish, Action<> onEnded) = 0;
    /// The scene is being destroyed, its loading dialog stopped: the kind stops hearing what it has heard
    /// since `OnCreated`, before the frame stops listening.
    virtual void OnUnsubscribeFirst() {}
    /// The scene is being destroyed: the kind stops listening, and drops the live constants, before the frame
    /// drops the call chart and the clock.
    virtual void OnUnsubscribe() {}
    /// The scene is being destroyed, its clock removed: drops the static data the kind was opened with, just
    /// before the cleanup flag ends.
    virtual void OnClearSceneData() {}
    /// The scene is being destroyed, last: drops the kind's scene data.
    virtual void OnRelease() {}
    /// The end has begun (true), or its caller's callback has run or the scene is gone (false): for a kind
    /// whose door keeps a cleanup flag of its own.
    virtual void OnDuringCleanup(bool) {}

    /// The order of what follows the end chain: the caller's `onEnded` (the one that `EndLive` was given),
    /// "menu" (the menu's frame rate and the default screen sleep), `OnEnded`, and the cleanup flag's end.
    enum class EndOrder {
        CALLER_MENU_NEXT, ///< `onEnded`, menu, `OnEnded`, the cleanup flag.
        CALLER_NEXT_MENU, ///< `onEnded`, `OnEnded`, menu, the cleanup flag.
        NEXT_MENU_CALLER, ///< `OnEnded`, menu, the cleanup flag, `onEnded`.
    };

    /// Where a kind's frame differs from the free live's.
    struct FrameRules {
        /// While the song plays a screenshot, or sending the game to the background, opens the pause dialog.
        bool isPausable = true;
        /// In a live that can pause, the back key opens the pause dialog too.
        bool isBackKeyPause = true;
        /// The touch effect goes off before the pictures load, not after.
        bool isTapEffectOffFirst = false;
        /// The HUD's pause and resume reach the stage.
        bool isPauseConnected = true;
        /// The HUD's retire and skip reach the live.
        bool isRetireConnected = true;
        /// Of those, the skip too; a HUD without a skip has none to reach it.
        bool isSkipConnected = true;
        /// The HUD names the position whose idol performs an appeal.
        bool isAppealConnected = true;
        /// The HUD may name the idol model that performs an appeal, where the stage holds more idols than
        /// positions.
        bool isAppealAtIdolModelIndexConnected = false;
        /// The end chain begins with `OnSend`; a live that tells the server nothing has no such step.
        bool hasSendStep = true;
        /// The load chain keeps a place after `Setup` for the soak tests' events, which a player's build
        /// leaves empty.
        bool hasAgingTestStep = false;
        /// The kind tells when the scene has loaded, by `ContentLoaded`; else it has once both scenes are set
        /// up.
        bool isLoadedByKind = false;
        /// The live starts when the room says so (`SendLoadComplete`), and the touch effect goes off then.
        bool isStartedByRoom = false;
        /// The start chain holds the empty debug-event step before the opening, where the room does not start
        /// the live.
        bool hasDebugEventStep = true;
        /// A live that has ended during its opening does not begin its song once the opening is over.
        bool isSongWithheldOnceEnded = false;
        EndOrder endOrder = EndOrder::CALLER_MENU_NEXT;
        /// Destroying the scene stops the loading dialog before it lets go of anything else.
        bool isLoadingStoppedOnDestroy = false;
        /// The scene its step chains are logged as, when not its own: a kind that borrows another's frame
        /// keeps that one's names, and its UI scene's loading steps follow.
        string_view logName = {};
        /// The same for the chain that loads the pictures, when it differs from `logName`.
        string_view resourcesLogName = {};
    };
    virtual FrameRules Rules() const { return {}; }

    /// The steps of a live's start, from the pictures to the end of this client's performance.
    struct StartSteps {
        Step loadResources;    ///< `LoadResouces`.
        Step tapEffectOff;     ///< The touch effect goes off.
        Step sendLoadComplete; ///< `SendLoadComplete`, where the room starts the live.
        Step startOpening;
        Step startLive;   ///< Goes on when the stage's last camera has ended.
        Step onPerformed; ///< `OnPerformed`.
    };
    /// Plays `steps` in the order that `rules` gives, with the live's frame rate switched on in its place
    /// (before the room is told), as the chain `logName` + ".startTask".
    static void PlayStart(const FrameRules& rules, StartSteps steps, const string& logName, Action<> onEnded);

    /// What follows the end chain, in the order that `order` gives: the caller's `onEnded`, `next` (the
    /// kind's `OnEnded`), the menu's frame rate and screen sleep, and the end of the cleanup flag, told to
    /// `onCleanupEnded`.
    static void FinishEnd(EndOrder order, const Action<>& onEnded, const Action<>& next,
                          const Action<>& onCleanupEnded = {});

    /// The song's row, or none, with a warning, for a song that the music table lacks.
    static Ptr<MusicMst> FindMusic(u32 musicId);
    /// Makes a new clock for the song the live clock, and applies the player's live volumes.
    static void InstallClock(const Ptr<MusicMst>& music);
    /// The two halves of `InstallClock`, for a kind that builds what the clock times in between.
    static void SetLiveClock(const Ptr<MusicMst>& music);
    static void ApplyLiveVolumes();
    /// Caches the rimless pictures of the cards; empty entries are passed over. `then` follows in the same
    /// chain, step by step.
    void LoadCardImages(const List<Ptr<ICardData>>& cards, Action<> onLoaded,
                        List<std::pair<string, Step>> then = {});
    /// For a live of two sides: each side's main cards, under cards and supporter, mine first, as
    /// `LoadCardImages`; then my main idol's faces, the rival's, my break pictures and the rival's, a step
    /// each.
    void LoadSidesPictures(Ptr<LiveWideRules> match, Action<> onLoaded);
    void LoadSidesPictures(Ptr<LivePlayerData> mine, Ptr<LivePlayerData> rival, Action<> onLoaded);

    /// Empty until both scenes are there.
    const Ref<LiveThreeDScene>& ThreeDScene() const { return m_threeDScene; }
    const Ref<LiveUISceneBase>& UIScene() const { return m_uiScene; }
    /// Completes the loading of the scene; later calls do nothing.
    void ContentLoaded();
    void PauseLive(bool pause);
    /// Only the first call ends the live, and none does after an error; `onEnded` runs in any case.
    void EndLive(bool isFinish, Action<> onEnded = {});
    /// A screenshot opens the pause dialog, as an application pause does.
    virtual void OnTookScreenshot();

private:
    void DoAwake() final;
    void DoLoadContent(Action<> onCompleted) final;
    void DoOnDestroy() final;
    void OnApplicationPause(bool paused) final;
    /// The error dialog takes over the screen: the live stands still, and never ends by itself.
    void OnReceived();

    string LogName() const;
    void LoadScenes(const LiveThreeDSceneData& stageData, Action<> onLoaded);
    void Setup(Action<> onEnded);
    void Run(Action<> onEnded);
    void StartOpning(Action<> onEnded);
    void StartLive(Action<> onEnded);
    void OnEndTaskCompleted(bool isFinish, const Action<>& onEnded);
    void SetDuringCleanup(bool value);
    /// Whether the back key opens the pause dialog while the song plays: only then is a back handler added.
    bool HasBackKeyPause() const;

    float m_fadeInDuration = 0.75f;
    // Both taken in `Setup`.
    Ref<LiveThreeDScene> m_threeDScene;
    Ref<LiveUISceneBase> m_uiScene;
    Action<> m_onContentLoaded;

protected:
    /// What an application pause or a screenshot does: set while the live plays.
    Action<bool> m_onApplicationPause;

private:
    bool m_isEnded = false;
    KELM_FIELDS(m_fadeInDuration)
};

} // namespace kelm
