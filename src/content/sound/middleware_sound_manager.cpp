/*
 * Starts the sound system, registers cue sheets, and plays, stops and fades cues on sources.
 * Start-up is a chain of steps, each handing on to the next through a callback, and ends by
 * setting IsInitialized, without which SafeAddCueSheet and therefore PlaySound refuse. A sheet's
 * name leads through the global list to file paths, then to an opened bank and its entry in
 * CueSheets. The static functions share g_state, which names the one live component; fades run as
 * routines on that component and so cannot start without it.
 */
#include "content/sound/middleware_sound_manager.h"

#include "base/files.h"
#include "base/log.h"
#include "content/content_events.h"
#include "content/sound/bgm_player.h"
#include "content/sound/jingle_player.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_setting.h"
#include "content/sound/voice_player.h"
#include "core/scene/resources_utils.h"
#include "core/strings.h"
#include "core/task.h"
#include "platform/audio/audio.h"
#include "platform/device/folders.h"
#include "platform/net/fetch.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"

namespace kelm {
namespace {

// Start-up state kept outside the component, so that the static functions can answer, and
// callbacks can queue, before an instance exists.
struct State {
    Ref<MiddlewareSoundManager> Instance;
    bool IsInitStarted = false;
    bool IsInitialized = false;
    bool IsInitialingVersion = false;
    List<Action<>> OnInitialized, OnInitFailed;
};

State g_state;
/// The install folder, taken on first use and kept for the run: the return to the title keeps it.
string m_localUrl;

/// A reset drops the middleware's registrations with everything else; the return to the title keeps them.
const FrameHook clearOnReset(FramePhase::Reset, [] {
    MiddlewareSoundManager::Clear();
    // Comes after Clear, which needs the instance named here to destroy it, and which carries the
    // failure queue over; this drops that queue too.
    g_state = {};
    m_localUrl.clear();
    CueSheets::Clear();
});

/// Calls the queued callbacks in the order they came, and empties the queue.
void CallAll(List<Action<>>& callbacks) {
    // The queue is emptied before the first call, so a callback that queues another one does not
    // change the list being walked; the newcomer waits for the next round.
    for (const Action<>& callback : std::exchange(callbacks, {})) Guarded("sound initialisation", callback);
}

/// A failed list: the caller hears of it, and the download error dialog leads back to the title.
void FailToLoad(const Action<>& onError) {
    onError();
    ContentEvents::DownloadFailed();
}

/// A path relative to the shipped content, as a shipped file's full path is, below the shipped content's
/// folder.
string InShippedFolder(const string& file) {
    if (file.empty() || std::filesystem::path(file).is_absolute()) return file;
    return Fetch::LocalPath(file).value_or(file);
}

/// The full paths of a sheet's bank and stream in the global list; empty for a file it does not list.
std::pair<string, string> FilesOf(const string& name) {
    // An unlisted file gives an empty path, not an error. Callers take an empty bank path to mean
    // an unknown sheet, and an empty stream path to mean a sheet that has only a bank.
    const auto pathOf = [&](string_view extension) {
        const auto* record = MiddlewareVersionDataExt::FindAtFileName(SoundFiles::GlobalVersionList(),
                                                                      SafeAddExtension(name, extension));
        return record ? SoundFiles::GetFileFullPath(*record) : string();
    };
    return {pathOf(SoundConst::ACB_EXTENTION), pathOf(SoundConst::AWB_EXTENTION)};
}

// One fade's state, shared by the routine that runs it and the action that SoundFade returns, so
// that either can end it. PlayCount is the source's count when the fade began; once the two
// differ, the source is playing something newer and the fade no longer touches it.
struct Fade {
    Ref<SoundSource> Source;
    u32 PlayCount;
    float From, To;
    bool IsOver = false;
    bool WasPlaying = false; ///< The source's status, read when it was stopped and each frame after.

    bool HoldsSource() const { return Source && Source->PlayCount() == PlayCount; }
    bool IsPlaying() const { return HoldsSource() && Source->Status() == SoundStatus::Playing; }

    void Finish() {
        // IsOver is set even when the source has moved on, so a second call does nothing and
        // RunFade leaves its loop.
        if (std::exchange(IsOver, true) || !HoldsSource()) return;
        Source->SetVolume(To);
        Source->Stop();
        // Read after the stop, so that RunFade goes on waiting if the source still reports
        // Playing.
        WasPlaying = IsPlaying();
    }
};

/// Steps the volume each frame; the frame after the last step stops the source, and `onEnded` comes on the
/// first frame after a reading of the status that is no longer playing. Cut short, the reading was taken by
/// the cut, and the next frame may already end.
Routine RunFade(Ptr<Fade> fade, float time, Action<> onEnded) {
    // With a time of 1 and frames of 0.25 seconds, a fade from 1 to 0 sets 0.75, 0.5, 0.25 and 0,
    // and the loop ends one frame after the 0.
    for (float elapsed = 0, rate = 0; !fade->IsOver && rate < 1;) {
        elapsed += Time::DeltaTime();
        rate = std::clamp(elapsed / time, 0.0f, 1.0f);
        // When the source has been given another sound, its volume is left alone but the time runs
        // on, so onEnded still comes.
        if (fade->HoldsSource()) fade->Source->SetVolume(fade->From + (fade->To - fade->From) * rate);
        co_await Wait::NextFrame();
    }
    // If the fade is over already, the returned action has cut it short and Finish has done its
    // work.
    if (!fade->IsOver) {
        fade->Finish();
        co_await Wait::NextFrame();
    }
    // If Finish read Playing and the next frame reads otherwise, onEnded comes on the frame after
    // that, two after the stop. If Finish already read another status, it comes one frame after
    // the stop.
    while (fade->WasPlaying) {
        fade->WasPlaying = fade->IsPlaying();
        co_await Wait::NextFrame();
    }
    onEnded();
}

} // namespace

KELM_COMPONENT(MiddlewareSoundManager)

void MiddlewareSoundManager::OnCreate() {
    // The first component stays the instance; a later one destroys its own scene object before it
    // has set anything up.
    if (g_state.Instance) return DestroySceneObject();
    g_state.Instance = this;
    DontDestroyOnLoad();
    if (m_initializeOnCreate) MiddlewareInit({});
}

void MiddlewareSoundManager::OnDestroy() {
    // A component turned away as a duplicate must not end the live instance's downloads, so only
    // the registered one gets past this test.
    if (g_state.Instance != this) return;
    SoundFiles::StopDownloads();
    if (SoundFiles::IsInstallerInitialized()) SoundFiles::FinalizeInstaller();
}

void MiddlewareSoundManager::RegisterAcf(const string& acfFilePath) {
    if (!FileExists(acfFilePath)) Log::Warning("There is no sound configuration \"{}\"", acfFilePath);
    m_acfFilePath = acfFilePath;
}

void MiddlewareSoundManager::UnregisterAcf() {
    m_acfFilePath.clear();
}

void MiddlewareSoundManager::MiddlewareInit(Action<> onEnded) {
    if (!std::exchange(m_isStartUp, true)) {
        for (const SoundDirectoryType folder :
             {SoundDirectoryType::NONE, SoundDirectoryType::TEMP, SoundDirectoryType::ADV_SCENARIO_VOICE})
            DirectoryUtils::SafeCreateDirectory(SoundDirectoryTypeExt::GetFolderFullPath(folder));
        const Ref<SceneNode> parent =
            m_middlewareRoot ? Ref<SceneNode>(m_middlewareRoot) : Ref<SceneNode>(this);
        const Ref<SceneObject> root = SceneObject::Create("Sources", parent);
        root->SetLocalPositionX(9999);
        const auto create = [&](SoundFileType kind, int count) {
            // The list is stored under its kind for Sources and ReadySource, and the player gets a
            // copy.
            return m_sources[kind] = CreateSources(root, SoundFileTypeExt::ToName(kind), count);
        };
        BgmPlayer::Init(create(SoundFileType::BGM, MAX_CH_BGM));
        SePlayer::Init(create(SoundFileType::SE, MAX_CH_SE));
        VoicePlayer::Init(create(SoundFileType::VOICE, MAX_CH_VOICE));
        JinglePlayer::Init(create(SoundFileType::JINGLE, MAX_CH_JINGLE));
    }
    // The audio output is the platform's, opened by the program before any scene: there is no initializer
    // to run.
    SetupServerUrl();
    if (m_middlewareRoot) m_middlewareRoot->SetActive(true);
    if (m_isProssesing) {
        if (onEnded) m_onMeasured.push_back(std::move(onEnded));
    } else {
        MeasurementEdtimateSoundLatency(Weak(this, [this, onEnded](u32 latency) {
            // Saved before any callback runs. The callers that joined are then served ahead of the
            // one that began the measurement.
            LatencyDataManager::Save(latency);
            CallAll(m_onMeasured);
            if (onEnded) onEnded();
        }));
    }
    // OnDestroy and Clear both finalize the installer, so a new instance has to start it again
    // here.
    if (!SoundFiles::IsInstallerInitialized())
        SoundFiles::InitializeInstaller(MAX_NUMBER_OF_INSTALL, INSTALL_TIMEOUT_SECOUND);
}

List<Ref<SoundSource>> MiddlewareSoundManager::CreateSources(const Ref<SceneNode>& root, string_view baseName,
                                                             int numberOfCreate) {
    // A base name of "X" and a count of 2 give a group "XSources" with the children "X0" and "X1".
    const Ref<SceneObject> group = SceneObject::Create(fmt::format("{}Sources", baseName), root);
    List<Ref<SoundSource>> sources;
    for (int i = 0; i < numberOfCreate; ++i)
        sources.push_back(
            SceneObject::Create(fmt::format("{}{}", baseName, i), group)->AddComponent<SoundSource>());
    return sources;
}

void MiddlewareSoundManager::MeasurementEdtimateSoundLatency(Action<u32> onEnded) {
    // While the flag is set, a further request is dropped without calling onEnded. That is why
    // MiddlewareInit queues its caller in m_onMeasured instead of asking again.
    if (std::exchange(m_isProssesing, true)) return;
    StartRoutine(MeasureLatency(std::move(onEnded)));
}

Routine MiddlewareSoundManager::MeasureLatency(Action<u32> onEnded) {
    // The device answers at once or never: a missing answer is the estimator's error.
    const optional<u32> estimate = Audio::EstimateLatency();
    m_estimatedLatency = estimate ? *estimate : LatencyDataManager::Load();
    // Cleared before the callback, so that a callback which calls MiddlewareInit starts a new
    // measurement and does not join one that is ending.
    m_isProssesing = false;
    onEnded(m_estimatedLatency);
    co_return;
}

string MiddlewareSoundManager::InstallUrl() {
    if (m_localUrl.empty()) m_localUrl = (Folders::Data() / SOUND_FOLDER_NAME).string();
    return m_localUrl;
}

Ref<MiddlewareSoundManager> MiddlewareSoundManager::Instance() {
    return g_state.Instance;
}

bool MiddlewareSoundManager::Initialized() {
    return g_state.IsInitialized;
}

bool MiddlewareSoundManager::IsInitialingVersion() {
    return g_state.IsInitialingVersion;
}

void MiddlewareSoundManager::CallOrAdd(Action<> onSuccess, Action<> onError) {
    if (Initialized()) return onSuccess();
    // Both callbacks are queued before Init runs, so they are in place even if the chain ends
    // within the call.
    g_state.OnInitialized.push_back(onSuccess);
    g_state.OnInitFailed.push_back(onError);
    Init();
}

void MiddlewareSoundManager::Init() {
    // The exchange stands last, so a call without an instance does not mark the start as made and
    // a later one can still run. After a failure the mark stays, and Init does nothing until
    // g_state is reset, as Clear does.
    if (!g_state.Instance || Initialized() || std::exchange(g_state.IsInitStarted, true)) return;
    // The failure path never calls the next step, so a list that cannot be read ends the chain and
    // IsInitialized stays false.
    const auto onFailure = [] { FailToLoad([] { CallAll(g_state.OnInitFailed); }); };
    // Adapts a SoundFiles reader, which takes a success and a failure callback, to a step that is
    // given only its successor.
    const auto load = [onFailure](void (*read)(Action<>, Action<>)) {
        return [read, onFailure](Action<> next) { read(next, onFailure); };
    };
    SingleTaskWithTimeLog task;
    task.Add("ミドルウェア初期化", [](Action<> next) { g_state.Instance->MiddlewareInit(next); });
    task.Add("内包サウンド情報読込", load(SoundFiles::LoadInternalSound));
    task.Add("最新バージョン情報DL", load(SoundFiles::LoadGlobalVersion));
    task.Add("ローカルバージョン読み込み", load(SoundFiles::LoadLocalVersion));
    task.Add("内包ファイルのバージョンを更新",
             [](Action<> next) { SoundFiles::UpdateLocalVersion(SoundFiles::InternalSoundList(), next); });
    task.Play("サウンド初期化", [] {
        // The settings are applied and the flag is set before the queue is served, so that a
        // waiting callback can play a sound at once.
        SoundSetting::ApplayGameSoundData();
        g_state.IsInitialized = true;
        CallAll(g_state.OnInitialized);
    });
}

void MiddlewareSoundManager::InitMiddleware(Action<> onCompleted) {
    const auto onInitialized = [onCompleted] {
        g_state.IsInitialized = true;
        if (onCompleted) onCompleted();
    };
    // When sound is initialised already, onCompleted runs inside the call. Without an instance
    // nothing happens and onCompleted is not called.
    if (Initialized()) {
        if (onCompleted) onCompleted();
    } else if (g_state.Instance) {
        g_state.Instance->MiddlewareInit(onInitialized);
    }
}

void MiddlewareSoundManager::InitVersion(Action<> onSuccess, Action<> onError) {
    g_state.IsInitialingVersion = true;
    const auto onFailure = [onError] {
        // The caller's onError runs while IsInitialingVersion is still true; the flag falls before
        // the download error is announced.
        FailToLoad([onError] {
            if (onError) onError();
            g_state.IsInitialingVersion = false;
        });
    };
    SingleTask task;
    task.Add([onFailure](Action<> next) { SoundFiles::LoadLocalVersion(next, onFailure); });
    task.Add([onFailure](Action<> next) { SoundFiles::LoadGlobalVersion(next, onFailure); });
    // Comes after the device's list has been read, as it enters versions in that list. No step
    // here reads the shipped list, so it has to be loaded beforehand.
    task.Add([](Action<> next) { SoundFiles::UpdateLocalVersion(SoundFiles::InternalSoundList(), next); });
    task.Play([onSuccess] {
        if (onSuccess) onSuccess();
        g_state.IsInitialingVersion = false;
    });
}

void MiddlewareSoundManager::Clear() {
    if (g_state.Instance) g_state.Instance->DestroySceneObject();
    // The failure queue outlives the title, as the success queue does not.
    List<Action<>> onInitFailed = std::exchange(g_state.OnInitFailed, {});
    g_state = {};
    g_state.OnInitFailed = std::move(onInitFailed);
    SoundFiles::Clear();
    // OnDestroy finalizes the installer too, but not if it runs after g_state was emptied above.
    // The test covers that case without finalizing twice.
    if (SoundFiles::IsInstallerInitialized()) SoundFiles::FinalizeInstaller();
}

bool MiddlewareSoundManager::SafeAddCueSheet(const string& cueSheetName, bool isLocalSound) {
    if (!Initialized()) return false;
    // Find gives the bank, so a sheet that was registered without one falls through and is opened
    // again.
    if (CueSheets::Find(cueSheetName)) return true;
    const auto [bankFile, waveFile] = FilesOf(cueSheetName);
    if (bankFile.empty()) return false;
    // A sheet without a listed stream passes; one whose stream is listed but not on the device is
    // refused.
    if (!isLocalSound && (!FileExists(bankFile) || (!waveFile.empty() && !FileExists(waveFile))))
        return false;
    if (!g_state.Instance) return false;
    const Ptr<SoundBank> bank = g_state.Instance->AddCueSheet(cueSheetName, bankFile, waveFile)->Bank;
    // A downloaded bank that does not open is damaged: it goes, so that it is downloaded again.
    if (!bank && !isLocalSound) SoundFiles::Delete(cueSheetName);
    return bool(bank);
}

Ptr<CueSheet> MiddlewareSoundManager::AddCueSheet(const string& sheetName, const string& acbFilePath,
                                                  const string& awbFilePath) {
    if (sheetName.empty()) return {};
    const auto sheet = New<CueSheet>(CueSheet{sheetName, LoadAcbFile(acbFilePath, awbFilePath)});
    CueSheets::Add(sheetName, sheet->Bank);
    return sheet;
}

void MiddlewareSoundManager::RemoveCueSheet(string_view cueSheetName) {
    if (!cueSheetName.empty()) CueSheets::Remove(cueSheetName);
}

Ptr<CueSheet> MiddlewareSoundManager::GetCueSheet(string_view cueSheetName) {
    // Has decides, not Find, so a sheet registered without a bank still gives a CueSheet, with a
    // null Bank.
    if (cueSheetName.empty() || !CueSheets::Has(cueSheetName)) return {};
    return New<CueSheet>(CueSheet{string(cueSheetName), CueSheets::Find(cueSheetName)});
}

Ptr<SoundBank> MiddlewareSoundManager::LoadAcbFile(const string& acbFile, const string& awbFile,
                                                   const Ptr<SoundBinder>& binder) {
    if (acbFile.empty()) return {};
    // Without a binder, a path relative to the shipped content is read below the shipped content's folder.
    const auto place = [&binder](const string& file) { return binder ? file : InShippedFolder(file); };
    const string bankFile = place(acbFile), waveFile = place(awbFile);
    Ptr<SoundBank> bank;
    // An exception from the binder or the bank's constructor becomes a logged warning, and bank
    // stays null, which is how the caller learns of the failure.
    Guarded(
        "cue sheet",
        [&] { bank = binder ? binder->Open(bankFile, waveFile) : New<SoundBank>(bankFile, waveFile); },
        LogLevel::Warning);
    return bank;
}

CueInfo MiddlewareSoundManager::GetCueInfo(const string& cueSheetName, string_view cueName) {
    if (cueSheetName.empty()) return {};
    const auto [bankFile, waveFile] = FilesOf(cueSheetName);
    if (bankFile.empty()) return {};
    // Opened for this call alone and not registered, so each call reads the files again.
    const Ptr<SoundBank> bank = LoadAcbFile(bankFile, waveFile);
    const CueInfo* cue = bank ? bank->Find(cueName) : nullptr;
    // Returned as a copy, because the record belongs to the bank, which is let go on return.
    return cue ? *cue : CueInfo();
}

bool MiddlewareSoundManager::PlaySound(const Ref<SoundSource>& source, const string& cueSheetName,
                                       const string& cueName, const PlayOptions& options,
                                       Action<Ptr<Playback>> onSuccess) {
    if (!source || !SafeAddCueSheet(cueSheetName, options.IsLocalSound)) return false;
    // GetUnuseSoundSource goes by these two names: once they are set, the source counts as used.
    source->CueSheet = cueSheetName;
    source->CueName = cueName;
    PlaySoundCore(source, options, std::move(onSuccess));
    return true;
}

void MiddlewareSoundManager::PlaySoundCore(const Ref<SoundSource>& source, const PlayOptions& options,
                                           Action<Ptr<Playback>> onSuccess) {
    if (!source) return;
    // The settings go in before Play, so the new playback starts with them. With EnableDuplicate
    // they are written while the earlier sound may still be playing on the same source.
    source->StartTime = options.StartTime;
    source->SetVolume(options.Volume);
    source->IsLoop = options.IsLoop;
    source->Use3dPositioning = options.Use3dPositioning;
    source->UseLowLatencyPlayback = options.UseLowLatencyPlayback;
    if (!options.EnableDuplicate) source->Stop();
    // Called inside the call, so PlaySound's caller gets the playback before it sees the result
    // true.
    onSuccess(source->Play());
}

Action<> MiddlewareSoundManager::StopSound(const Ref<SoundSource>& source, float fadeTime, Action<> onEnded) {
    // The volume is read only when there is a source; SoundFade handles an empty one by calling
    // back at once.
    return SoundFade(source, source ? source->Volume() : 0, 0, fadeTime, onEnded);
}

Action<> MiddlewareSoundManager::SoundFade(const Ref<SoundSource>& source, float from, float to, float time,
                                           Action<> onEnded) {
    if (!g_state.Instance || !source) {
        onEnded();
        return {};
    }
    // Catches zero, negative and not-a-number times, the last of which would slip past a test for
    // time <= 0. RunFade divides by the time, so none of them may reach it. The volume is left as
    // it was.
    if (!(time > 0)) {
        source->Stop();
        onEnded();
        return {};
    }
    const auto fade = New<Fade>(Fade{source, source->PlayCount(), from, to});
    g_state.Instance->StartRoutine(RunFade(fade, time, onEnded));
    // The action shares ownership of the fade, so it may be called after the routine has ended;
    // IsOver is set by then and Finish does nothing.
    return [fade] { fade->Finish(); };
}

void MiddlewareSoundManager::Destroy() {
    // Unlike Clear, this does not reset g_state, so IsInitialized can stay true with no instance.
    // SafeAddCueSheet and ReadySource therefore test both.
    if (g_state.Instance) g_state.Instance->DestroySceneObject();
}

void MiddlewareSoundManager::RemoveCueSheets(const List<string>& cueSheetNames) {
    for (const string& name : cueSheetNames) RemoveCueSheet(name);
}

void MiddlewareSoundManager::SafeRemoveCueSheet(string_view cueSheetName) {
    if (Initialized()) RemoveCueSheet(cueSheetName);
}

void MiddlewareSoundManager::SetCategoryVolume(string_view categoryName, float volume) {
    Audio::SetCategoryVolume(categoryName, volume);
}

float MiddlewareSoundManager::GetCategoryVolume(string_view categoryName) {
    return Audio::CategoryVolume(categoryName);
}

void MiddlewareSoundManager::SetBusSendLevel(const Ref<SoundSource>& source, int busId, float level) {
    if (source) source->SetBusSendLevel(busId, level);
}

void MiddlewareSoundManager::SetBusSendLevelOffset(const Ref<SoundSource>& source, int busId,
                                                   float levelOffset) {
    if (source) source->SetBusSendLevelOffset(busId, levelOffset);
}

void MiddlewareSoundManager::AttachDspBusSetting(string_view settingName) {
    Audio::AttachBusSetting(settingName);
}

void MiddlewareSoundManager::DetachDspBusSetting() {
    Audio::DetachBusSetting();
}

void MiddlewareSoundManager::ChangeDspBusSetting(string_view settingName) {
    DetachDspBusSetting();
    AttachDspBusSetting(settingName);
}

Ref<SoundSource> MiddlewareSoundManager::GetUnuseSoundSource(const List<Ref<SoundSource>>& list) {
    // Goes by the names, not the status: a source whose cue has finished still counts as used
    // while it keeps its names.
    for (const Ref<SoundSource>& source : list)
        if (source && source->CueSheet.empty() && source->CueName.empty()) return source;
    return nullptr;
}

u32 MiddlewareSoundManager::EstimatedLatency() {
    return g_state.Instance ? g_state.Instance->m_estimatedLatency : 0;
}

bool MiddlewareSoundManager::DuringMeasurementOfLatency() {
    return g_state.Instance && g_state.Instance->m_isProssesing;
}

List<Ref<SoundSource>> MiddlewareSoundManager::Sources(SoundFileType kind) {
    // For a kind that has no sources yet, the lookup enters an empty list in the map and returns
    // that.
    return g_state.Instance ? g_state.Instance->m_sources[kind] : List<Ref<SoundSource>>();
}

Ref<SoundSource> MiddlewareSoundManager::ReadySource(SoundFileType kind) {
    // The index needs a list that is not empty, so the kind must be one that MiddlewareInit
    // creates: BGM, SE, VOICE or JINGLE, each with at least one source.
    return Initialized() && g_state.Instance ? g_state.Instance->m_sources[kind][0] : nullptr;
}

} // namespace kelm
