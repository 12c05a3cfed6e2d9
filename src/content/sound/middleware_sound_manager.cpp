#include "content/sound/middleware_sound_manager.h"

#include "base/files.h"
#include "base/log.h"
#include "content/content_events.h"
#include "content/sound/sound_setting.h"
#include "core/strings.h"
#include "core/task.h"
#include "platform/audio/audio.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"

namespace kelm {
namespace {

struct State {
    Ref<MiddlewareSoundManager> Instance;
    bool IsInitStarted = false;
    bool IsInitialized = false;
    bool IsInitialingVersion = false;
    List<Action<>> OnInitialized, OnInitFailed;
};

State g_state;
u32 g_latency = 0;

const FrameHook clearOnReset(FramePhase::Reset, [] { MiddlewareSoundManager::Clear(); });

void MeasureLatency() {
    const optional<u32> measured = Audio::EstimateLatency();
    g_latency = measured ? *measured : LatencyDataManager::Load();
    LatencyDataManager::Save(g_latency);
}

/// Plays list-reading steps, then enters the shipped files in the device's list.
void LoadLists(const List<void (*)(Action<>, Action<>)>& loads, Action<> onSuccess, Action<> onError) {
    const Action<> onFailure = [onError] {
        onError();
        ContentEvents::DownloadFailed();
    };
    SingleTask::Play(
        loads, [onFailure](auto load, Action<> next) { load(next, onFailure); },
        [onSuccess] {
            SoundFiles::UpdateLocalVersion(SoundFiles::InternalSoundList());
            onSuccess();
        });
}

void AnswerWaiters(bool isInitialized) {
    const List<Action<>> successes = std::exchange(g_state.OnInitialized, {});
    const List<Action<>> failures = std::exchange(g_state.OnInitFailed, {});
    g_state.IsInitialized = isInitialized;
    for (const Action<>& waiter : isInitialized ? successes : failures)
        Guarded("sound initialisation", waiter);
}

void Init() {
    if (!g_state.Instance || std::exchange(g_state.IsInitStarted, true)) return;
    const auto onLoaded = [] {
        SoundSetting::ApplayGameSoundData();
        AnswerWaiters(true);
    };
    LoadLists({SoundFiles::LoadInternalSound, SoundFiles::LoadGlobalVersion, SoundFiles::LoadLocalVersion},
              onLoaded, [] { AnswerWaiters(false); });
}

Ptr<SoundBank> OpenBank(const string& name, bool isLocalSound = false) {
    const auto pathOf = [&](string_view extension) {
        const auto* record =
            SoundFiles::FindAtFileName(SoundFiles::GlobalVersionList(), SafeAddExtension(name, extension));
        return record ? SoundFiles::GetFileFullPath(*record) : string();
    };
    const string bankFile = pathOf(SoundConst::ACB_EXTENTION), waveFile = pathOf(SoundConst::AWB_EXTENTION);
    if (bankFile.empty()) return {};
    if (!isLocalSound && (!FileExists(bankFile) || (!waveFile.empty() && !FileExists(waveFile)))) return {};

    Ptr<SoundBank> bank;
    if (!Guarded(
            "cue sheet", [&] { bank = New<SoundBank>(bankFile, waveFile); }, LogLevel::Warning) &&
        !isLocalSound)
        SoundFiles::Delete(name);
    return bank;
}

int SourceCount(SoundFileType kind) {
    switch (kind) {
    case SoundFileType::BGM: return MiddlewareSoundManager::MAX_CH_BGM;
    case SoundFileType::SE: return MiddlewareSoundManager::MAX_CH_SE;
    case SoundFileType::VOICE: return MiddlewareSoundManager::MAX_CH_VOICE;
    case SoundFileType::JINGLE: return MiddlewareSoundManager::MAX_CH_JINGLE;
    }
    return 0;
}

struct Fade {
    Ref<SoundSource> Source;
    u32 PlayCount;
    float From, To;
    bool IsOver = false;
    bool WasPlaying = false; ///< The source's status, read when it was stopped and each frame after.

    bool HoldsSource() const { return Source && Source->PlayCount() == PlayCount; }
    bool IsPlaying() const { return HoldsSource() && Source->Status() == SoundStatus::Playing; }

    void Finish() {
        if (std::exchange(IsOver, true) || !HoldsSource()) return;
        Source->SetVolume(To);
        Source->Stop();
        WasPlaying = IsPlaying();
    }
};

/// Steps the volume each frame; the frame after the last step stops the source, and `onEnded` comes on the
/// first frame after a reading of the status that is no longer playing. Cut short, the reading was taken by
/// the cut, and the next frame may already end.
Routine RunFade(Ptr<Fade> fade, float time, Action<> onEnded) {
    for (float elapsed = 0, rate = 0; !fade->IsOver && rate < 1;) {
        elapsed += Time::DeltaTime();
        rate = std::clamp(elapsed / time, 0.0f, 1.0f);
        if (fade->HoldsSource()) fade->Source->SetVolume(fade->From + (fade->To - fade->From) * rate);
        co_await Wait::NextFrame();
    }
    if (!fade->IsOver) {
        fade->Finish();
        co_await Wait::NextFrame();
    }
    while (fade->WasPlaying) {
        fade->WasPlaying = fade->IsPlaying();
        co_await Wait::NextFrame();
    }
    onEnded();
}

} // namespace

KELM_COMPONENT(MiddlewareSoundManager)

void MiddlewareSoundManager::OnCreate() {
    if (g_state.Instance) return DestroySceneObject();
    g_state.Instance = this;
    DontDestroyOnLoad();
    for (const SoundFileType kind : EnumValues<SoundFileType>()) {
        const string name(SoundFileTypeExt::ToName(kind));
        const Ref<SceneObject> group = SceneObject::Create(name + "Sources", this);
        for (int i = 0; i < SourceCount(kind); ++i)
            m_sources[kind].push_back(
                SceneObject::Create(name + std::to_string(i), group)->AddComponent<SoundSource>());
    }
    MeasureLatency();
    if (!g_state.OnInitialized.empty()) Init();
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
    g_state.OnInitialized.push_back(onSuccess);
    g_state.OnInitFailed.push_back(onError);
    Init();
}

void MiddlewareSoundManager::InitMiddleware(Action<> onCompleted) {
    SetupServerUrl();
    if (!Initialized()) {
        MeasureLatency();
        AnswerWaiters(true);
    }
    onCompleted();
}

void MiddlewareSoundManager::InitVersion(Action<> onSuccess, Action<> onError) {
    const auto thenCall = [](Action<> callback) {
        return [callback] {
            g_state.IsInitialingVersion = false;
            callback();
        };
    };
    g_state.IsInitialingVersion = true;
    LoadLists({SoundFiles::LoadLocalVersion, SoundFiles::LoadGlobalVersion}, thenCall(onSuccess),
              thenCall(onError));
}

void MiddlewareSoundManager::Clear() {
    if (g_state.Instance) g_state.Instance->DestroySceneObject();
    g_state = {};
    SoundFiles::Clear();
    CueSheets::Clear();
}

bool MiddlewareSoundManager::SafeAddCueSheet(const string& cueSheetName, bool isLocalSound) {
    if (!Initialized()) return false;
    if (CueSheets::Find(cueSheetName)) return true;
    const Ptr<SoundBank> bank = OpenBank(cueSheetName, isLocalSound);
    if (bank) CueSheets::Add(cueSheetName, bank);
    return bool(bank);
}

CueInfo MiddlewareSoundManager::GetCueInfo(const string& cueSheetName, string_view cueName) {
    const Ptr<SoundBank> loaded = CueSheets::Find(cueSheetName),
                         bank = loaded ? loaded : OpenBank(cueSheetName);
    const CueInfo* cue = bank ? bank->Find(cueName) : nullptr;
    return cue ? *cue : CueInfo();
}

bool MiddlewareSoundManager::PlaySound(const Ref<SoundSource>& source, const string& cueSheetName,
                                       const string& cueName, const PlayOptions& options,
                                       Action<Ptr<Playback>> onSuccess) {
    if (!source || !SafeAddCueSheet(cueSheetName, options.IsLocalSound)) return false;
    source->CueSheet = cueSheetName;
    source->CueName = cueName;
    PlaySoundCore(source, options, std::move(onSuccess));
    return true;
}

void MiddlewareSoundManager::PlaySoundCore(const Ref<SoundSource>& source, const PlayOptions& options,
                                           Action<Ptr<Playback>> onSuccess) {
    if (!source) return;
    source->StartTime = options.StartTime;
    source->SetVolume(options.Volume);
    source->IsLoop = options.IsLoop;
    source->Use3dPositioning = options.Use3dPositioning;
    if (!options.EnableDuplicate) source->Stop();
    onSuccess(source->Play());
}

Action<> MiddlewareSoundManager::StopSound(const Ref<SoundSource>& source, float fadeTime, Action<> onEnded) {
    return SoundFade(source, source ? source->Volume() : 0, 0, fadeTime, onEnded);
}

Action<> MiddlewareSoundManager::SoundFade(const Ref<SoundSource>& source, float from, float to, float time,
                                           Action<> onEnded) {
    if (!g_state.Instance || !source) {
        onEnded();
        return {};
    }
    if (!(time > 0)) {
        source->Stop();
        onEnded();
        return {};
    }
    const auto fade = New<Fade>(Fade{source, source->PlayCount(), from, to});
    g_state.Instance->StartRoutine(RunFade(fade, time, onEnded));
    return [fade] { fade->Finish(); };
}

void MiddlewareSoundManager::Destroy() {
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
    for (const Ref<SoundSource>& source : list)
        if (source && source->CueSheet.empty() && source->CueName.empty()) return source;
    return nullptr;
}

u32 MiddlewareSoundManager::EstimatedLatency() {
    return g_latency;
}

List<Ref<SoundSource>> MiddlewareSoundManager::Sources(SoundFileType kind) {
    return g_state.Instance ? g_state.Instance->m_sources[kind] : List<Ref<SoundSource>>();
}

Ref<SoundSource> MiddlewareSoundManager::ReadySource(SoundFileType kind) {
    return Initialized() && g_state.Instance ? g_state.Instance->m_sources[kind][0] : nullptr;
}

} // namespace kelm
