/*
 * Drives a live from the creation of its scene to its destruction, as chains of steps that each go
 * on when their callback is called. `DoLoadContent` loads the screen and the stage, connects them
 * in `Setup`, reports the content as loaded and then lets `Run` play the opening, the song and the
 * end. `EndLive` plays the closing chain once, and `FinishEnd` hands over to the caller and the
 * kind. `DoOnDestroy` takes back what the earlier steps registered, and also serves a live that
 * never reached its end. The kinds steer all this through `Rules()` and the virtual hooks.
 */
#include "live_kit/frame/live_scene_base.h"

#include "app/errors/local_error_dialog_scene.h"
#include "app/fade_manager.h"
#include "app/services/device_helpers.h"
#include "content/bundles/card_image_loader.h"
#include "content/sound/sound_setting.h"
#include "core/kelm_utils.h"
#include "core/task.h"
#include "live_kit/frame/live_ui_scene_base.h"
#include "live_kit/hud/idol_pictures.h"
#include "live_kit/hud/voltage_break_cut_in_ui.h"
#include "live_kit/song/call_info_manager.h"
#include "live_kit/stage/live_three_d_scene.h"
#include "live_rules/live_clock.h"
#include "live_rules/live_match.h"
#include "master/live/music.h"
#include "platform/scene/random.h"
#include "ui/dialogs/back_key.h"
#include "ui/effects/tap_effect.h"
#include "ui/loading/loading_dialog.h"
#include "userdata/cards/card_interfaces.h"

namespace kelm {

namespace {

// One flag for all kinds of live, not one per scene. `EndLive` raises it; `FinishEnd`,
// `DoOnDestroy` and `Clear` lower it.
bool isDuringCleanup = false;

/// "FreeLiveScene" gives "FreeLiveUIScene": the kind's screen, as the loading steps name it.
string UISceneNameOf(string name) {
    // The name has 13 letters in the example above, so "UI" goes in at 13 - 5 = 8, just before
    // "Scene". A name with another ending comes back unchanged.
    if (name.ends_with("Scene")) name.insert(name.size() - string_view("Scene").size(), "UI");
    return name;
}

} // namespace

bool LiveSceneBase::IsDuringCleanup() {
    return isDuringCleanup;
}

void LiveSceneBase::Clear() {
    isDuringCleanup = false;
}

// The hook is told on each call, even if the value stays the same: after a normal end, the
// destruction reports false a second time. `Clear` is static and tells no hook.
void LiveSceneBase::SetDuringCleanup(bool value) {
    isDuringCleanup = value;
    OnDuringCleanup(value);
}

u64 NewLiveSeed() {
    // The draw comes from a temporary built from the shared generator, which itself does not
    // advance. Two calls with no shared draw between them therefore give the same seed.
    return RandomGenerator(Random::Shared()).NextBits();
}

Ptr<MusicMst> LiveSceneBase::FindMusic(u32 musicId) {
    return MusicMstListExtensions::FindAtMusicId(MusicTable::List(), musicId, true);
}

void LiveSceneBase::InstallClock(const Ptr<MusicMst>& music) {
    SetLiveClock(music);
    ApplyLiveVolumes();
}

void LiveSceneBase::SetLiveClock(const Ptr<MusicMst>& music) {
    LiveTimeManager::SetInstance(New<LiveTimeData>(music));
}

void LiveSceneBase::ApplyLiveVolumes() {
    SoundSetting::ApplayLiveSoundSetting(MngLiveSettingData::DataOrDefault());
}

/// One picture after another, so that a card that comes twice is read once and then found in the cache.
void LiveSceneBase::LoadCardImages(const List<Ptr<ICardData>>& cards, Action<> onLoaded,
                                   List<std::pair<string, Step>> then) {
    SingleTask task;
    for (const Ptr<ICardData>& card : cards) {
        const string path = card ? card->CardImageRimlessPath() : "";
        if (path.empty()) continue;
        task.Add("カード画像読み込み", Weak(this, [this, path](Action<> next) {
                     // The texture is ignored, since the load only fills the cache; the chain goes
                     // on whatever picture arrives.
                     CardImageLoader::Load(this, path, false, [next](const Ptr<Texture>&) { next(); });
                 }));
    }
    for (auto& [label, step] : then) task.Add(label, std::move(step));
    const string_view logName = Rules().resourcesLogName;
    task.Play((logName.empty() ? LogName() : string(logName)) + ".LoadResouces", std::move(onLoaded));
}

void LiveSceneBase::LoadSidesPictures(Ptr<LiveWideRules> match, Action<> onLoaded) {
    LoadSidesPictures(match->Mine(), match->Rival(), std::move(onLoaded));
}

void LiveSceneBase::LoadSidesPictures(Ptr<LivePlayerData> mine, Ptr<LivePlayerData> rival,
                                      Action<> onLoaded) {
    List<Ptr<ICardData>> cards;
    for (const Ptr<LivePlayerData>& side : {mine, rival}) {
        const Ptr<UnitInfo>& unit = side->UnitInfo();
        for (const auto& card : unit->AllCardDataList())
            if (card) cards.push_back(card->CardData());
        if (const Ptr<LiveCardData>& supporter = unit->SupporterCard())
            cards.push_back(supporter->CardData());
    }
    // Makes a step from a side and a static loader, so that faces and break pictures share the
    // same handling. The main idol is looked up when the step runs, and a side without one goes
    // straight on, as the chain would otherwise stop there.
    const auto pictures = [](Ptr<LivePlayerData> side, void (*load)(u32, Action<>)) -> Step {
        return [side, load](Action<> next) {
            const optional<u32> idol = LiveIdolPictures::MainIdolOf(*side);
            idol ? load(*idol, next) : next();
        };
    };
    LoadCardImages(cards, std::move(onLoaded),
                   {{"表情画像読み込み(自分)", pictures(mine, LiveIdolFaceUI::LoadAll)},
                    {"表情画像読み込み(相手)", pictures(rival, LiveIdolFaceUI::LoadAll)},
                    {"ブレイク画像読み込み(自分)", pictures(mine, VoltageBreakCutInUI::LoadAll)},
                    {"ブレイク読み込み(相手)", pictures(rival, VoltageBreakCutInUI::LoadAll)}});
}

string LiveSceneBase::LogName() const {
    const string_view logName = Rules().logName;
    return logName.empty() ? Name() : string(logName);
}

void LiveSceneBase::DoAwake() {
    OnCreated();
    LocalErrorDialogScene::mError += Weak(this, &LiveSceneBase::OnReceived);
    // `DoOnDestroy` undoes this under the same rule, so a kind's `Rules()` has to give the same
    // answer at both times.
    if (Rules().isPausable) {
        ScreenshotDetector::Validate();
        ScreenshotDetector::SetOnTook(Weak(this, &LiveSceneBase::OnTookScreenshot));
    }
    KelmUtils::SleepTimeoutToLive();
    OnAwake();
}

// The callback is kept in a member because either the chain or the kind itself may complete the
// loading, as `isLoadedByKind` says.
void LiveSceneBase::DoLoadContent(Action<> onCompleted) {
    m_onContentLoaded = std::move(onCompleted);
    SingleTask task;
    // `CreateSceneData` runs in the capture, while the chain is still being built. The units and
    // the clock it sets up are therefore there before either scene begins to load.
    task.Add("loadTask", Weak(this, [this, stageData = CreateSceneData()](Action<> next) {
                 LoadScenes(stageData, next);
             }));
    task.Add("Setup", Weak(this, &LiveSceneBase::Setup));
    if (Rules().hasAgingTestStep) task.Add("エージングテストイベント登録", [](Action<> next) { next(); });
    task.Add("onCompleted", Weak(this, [this](Action<> next) {
                 if (!Rules().isLoadedByKind) ContentLoaded();
                 next();
             }));
    task.Add("startTask", Weak(this, &LiveSceneBase::Run));
    task.Play(LogName() + ".initTask", {});
}

// Both scenes are requested first and waited for afterwards. `Setup` takes their instances without
// a check, so the two waiting steps must stay ahead of it.
void LiveSceneBase::LoadScenes(const LiveThreeDSceneData& stageData, Action<> onLoaded) {
    const auto waitFor = [this](Func<bool()> condition) -> Step {
        return Weak(this, [=, this](Action<> next) { CallWaitForCondition(condition, next); });
    };
    const string ui = UISceneNameOf(LogName());
    SingleTask task;
    task.Add("TIPS 表示", [](Action<> next) { LoadingDialogUI::Play(next); });
    task.Add(ui + " 読み込み", Weak(this, &LiveSceneBase::LoadUIScene));
    task.Add("LiveThreeDScene 読み込み",
             Weak(this, [stageData](Action<> next) { LiveThreeDDoor::LoadAdditive(stageData, next); }));
    // The kind's own screen: one of another kind that still stands is not it.
    task.Add(ui + " 待機", waitFor([this] { return KindUIScene() != nullptr; }));
    task.Add("LiveThreeDScene 待機", waitFor(LiveThreeDScene::IsValid));
    task.Play(LogName() + ".loadTask", std::move(onLoaded));
}

void LiveSceneBase::Setup(Action<> onEnded) {
    m_threeDScene = LiveThreeDScene::Instance();
    m_uiScene = KindUIScene();
    m_uiScene->SetCameraActive(false);
    if (Rules().isPauseConnected) m_uiScene->OnPause(Weak(this, &LiveSceneBase::PauseLive));
    if (Rules().isRetireConnected) {
        m_uiScene->OnRetire(Weak(this, &LiveSceneBase::RetireLive));
        // The skip has no caller to tell, so it passes an empty callback. It is connected only
        // together with the retire: `isSkipConnected` has no effect when `isRetireConnected` is
        // false.
        if (Rules().isSkipConnected) m_uiScene->OnSkip(Weak(this, [this] { SkipLive({}); }));
    }
    if (Rules().isAppealConnected)
        m_uiScene->OnAppeal(Weak(this, [this](POSITION_TYPE position, u32 appealId, Action<> onPerformed) {
            m_threeDScene->PlayAppeal(position, appealId, {}, onPerformed);
        }));
    // The overload of `OnAppeal` is chosen by the type of the first parameter: a position above,
    // an idol model index here. A kind may connect both.
    if (Rules().isAppealAtIdolModelIndexConnected)
        m_uiScene->OnAppeal(Weak(this, [this](u32 idolModelIndex, u32 appealId, Action<> onPerformed) {
            m_threeDScene->PlayAppealAtIdolModelIndex(static_cast<int>(idolModelIndex), appealId, {},
                                                      onPerformed);
        }));
    OnConnectHooks();

    SingleTask task;
    // The screen loads its content before the stage does. `OnSetup` runs after both and before the
    // outer chain goes on.
    task.Add("UI 読み込み", Weak(m_uiScene, &LiveUISceneBase::AddOrCall));
    task.Add("3D 読み込み", Weak(m_threeDScene, &LiveThreeDScene::AddOrCall));
    task.Play(LogName() + ".Setup", Weak(this, [this, onEnded] {
                  OnSetup();
                  onEnded();
              }));
}

void LiveSceneBase::Run(Action<> onEnded) {
    PlayStart(Rules(),
              {.loadResources = Weak(this, &LiveSceneBase::LoadResouces),
               .tapEffectOff = CommonTapEffect::Deactive,
               .sendLoadComplete = Weak(this, &LiveSceneBase::SendLoadComplete),
               .startOpening = Weak(this, &LiveSceneBase::StartOpning),
               .startLive = Weak(this, &LiveSceneBase::StartLive),
               .onPerformed = Weak(this, &LiveSceneBase::OnPerformed)},
              LogName(), std::move(onEnded));
}

// By default the order is pictures, touch effect off, frame rate, the empty debug step, opening,
// song, end. When the room starts the live, the effect goes off after `sendLoadComplete` instead,
// and the debug step is left out. `tapEffectOff` is copied where the other steps are moved,
// because more than one of its places can apply.
void LiveSceneBase::PlayStart(const FrameRules& rules, StartSteps steps, const string& logName,
                              Action<> onEnded) {
    SingleTask task;
    if (rules.isTapEffectOffFirst) task.Add("共通タップ演出非表示", steps.tapEffectOff);
    task.Add("リソース読み込み", std::move(steps.loadResources));
    if (!rules.isTapEffectOffFirst && !rules.isStartedByRoom)
        task.Add("共通タップ演出非表示", steps.tapEffectOff);
    task.Add("FPS切替", [](Action<> next) {
        KelmUtils::FpsToLive();
        next();
    });
    if (rules.isStartedByRoom) {
        task.Add("SendLoadComplete", std::move(steps.sendLoadComplete));
        task.Add("共通タップ演出非表示", steps.tapEffectOff);
    } else if (rules.hasDebugEventStep) {
        // A player's build registers no debug events.
        task.Add("デバッグイベント登録", [](Action<> next) { next(); });
    }
    task.Add("オープニング開始", std::move(steps.startOpening));
    task.Add("ライブ開始", std::move(steps.startLive));
    task.Add("ライブ終了", std::move(steps.onPerformed));
    task.Play(logName + ".startTask", std::move(onEnded));
}

void LiveSceneBase::StartOpning(Action<> onEnded) {
    LoadingDialogUI::Stop();
    // The stage's opening and the screen's run side by side, and the chain goes on when both have
    // ended. Within the screen's part the order matters: it is set up while still covered, then
    // faded in, and only then plays its opening.
    MultiTask both;
    both.Add(Weak(m_threeDScene, &LiveThreeDScene::StartOpning));
    both.Add(Weak(this, [this](Action<> onShown) {
        SingleTask screen;
        screen.Add(Weak(m_uiScene, &LiveUISceneBase::SetupOpning));
        screen.Add([duration = m_fadeInDuration](Action<> next) { FadeManager::FadeIn(duration, next); });
        screen.Add(Weak(this, &LiveSceneBase::StartScreenOpening));
        screen.Play(onShown);
    }));
    both.Play(std::move(onEnded));
}

void LiveSceneBase::StartScreenOpening(Action<> onCompleted) {
    m_uiScene->StartOpning(std::move(onCompleted));
}

void LiveSceneBase::StartLive(Action<> onEnded) {
    const FrameRules rules = Rules();
    // Returns without calling `onEnded`, so the start chain stops here and `OnPerformed` is not
    // reached.
    if (rules.isSongWithheldOnceEnded && m_isEnded) return;
    m_threeDScene->StartLive(Weak(m_uiScene, &LiveUISceneBase::StartLive), std::move(onEnded));
    // Set only once the song starts, so a screenshot or a move to the background during loading or
    // the opening finds no handler and does nothing.
    if (rules.isPausable) m_onApplicationPause = Weak(this, [this](bool) { m_uiScene->OpenPauseDialog(); });
    if (!HasBackKeyPause()) return;
    MngAndroidBackKey::Add(this, Weak(this, [this] {
                               m_uiScene->OpenPauseDialog();
                               return false;
                           }));
}

bool LiveSceneBase::HasBackKeyPause() const {
    const FrameRules rules = Rules();
    return rules.isPausable && rules.isBackKeyPause;
}

void LiveSceneBase::OnApplicationPause(bool paused) {
    // The handler may take itself out.
    if (const Action<bool> onPause = m_onApplicationPause; onPause && !IsAutoTest()) onPause(paused);
}

// Unlike `OnApplicationPause`, this does not ask `IsAutoTest`.
void LiveSceneBase::OnTookScreenshot() {
    if (m_onApplicationPause) m_onApplicationPause(true);
}

// With `m_isEnded` set, a later `EndLive` only calls its callback and plays no end chain. The
// pause and back key handlers then stay until `DoOnDestroy`.
void LiveSceneBase::OnReceived() {
    PauseLive(true);
    m_isEnded = true;
}

void LiveSceneBase::ContentLoaded() {
    // The member is emptied before the call, so a second call, even one made from inside the
    // callback, finds nothing to run.
    if (const Action<> onLoaded = std::exchange(m_onContentLoaded, {})) onLoaded();
}

void LiveSceneBase::PauseLive(bool pause) {
    // There is no stage before `Setup`, and an error can already arrive while the scenes load.
    if (m_threeDScene) m_threeDScene->PauseLive(pause);
}

void LiveSceneBase::EndLive(bool isFinish, Action<> onEnded) {
    // A second call gets its callback at once, without waiting for the chain that the first one
    // started. If the song ends while a retire is under way, for example, the retire's chain
    // carries on alone.
    if (std::exchange(m_isEnded, true)) return onEnded();
    SetDuringCleanup(true);
    // Both ways to the pause dialog are closed before the chain starts, so that it cannot open
    // over a live that is ending.
    m_onApplicationPause = {};
    if (HasBackKeyPause()) MngAndroidBackKey::Remove(this);

    const Ref<LiveThreeDScene> stage = m_threeDScene;
    SingleTask task;
    if (Rules().hasSendStep)
        task.Add("通信", Weak(this, [this, isFinish](Action<> next) { OnSend(isFinish, next); }));
    task.Add("3D ライブ終了", Weak(stage, &LiveThreeDScene::EndLive));
    // The fade comes before the stage's bundles are released, so the screen is covered by then. It
    // ignores the time scale and so completes even if time is slowed or stopped.
    task.Add("フェードアウト", [](Action<> next) { FadeManager::FadeOutIgnoreTimeScale(next); });
    task.Add("3D ライブAB開放", Weak(stage, &LiveThreeDScene::UnloadAssetBundle));
    task.Add("共通タップ演出表示", CommonTapEffect::Active);
    task.Play(LogName() + ".endTask",
              Weak(this, [this, isFinish, onEnded] { OnEndTaskCompleted(isFinish, onEnded); }));
}

void LiveSceneBase::OnEndTaskCompleted(bool isFinish, const Action<>& onEnded) {
    // The lambda may capture by reference because `FinishEnd` calls it before returning. The hook
    // is called here by hand, as `FinishEnd` is static and lowers the flag without
    // `SetDuringCleanup`.
    FinishEnd(
        Rules().endOrder, onEnded, [&] { OnEnded(isFinish, onEnded); }, [this] { OnDuringCleanup(false); });
}

void LiveSceneBase::FinishEnd(EndOrder order, const Action<>& onEnded, const Action<>& next,
                              const Action<>& onCleanupEnded) {
    const auto toMenu = [] {
        KelmUtils::FpsToMenu();
        KelmUtils::SleepTimeoutToDefault();
    };
    // `next` runs before the flag is lowered in all three orders. `onEnded` does too, except with
    // `NEXT_MENU_CALLER`, where the caller is told last and already finds the cleanup over.
    if (order != EndOrder::NEXT_MENU_CALLER) onEnded();
    if (order == EndOrder::CALLER_MENU_NEXT) toMenu();
    next();
    if (order != EndOrder::CALLER_MENU_NEXT) toMenu();
    isDuringCleanup = false;
    if (onCleanupEnded) onCleanupEnded();
    if (order == EndOrder::NEXT_MENU_CALLER) onEnded();
}

void LiveSceneBase::DoOnDestroy() {
    if (Rules().isLoadingStoppedOnDestroy) LoadingDialogUI::Stop();
    OnUnsubscribeFirst();
    LocalErrorDialogScene::mError.Remove(this);
    if (Rules().isPausable) {
        ScreenshotDetector::SetOnTook({});
        ScreenshotDetector::Invalidate(true);
    }
    OnUnsubscribe();
    // The call chart and the clock go only after both unsubscribe hooks, so that a kind's
    // listeners are gone before the data they may read.
    CallInfoManager::Clear();
    LiveTimeManager::Pause(false);
    LiveTimeManager::SetInstance(nullptr);
    OnClearSceneData();
    // Needed when the scene goes before `FinishEnd` has run: the flag would otherwise stay raised
    // and go on counting as loading.
    SetDuringCleanup(false);
    m_onApplicationPause = {};
    // A live that an error stopped never ran its end, which takes the handler out otherwise.
    if (HasBackKeyPause()) MngAndroidBackKey::Remove(this);
    OnRelease();
}

} // namespace kelm
