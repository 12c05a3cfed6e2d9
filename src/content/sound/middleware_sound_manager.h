#pragma once

#include "content/sound/sound_files.h"
#include "core/settings/save_data_manager.h"
#include "platform/audio/sound_bank.h"
#include "platform/audio/sound_source.h"

namespace kelm {

/// How `MiddlewareSoundManager::PlaySound` plays a cue.
struct PlayOptions {
    int StartTime = 0; ///< Milliseconds into the cue.
    float Volume = 1;
    bool EnableDuplicate = false; ///< Lets what the source is playing go on.
    bool IsLoop = false;
    bool Use3dPositioning = false;
    bool UseLowLatencyPlayback = false; ///< From the device's low-latency voices, for effects and lines.
    /// A bank shipped inside the game: its files are not looked for first, and a damaged one is not deleted,
    /// as nothing would download it again.
    bool IsLocalSound = false;
};

/// A cue sheet as the manager registered it: its name, and its bank when that opened.
struct CueSheet {
    string Name;
    Ptr<SoundBank> Bank;
};

/// Opens banks from somewhere else than the two files, such as the inside of another archive.
class SoundBinder {
public:
    virtual ~SoundBinder() = default;
    /// Throws when the bank cannot be opened.
    virtual Ptr<SoundBank> Open(const string& acbFile, const string& awbFile) = 0;
};

/// The root of the sound system scene: owns the players' sources, starts sound up, and loads cue sheets.
/// `SoundFiles` knows the files, and `Audio` has the category volumes and bus settings.
class MiddlewareSoundManager : public Component {
public:
    /// The sources of each player.
    static constexpr int MAX_CH_BGM = 1;
    static constexpr int MAX_CH_SE = 12;
    static constexpr int MAX_CH_VOICE = 1;
    static constexpr int MAX_CH_JINGLE = 1;
    static constexpr string_view SOUND_FOLDER_NAME = SoundConst::FOLDER_NAME;
    static constexpr string_view MIDDLEWARE_VERSION_FILE_NAME = SoundConst::VERSION_FILE_NAME;
    static constexpr string_view MIDDLEWARE_LOCAL_SOUND_FILE_NAME = SoundConst::LOCAL_VERSION_FILE_NAME;
    static constexpr string_view ACB_EXTENTION = SoundConst::ACB_EXTENTION;
    static constexpr string_view AWB_EXTENTION = SoundConst::AWB_EXTENTION;
    /// Where the device's list of sound files is kept.
    static constexpr SaveDataType SAVE_DATA_TYPE = SaveDataType::MIDDLEWARE_SOUND_VERSION;
    /// Downloads that the installer runs at once, and the seconds without progress after which one fails.
    static constexpr unsigned MAX_NUMBER_OF_INSTALL = 8;
    static constexpr unsigned INSTALL_TIMEOUT_SECOUND = 60;
    /// A switch that the debug panel sets and clears; sound itself does not read it.
    static inline bool IsInvalidDownloadPath = false;

    static Ref<MiddlewareSoundManager> Instance();
    static bool IsValid() { return bool(Instance()); }
    static bool IsInvalid() { return !IsValid(); }
    static bool Initialized();
    /// For the connecting indicator: the lists are being read, or files installed.
    static bool IsInitialingVersion();
    static bool IsDownloading() { return SoundFiles::IsDownloading(); }
    static const SoundFileList& GlobalVersionList() { return SoundFiles::GlobalVersionList(); }
    static const SoundFileList& LocalVersionList() { return SoundFiles::LocalVersionList(); }
    static const SoundFileList& InternalSoundList() { return SoundFiles::InternalSoundList(); }
    /// Destroys the instance's scene object, if there is one.
    static void Destroy();

    // The lists, the installs and the cache, kept by `SoundFiles` and stopped with the instance.
    void LoadVersionData(string versionFilePath, Action<const SoundFileList&> onSuccess, Action<> onFailure) {
        SoundFiles::LoadVersionData(std::move(versionFilePath), std::move(onSuccess), std::move(onFailure));
    }
    static void DoDownloadVersionFile(string fileUrl, Action<const Bytes&> onSuccess, Action<> onFailure) {
        SoundFiles::DoDownloadVersionFile(std::move(fileUrl), std::move(onSuccess), std::move(onFailure));
    }
    static void LoadInternalSound(Action<> onSuccess, Action<> onFailure) {
        SoundFiles::LoadInternalSound(std::move(onSuccess), std::move(onFailure));
    }
    static void LoadGlobalVersion(Action<> onSuccess, Action<> onFailure) {
        SoundFiles::LoadGlobalVersion(std::move(onSuccess), std::move(onFailure));
    }
    static void LoadLocalVersion(Action<> onSuccess, Action<> onFailure) {
        SoundFiles::LoadLocalVersion(std::move(onSuccess), std::move(onFailure));
    }
    static void SetLocalVersionList(string_view versionData, Action<> onSuccess, Action<> onFailure) {
        SoundFiles::SetLocalVersionList(versionData, std::move(onSuccess), std::move(onFailure));
    }
    static void AddLocalVersionDatasWithInternalSoundList() {
        SoundFiles::AddLocalVersionDatasWithInternalSoundList();
    }
    static void UpdateLocalVersion(string_view fileName, Action<> onCompleted = {}) {
        SoundFiles::UpdateLocalVersion(fileName, std::move(onCompleted));
    }
    static void UpdateLocalVersion(const SoundFileList& list, Action<> onCompleted = {}) {
        SoundFiles::UpdateLocalVersion(list, std::move(onCompleted));
    }
    static void SaveLocalVersion(const MiddlewareVersionData* data, Action<> onCompleted = {}) {
        SoundFiles::SaveLocalVersion(data, std::move(onCompleted));
    }
    static void WriteSaveData(Action<> onCompleted = {}) {
        SoundFiles::WriteSaveData(std::move(onCompleted));
    }
    static bool IsCache(string_view fileName) { return SoundFiles::IsCache(fileName); }
    static bool IsDownloaded(string_view fileName) { return SoundFiles::IsDownloaded(fileName); }
    static bool IsDownloadedLatest(string_view fileName) { return SoundFiles::IsDownloadedLatest(fileName); }
    static bool IsInstalledOrLocalExists(string_view filePath, bool isLocalFile) {
        return SoundFiles::IsInstalledOrLocalExists(filePath, isLocalFile);
    }
    void PreInstall(const MiddlewareFilePathInfo& fileInfo, Action<> onCompleted, Action<> onError,
                    Action<float> onUpdate, float timeout) {
        SoundFiles::PreInstall(fileInfo, std::move(onCompleted), std::move(onError), std::move(onUpdate),
                               timeout);
    }
    static List<MiddlewareFilePathInfo> CreatePath(string_view fileName, SoundDirectoryType dirType) {
        return SoundFiles::CreatePath(fileName, dirType);
    }
    static void CleanCache(Action<> onCompleted = {}) { SoundFiles::CleanCache(std::move(onCompleted)); }
    static void RefreshTempDirectory() { SoundFiles::RefreshTempDirectory(); }

    static void SetupServerUrl() { SoundFiles::SetupServerUrl(); }
    static string ServerUrl() { return SoundFiles::ServerUrl(); }
    /// The folder that downloaded sound files are installed into, taken on first use and kept for the run.
    static string InstallUrl();
    /// "Sounds", below the built content, for the shipped files.
    static string GetInstallPath(bool isLocal) { return isLocal ? string(SOUND_FOLDER_NAME) : InstallUrl(); }

    /// For a scene that was started directly: calls back once sound is initialised, and runs `Init` if
    /// nobody has. Without an instance it only queues the callbacks.
    static void CallOrAdd(Action<> onSuccess, Action<> onError = {});
    /// The whole initialisation: the middleware, then the shipped, the server's and the device's list, then
    /// the shipped versions entered in the device's list. A failure opens the download error dialog.
    static void Init();
    /// For the title, after `SoundFiles::LoadInternalSound`: enough for the shipped sounds.
    static void InitMiddleware(Action<> onCompleted);
    /// For the title's start: reads the device's and the server's list. A failure also opens the download
    /// error dialog.
    static void InitVersion(Action<> onSuccess, Action<> onError = {});
    /// For the return to the title: destroys the instance, and with it every sound, fade and install.
    static void Clear();

    /// Creates the install folders and the players' sources once, takes the server's address, measures the
    /// latency and starts the web installer; `onEnded` comes with the measurement's end, saved. A measurement
    /// under way is joined.
    void MiddlewareInit(Action<> onEnded);

    /// Loads the bank unless it is loaded. False before the initialisation, and when the files are not on the
    /// device. Damaged ones are deleted, so that they are downloaded again.
    static bool SafeAddCueSheet(const string& cueSheetName, bool isLocalSound = false);
    /// Nothing for an empty name.
    static void RemoveCueSheet(string_view cueSheetName);
    static void RemoveCueSheets(const List<string>& cueSheetNames);
    /// Only once sound is initialised.
    static void SafeRemoveCueSheet(string_view cueSheetName);
    /// Registers the sheet under its name, with its bank or without one when that does not open; none for an
    /// empty name.
    Ptr<CueSheet> AddCueSheet(const string& sheetName, const string& acbFilePath, const string& awbFilePath);
    /// Opens a bank outside the registry, through `binder` when there is one; none for an empty path, or a
    /// bank that does not open. Without a binder a relative path is one below the shipped content.
    static Ptr<SoundBank> LoadAcbFile(const string& acbFile, const string& awbFile,
                                      const Ptr<SoundBinder>& binder = {});
    /// The registered sheet with its bank; empty for an empty name, or when the sheet is not loaded.
    static Ptr<CueSheet> GetCueSheet(string_view cueSheetName);
    /// Opens the bank of the sheet's files in the global list and reads the cue; the default record when the
    /// sheet is not listed, its bank does not open or it has no such cue.
    static CueInfo GetCueInfo(const string& cueSheetName, string_view cueName);

    /// False, leaving the source alone, when the cue sheet cannot be loaded. Else the source is given the cue
    /// and `PlaySoundCore` plays it.
    static bool PlaySound(const Ref<SoundSource>& source, const string& cueSheetName, const string& cueName,
                          const PlayOptions& options = {}, Action<Ptr<Playback>> onSuccess = {});
    /// Plays what the source names, stopping what it played first unless `EnableDuplicate`; `onSuccess` has
    /// the new playback.
    static void PlaySoundCore(const Ref<SoundSource>& source, const PlayOptions& options,
                              Action<Ptr<Playback>> onSuccess = {});
    /// `SoundFade` from the present volume to 0.
    static Action<> StopSound(const Ref<SoundSource>& source, float fadeTime, Action<> onEnded = {});
    /// Fades over `time` seconds of game time; the frame after the last step stops the source, unless it has
    /// been given another sound meanwhile, and `onEnded` follows once its status has left `Playing`. The
    /// result cuts the fade short: the target volume and the stop at once, `onEnded` on a later frame.
    /// Without an instance or a source it only calls back; without time it stops the source and calls back,
    /// inside the call.
    static Action<> SoundFade(const Ref<SoundSource>& source, float from, float to, float time,
                              Action<> onEnded = {});

    /// The volume of every cue of the category, 0 to 1; the caller holds it to that range.
    static void SetCategoryVolume(string_view categoryName, float volume);
    static float GetCategoryVolume(string_view categoryName);
    static void SetBusSendLevel(const Ref<SoundSource>& source, int busId, float level);
    static void SetBusSendLevelOffset(const Ref<SoundSource>& source, int busId, float levelOffset);
    /// The reverberation of a live's venue, by its name in the sound-effect table.
    static void AttachDspBusSetting(string_view settingName);
    static void DetachDspBusSetting();
    static void ChangeDspBusSetting(string_view settingName);

    /// The output latency of the instance, in milliseconds and in seconds; 0 without one.
    static u32 EstimatedLatency();
    static float EstimatedLatencySec() { return float(EstimatedLatency()) * 0.001f; }
    static bool DuringMeasurementOfLatency();

    /// The first of `list` that has been given no cue; empty when there is none.
    static Ref<SoundSource> GetUnuseSoundSource(const List<Ref<SoundSource>>& list);

    /// The mixer's own configuration is built in: the file is only remembered, and a missing one is a
    /// warning.
    void RegisterAcf(const string& acfFilePath);
    void UnregisterAcf();
    const string& AcfFilePath() const { return m_acfFilePath; }

    /// The sources of one player; none without an instance.
    static List<Ref<SoundSource>> Sources(SoundFileType kind);
    /// The first of them, once sound is initialised.
    static Ref<SoundSource> ReadySource(SoundFileType kind);

private:
    void OnCreate() override;
    /// The instance's downloads and installs end with it.
    void OnDestroy() override;
    /// `numberOfCreate` children of a child "<baseName>Sources" of `root`, each with a source.
    static List<Ref<SoundSource>> CreateSources(const Ref<SceneNode>& root, string_view baseName,
                                                int numberOfCreate);
    /// Reads the estimate once a frame from now until it answers; an error takes the saved latency.
    void MeasurementEdtimateSoundLatency(Action<u32> onEnded);
    Routine MeasureLatency(Action<u32> onEnded);

    /// The parent of the sources; this component's object when the layout names none.
    OptionalRef<SceneObject> m_middlewareRoot;
    bool m_initializeOnCreate = true;
    bool m_isProssesing = false;
    u32 m_estimatedLatency = 0; ///< Milliseconds.
    bool m_isStartUp = false;
    /// Callers of `MiddlewareInit` that came while a measurement was under way: served by its end.
    List<Action<>> m_onMeasured;
    std::map<SoundFileType, List<Ref<SoundSource>>> m_sources;
    string m_acfFilePath;
    KELM_FIELDS(m_middlewareRoot, m_initializeOnCreate)
};

} // namespace kelm
