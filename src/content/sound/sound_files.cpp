/*
 * Decides which sound files exist, which of them the device holds, and fetches the rest. Three
 * lists in file-level variables carry the state: shipped records, global records (the server's,
 * then the shipped ones) and the device's own, which is saved on each change. The shipped list has
 * to be loaded first, because loading the global list appends it and an unsaved device list is
 * filled from it. An install writes the file, then copies its global record into the device's
 * list, so the global list has to be loaded before installs can be recorded. All transfers start
 * through one helper, so that they can be stopped together.
 */
#include "content/sound/sound_files.h"

#include "base/files.h"
#include "base/log.h"
#include "content/downloads/file_download.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/format.h"
#include "core/json.h"
#include "core/packer.h"
#include "core/scene/resources_utils.h"
#include "core/sequence.h"
#include "core/settings/config_manager.h"
#include "core/settings/save_data_manager.h"
#include "core/strings.h"
#include "platform/audio/sound_bank.h"
#include "platform/net/fetch.h"
#include "platform/scene/time.h"

#include <algorithm>

namespace kelm::SoundFiles {
namespace {

using MiddlewareVersionDataExt::FindAtFileName;

namespace fs = std::filesystem;

constexpr SaveDataType SAVE_SLOT = SaveDataType::MIDDLEWARE_SOUND_VERSION;
constexpr float LIST_TIMEOUT_SECONDS = 15;

SoundFileList g_internal, g_global, g_local;
string g_serverUrl;
// Every transfer started here, lists and installs alike; `StopDownloads` works from these ids.
List<RoutineId> g_downloads;
// An install stays here from its request until after its callback has returned, also while it
// waits for a free slot.
List<MiddlewareFilePathInfo> g_installList;

/// The web installer that installs run through once it is initialised.
struct Installer {
    bool IsInitialized = false;
    unsigned NumberOfInstallers = 0;
    float InactiveTimeoutSeconds = 0;
    /// Installs that have made their request; the others wait for one of these to end.
    unsigned Running = 0;

    // With 2 installers and 2 running, a third install has to wait. Without an initialised
    // installer the count is not consulted.
    bool HasFreeInstaller() const { return !IsInitialized || Running < NumberOfInstallers; }
};
Installer g_installer;

fs::path InstallFolder(SoundDirectoryType type) {
    return fs::path(SoundDirectoryTypeExt::GetFolderFullPath(type));
}

string StoragePath(const MiddlewareVersionData& record) {
    return JoinAddress(SoundDirectoryTypeExt::GetFolderFullPath(SoundDirectoryType::NONE),
                       record.StoragePath());
}

SoundFileList FilesOf(const SoundFileList& list, string_view name) {
    return MiddlewareVersionDataExt::FindAtFileNameWithoutExtention(list, name);
}

// Throws on text that cannot be read, so callers run it inside `Guarded`. The result may be empty
// even if the text had records, because unfit ones are dropped.
SoundFileList ParseList(string_view json) {
    SoundFileList list = JsonManager::FromJson<JsonMiddlewareVersionTable>(json).Table;
    std::erase_if(list, [](const MiddlewareVersionData& record) {
        // File names are later joined to install folders, then written and deleted there, so a
        // name may hold no folder part: "a/x.acb" is dropped, while "x.acb" with the folder "a" in
        // `DirPath` can stay.
        const bool isPlainName = IsSafeRelativePath(record.FileName) && record.FileName != "." &&
                                 record.FileName.find('/') == string::npos;
        const bool isSafe = isPlainName && (record.DirPath.empty() || IsSafeRelativePath(record.DirPath));
        if (!isSafe)
            Log::Warning("Dropping the sound file \"{}\" in \"{}\"", record.FileName, record.DirPath);
        return !isSafe;
    });
    return list;
}

void Start(Routine download) {
    // Ids of ended routines are dropped at each start, which keeps the list from growing over a
    // long session.
    std::erase_if(g_downloads, [](RoutineId id) { return !Routines::IsRunning(id); });
    g_downloads.push_back(Routines::Start(std::move(download)));
}

/// Waits, its progress 0 and its stall time running, until the installer has a free slot, then downloads.
Routine AwaitInstaller(FileDownload download) {
    StallClock clock(false);
    do {
        download.OnProgress(0);
        // Progress stays 0 while waiting, so the clock counts the whole wait as a stall, and the
        // install fails once that reaches its own time-out.
        if (clock.Step(0, Time::UnscaledDeltaTime()) >= download.Timeout) {
            Log::Warning("{}: no installer came free in time", download.Address);
            download.OnEnded(false);
            co_return;
        }
        co_await Wait::NextFrame();
    } while (!g_installer.HasFreeInstaller());
    // Nothing suspends between the loop's test and this line. Several installs resumed in one
    // frame therefore see each other's count and cannot take the same slot.
    ++g_installer.Running;
    co_await Download(std::move(download));
}

/// `LoadVersionData`, with what to do with the list before `onSuccess`.
void LoadList(string address, Action<const SoundFileList&> take, Action<> onSuccess, Action<> onFailure) {
    LoadVersionData(
        std::move(address),
        [take, onSuccess](const SoundFileList& list) {
            // The list is stored before the callback runs, so `onSuccess` can already look records
            // up.
            take(list);
            onSuccess();
        },
        onFailure);
}

} // namespace

void LoadVersionData(string versionFilePath, Action<const SoundFileList&> onSuccess, Action<> onFailure) {
    // The parameter is moved into the download below, while `decode` still needs the address for
    // its log line.
    const string address = versionFilePath;
    const auto decode = [address, onSuccess, onFailure](const Bytes& packed) {
        SoundFileList list;
        const bool isRead = Guarded(
            address,
            [&] {
                list = ParseList(Packer::UnpackText(packed));
                // Throwing inside `Guarded` sends an empty list down the same path as unreadable
                // data: a warning and `onFailure`.
                if (list.empty()) Throw(ErrorKind::InvalidData, "the list is empty");
            },
            LogLevel::Warning);
        // Called outside `Guarded`, so that an exception from a callback is not mistaken for a bad
        // list.
        isRead ? onSuccess(list) : onFailure();
    };
    DoDownloadVersionFile(std::move(versionFilePath), decode, std::move(onFailure));
}

void DoDownloadVersionFile(string fileUrl, Action<const Bytes&> onSuccess, Action<> onFailure) {
    // `Accept` gets the bytes and `OnEnded` reports the result later, after this function has
    // returned, so the two callbacks share the buffer.
    const auto body = New<Bytes>();
    Start(Download({.Address = std::move(fileUrl),
                    .Timeout = LIST_TIMEOUT_SECONDS,
                    .IsTotalTime = true,
                    .IsBudget = true,
                    .IsRequestedLater = true,
                    .Accept = [body](const Bytes& received) { *body = received; },
                    .OnEnded = [=](bool isLoaded) { isLoaded ? onSuccess(*body) : onFailure(); }}));
}

void SetupServerUrl() {
    g_serverUrl = JoinAddress(ConfigManager::AssetBundleURL(), SoundConst::FOLDER_NAME);
    std::ranges::replace(g_serverUrl, '\\', '/');
}

string ServerUrl() {
    // The address is kept after the first use; a changed configuration shows only after another
    // `SetupServerUrl`.
    if (IsNullOrWhiteSpace(g_serverUrl)) SetupServerUrl();
    return g_serverUrl;
}

const SoundFileList& GlobalVersionList() {
    return g_global;
}

const SoundFileList& LocalVersionList() {
    return g_local;
}

const SoundFileList& InternalSoundList() {
    return g_internal;
}

void LoadInternalSound(Action<> onSuccess, Action<> onFailure) {
    // The shipped list also serves as the global one, so shipped sounds can be found before the
    // server's list arrives. Calling this after `LoadGlobalVersion` would drop the server's
    // records.
    const auto take = [](const SoundFileList& list) { g_global = g_internal = list; };
    LoadList(JoinAddress(SoundConst::FOLDER_NAME, SoundConst::LOCAL_VERSION_FILE_NAME), take, onSuccess,
             onFailure);
}

void LoadGlobalVersion(Action<> onSuccess, Action<> onFailure) {
    const auto take = [](const SoundFileList& list) {
        g_global = list;
        // Shipped records go last because lookups by file name take the first match: with A at
        // version 3 on the server and version 1 shipped, version 3 is found.
        g_global.insert(g_global.end(), g_internal.begin(), g_internal.end());
    };
    LoadList(WithTimeStamp(JoinAddress(ServerUrl(), SoundConst::VERSION_FILE_NAME)), take, onSuccess,
             onFailure);
}

void LoadLocalVersion(Action<> onSuccess, Action<> onFailure) {
    SetLocalVersionList(SaveDataManager::Load(SAVE_SLOT), std::move(onSuccess), std::move(onFailure));
}

void SetLocalVersionList(string_view versionData, Action<> onSuccess, Action<> onFailure) {
    if (versionData.empty()) {
        AddLocalVersionDatasWithInternalSoundList();
        return onSuccess();
    }
    // The assignment happens only once parsing has succeeded, which is why a failure leaves the
    // old list in place. Unlike a downloaded list, one without records is accepted here.
    const auto read = [&] { g_local = ParseList(versionData); };
    Guarded("the device's sound list", read, LogLevel::Warning) ? onSuccess() : onFailure();
}

void AddLocalVersionDatasWithInternalSoundList() {
    // A record the device already has is kept, whatever its version.
    for (const MiddlewareVersionData& record : g_internal)
        if (!FindAtFileName(g_local, record.FileName)) g_local.push_back(record);
}

void UpdateLocalVersion(string_view fileName, Action<> onCompleted) {
    SaveLocalVersion(FindAtFileName(g_global, fileName), std::move(onCompleted));
}

// Saves the whole list once per record. `records` must not be the device's list itself, since each
// step erases from and appends to that list while the loop runs over `records`.
void UpdateLocalVersion(const SoundFileList& records, Action<> onCompleted) {
    for (const MiddlewareVersionData& record : records) SaveLocalVersion(&record);
    onCompleted();
}

void SaveLocalVersion(const MiddlewareVersionData* data, Action<> onCompleted) {
    if (!data) return onCompleted();
    const MiddlewareVersionData copy = *data; // `data` may be a record of the list itself.
    // Erasing before appending keeps an update from adding a second record of the name: [A 1, B 1]
    // with A 2 saved becomes [B 1, A 2].
    if (const auto old = std::ranges::find(g_local, copy.FileName, &MiddlewareVersionData::FileName);
        old != g_local.end())
        g_local.erase(old);
    g_local.push_back(copy);
    WriteSaveData(std::move(onCompleted));
}

void WriteSaveData(Action<> onCompleted) {
    SaveDataManager::Save(SAVE_SLOT, JsonManager::ToJson(JsonMiddlewareVersionTable{g_local}));
    onCompleted();
}

SoundFileList FilesOf(string_view name) {
    return FilesOf(g_global, name);
}

string GetFileFullPath(const MiddlewareVersionData& record) {
    // Shipped files are addressed by their own `DirPath` in the sound folder; installed ones by
    // the folder of their install type, where `DirPath` plays no part.
    if (record.DownloadType() == SoundDownloadType::LOCAL)
        return JoinAddress(SoundConst::FOLDER_NAME, record.FilePath());
    return StoragePath(record);
}

bool IsCache(string_view fileName) {
    const MiddlewareVersionData* listed = FindAtFileName(g_global, fileName);
    const MiddlewareVersionData* held = FindAtFileName(g_local, fileName);
    if (!listed || !held) return false;
    // A shipped file needs only its two records, with no look at version or disk. Any other must
    // match exactly: listed at 12, a held 11 or 13 both count as missing, as does a matching
    // record whose file has gone.
    return listed->DownloadType() == SoundDownloadType::LOCAL ||
           (held->Version == listed->Version && FileExists(GetFileFullPath(*listed)));
}

bool IsDownloaded(string_view cueSheetName) {
    // Asks the device's list, not the global one, so the answer does not depend on the server's
    // list being loaded.
    const SoundFileList held = FilesOf(g_local, cueSheetName);
    const auto exists = [](const MiddlewareVersionData& record) {
        return record.DownloadType() == SoundDownloadType::LOCAL || FileExists(GetFileFullPath(record));
    };
    return !held.empty() && std::ranges::all_of(held, exists);
}

bool IsDownloadedLatest(string_view cueSheetName) {
    const SoundFileList listed = FilesOf(cueSheetName);
    // `all_of` is true for an empty list, hence the separate test for an unknown name. Records are
    // checked by file name, so a shipped duplicate is judged by the server's record that precedes
    // it.
    return !listed.empty() && std::ranges::all_of(listed, IsCache, &MiddlewareVersionData::FileName);
}

bool IsInstalledOrLocalExists(string_view filePath, bool isLocalFile) {
    return isLocalFile || FileExists(string(filePath));
}

List<MiddlewareFilePathInfo> CreatePath(string_view fileName, SoundDirectoryType /*dirType*/) {
    List<MiddlewareFilePathInfo> files;
    for (const MiddlewareVersionData& record : FilesOf(g_global, fileName))
        files.push_back(MiddlewareVersionDataExt::ToFilePathInfo(record));
    return files;
}

void PreInstall(const MiddlewareFilePathInfo& fileInfo, Action<> onCompleted, Action<> onError,
                Action<float> onUpdate, float timeout) {
    // The file is written before its record is entered, so the device's list does not claim a
    // version whose file is still to come. The version entered is the one in the global list when
    // the download ends, not `fileInfo.Version`.
    const auto accept = [fileInfo](const Bytes& file) {
        WriteFileAtomically(fileInfo.StoragePath, file);
        UpdateLocalVersion(fileInfo.FileName);
    };
    // The entry is looked up only after the callback, which may itself start or stop installs and
    // so change the list. During the callback `IsDownloading` still counts this file.
    const auto onEnded = [=](bool isInstalled) {
        isInstalled ? onCompleted() : onError();
        if (const auto found = std::ranges::find(g_installList, fileInfo); found != g_installList.end())
            g_installList.erase(found);
    };
    g_installList.push_back(fileInfo);
    // The installer gives up on a transfer that stands still for its own time-out too.
    const float stallSeconds =
        g_installer.IsInitialized ? std::min(timeout, g_installer.InactiveTimeoutSeconds) : timeout;
    // The shorter limit wins: a `timeout` of 30 with an installer limit of 10 gives 10 seconds. It
    // is fixed here and does not follow a later change of the installer.
    FileDownload install{.Address = fileInfo.DownloadPath,
                         .Timeout = stallSeconds,
                         .Accept = accept,
                         .OnProgress = onUpdate,
                         .OnEnded = [onEnded, isCounted = g_installer.IsInitialized](bool isInstalled) {
                             // `isCounted` is the installer's state when the install was
                             // requested. The test for 0 matters because `FinalizeInstaller` and a
                             // new initialisation reset the count while installs may still run,
                             // and an unsigned count would wrap.
                             if (isCounted && g_installer.Running > 0) --g_installer.Running;
                             onEnded(isInstalled);
                         }};
    if (!g_installer.HasFreeInstaller()) return Start(AwaitInstaller(std::move(install)));
    if (g_installer.IsInitialized) ++g_installer.Running;
    Start(Download(std::move(install)));
}

void InitializeInstaller(unsigned numberOfInstallers, unsigned inactiveTimeoutSeconds) {
    // Replaces the whole state, so the running count starts again from 0. With 0 installers no
    // slot ever comes free, and installs wait until they time out.
    g_installer = {.IsInitialized = true,
                   .NumberOfInstallers = numberOfInstallers,
                   .InactiveTimeoutSeconds = float(inactiveTimeoutSeconds)};
}

bool IsInstallerInitialized() {
    return g_installer.IsInitialized;
}

void FinalizeInstaller() {
    // Waiting installs find a free slot at their next check and go ahead, as the limit no longer
    // applies.
    g_installer = {};
}

bool IsDownloading() {
    return !g_installList.empty();
}

const List<MiddlewareFilePathInfo>& InstallList() {
    return g_installList;
}

// Finds the files through the global list, so nothing is deleted while that is empty. The device's
// records stay; the existence checks notice that the files have gone.
void Delete(string_view cueSheetName) {
    std::error_code ignored;
    // `StoragePath` points into the install folder even for a shipped record, so the shipped file
    // is not touched. A missing file is no error.
    for (const MiddlewareVersionData& record : FilesOf(cueSheetName))
        fs::remove(StoragePath(record), ignored);
}

void Refresh(SoundDirectoryType folder) {
    const fs::path path = InstallFolder(folder);
    // Removes the folder with everything below it and throws if that fails; the folder is then
    // made again for later installs.
    fs::remove_all(path);
    DirectoryUtils::SafeCreateDirectory(path.string());
}

void RefreshTempDirectory() {
    Refresh(SoundDirectoryType::TEMP);
    Refresh(SoundDirectoryType::ADV_SCENARIO_VOICE);
}

void CleanCache(Action<> onCompleted) {
    g_global.clear();
    g_local.clear();
    // The shipped list survives the clean-up, so the device's list can be refilled from it at
    // once.
    AddLocalVersionDatasWithInternalSoundList();
    SaveDataManager::Save(SAVE_SLOT, "");
    // The root goes first: removing it takes the folders below it along, and the next call creates
    // the temporary ones again.
    Refresh(SoundDirectoryType::NONE);
    RefreshTempDirectory();
    onCompleted();
}

void StopDownloads() {
    // The ids are moved out first, so the loop runs over its own list. Stopped routines do not
    // reach `OnEnded`, which is why the install list and the running count are reset by hand
    // below.
    for (const RoutineId id : std::exchange(g_downloads, {})) Routines::Stop(id);
    g_installList.clear();
    g_installer.Running = 0;
}

void Clear() {
    // Stopping comes first, so that no install can finish and enter a record in the lists being
    // emptied. The shipped list is kept.
    StopDownloads();
    g_global.clear();
    g_local.clear();
}

} // namespace kelm::SoundFiles

namespace kelm {

string SoundDirectoryTypeExt::GetFolderFullPath(SoundDirectoryType type) {
    const string root = MiddlewareSoundManager::InstallUrl();
    const string_view folder = GetFolderPath(type);
    // Joining an empty folder to a path would leave a separator at its end, so the root is
    // returned as it is.
    return folder.empty() ? root : (std::filesystem::path(root) / folder).string();
}

void SoundDirectoryTypeExt::Refresh(SoundDirectoryType type) {
    SoundFiles::Refresh(type);
}

MiddlewareFilePathInfo::MiddlewareFilePathInfo(string name, string_view dirPath, int version,
                                               SoundDirectoryType type)
    : m_dirType(type), FileName(std::move(name)), Version(version) {
    const auto slashed = [](string path) {
        std::ranges::replace(path, '\\', '/');
        return path;
    };
    // Uses the member `FileName`, as `name` has been moved from. For "A.acb" in "x" at version 12
    // the address ends in "x/A.acb?ver=12", so each version has its own address.
    DownloadPath = fmt::format(
        "{}?ver={}", slashed(JoinAddress(SoundFiles::ServerUrl(), JoinAddress(dirPath, FileName))), version);
    // `dirPath` is left out here: two files of one name and type share a place on the device, even
    // from different server folders.
    StoragePath = slashed(JoinAddress(SoundDirectoryTypeExt::GetFolderFullPath(SoundDirectoryType::NONE),
                                      JoinAddress(SoundDirectoryTypeExt::GetFolderPath(type), FileName)));
}

bool MiddlewareFilePathInfo::IsExist() const {
    return FileExists(StoragePath);
}

void MiddlewareFilePathInfo::Delete() const {
    std::error_code ignored;
    std::filesystem::remove(StoragePath, ignored);
}

string MiddlewareFilePathInfo::ConvertToWithoutExtension(string_view path) {
    // Without a separator `find_last_of` gives `npos`, and adding 1 wraps to 0, which keeps the
    // whole text. "voice/A.b.acb" becomes "A.b"; a name without a dot stays whole.
    path = path.substr(path.find_last_of("/\\") + 1);
    return string(path.substr(0, path.rfind('.')));
}

string MiddlewareVersionData::FilePath() const {
    return JoinAddress(DirPath, FileName);
}

string MiddlewareVersionData::StoragePath() const {
    return JoinAddress(SoundDirectoryTypeExt::GetFolderPath(InstallType()), FileName);
}

// The pointer leads into `list` and is good only until that list changes.
const MiddlewareVersionData* MiddlewareVersionDataExt::FindAtFileName(const SoundFileList& list,
                                                                      string_view fileName) {
    const auto found = std::ranges::find(list, fileName, &MiddlewareVersionData::FileName);
    return found == list.end() ? nullptr : &*found;
}

List<string> MiddlewareVersionDataExt::SelectSimpleString(const SoundFileList& list) {
    List<string> lines;
    for (size_t i = 0; i < list.size(); ++i)
        lines.push_back(
            fmt::format("{}  {}  {}", ZeroFill(int(i), 3), ZeroFill(list[i].Version, 3), list[i].FileName));
    return lines;
}

SoundFileList MiddlewareVersionDataExt::FindAtFileNameWithoutExtention(const SoundFileList& list,
                                                                       string_view fileName) {
    // Reducing both sides to the stem is what brings "X.acb" and "X.awb" together as one cue
    // sheet. The result holds copies, so it outlasts changes to the list.
    const string stem = MiddlewareFilePathInfo::ConvertToWithoutExtension(fileName);
    return FindAll(list, [&](const MiddlewareVersionData& record) {
        return MiddlewareFilePathInfo::ConvertToWithoutExtension(record.FileName) == stem;
    });
}

MiddlewareFilePathInfo MiddlewareVersionDataExt::ToFilePathInfo(const MiddlewareVersionData& record) {
    return {record.FileName, record.DirPath, record.Version, record.InstallType()};
}

} // namespace kelm
