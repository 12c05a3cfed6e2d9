#pragma once

#include "base/action.h"
#include "content/content_lists.h"
#include "content/downloads/file_download.h"

namespace kelm {

using SoundFileList = List<MiddlewareVersionData>;

/// One file to install: where it comes from, at which version, and where it goes.
struct MiddlewareFilePathInfo {
    /// `dirPath` is the file's folder on the server; the device keeps it in the folder of `type`.
    MiddlewareFilePathInfo(string name, string_view dirPath, int version, SoundDirectoryType type);
    MiddlewareFilePathInfo(string name, int version, SoundDirectoryType type)
        : MiddlewareFilePathInfo(std::move(name), "", version, type) {}

    bool IsExist() const;
    bool IsNotExist() const { return !IsExist(); }
    /// Deletes the installed file, if there is one.
    void Delete() const;
    /// The name without its folder and its last extension.
    static string ConvertToWithoutExtension(string_view path);

    bool operator==(const MiddlewareFilePathInfo&) const = default;

    SoundDirectoryType m_dirType;
    string FileName;
    int Version;
    string DownloadPath; ///< With "?ver=" and the version.
    string StoragePath;
};

/// Which sound files exist, where they are, and whether the device has them.
///
/// A cue sheet is the ".acb" file of its name, and the ".awb" if there is one. A served file is played only
/// from its place on the device, once installed.
namespace SoundFiles {

/// Takes the sound folder of the content server from the configured content address, as it stands now.
void SetupServerUrl();
/// The sound folder of the content server as `SetupServerUrl` last took it; taken first when it is blank.
string ServerUrl();

/// The server's list followed by the shipped one; the first record of a name wins.
const SoundFileList& GlobalVersionList();
/// What the device has, with the versions that it has. Kept among the saved settings.
const SoundFileList& LocalVersionList();
const SoundFileList& InternalSoundList();

/// Downloads one packed list file and decodes it; an empty list is a failure.
void LoadVersionData(string versionFilePath, Action<const SoundFileList&> onSuccess, Action<> onFailure);
/// Downloads one list file a frame after the call, within 15 s of unscaled time in all; an error or the end
/// of the time is a failure.
void DoDownloadVersionFile(string fileUrl, Action<const Bytes&> onSuccess, Action<> onFailure);
/// Each of these reads one list. An empty list is a failure; a record that would lead out of its folder is
/// dropped.
void LoadInternalSound(Action<> onSuccess, Action<> onFailure);
void LoadGlobalVersion(Action<> onSuccess, Action<> onFailure);
void LoadLocalVersion(Action<> onSuccess, Action<> onFailure);
/// Reads the device's list from its saved text; an empty text gives the shipped records. A text that is no
/// list is a failure, and leaves the list as it was.
void SetLocalVersionList(string_view versionData, Action<> onSuccess, Action<> onFailure);
/// Adds each shipped record whose file the device's list lacks.
void AddLocalVersionDatasWithInternalSoundList();
/// Enters the global record of that file in the device's list, and saves it; nothing for a file the global
/// list lacks.
void UpdateLocalVersion(string_view fileName, Action<> onCompleted = {});
/// `SaveLocalVersion` of each record, one after another.
void UpdateLocalVersion(const SoundFileList& records, Action<> onCompleted = {});
/// Puts the record last in the device's list, in place of the one of its file, and saves the list. A null
/// record only calls back.
void SaveLocalVersion(const MiddlewareVersionData* data, Action<> onCompleted = {});
/// Saves the whole device's list.
void WriteSaveData(Action<> onCompleted = {});

/// The global records of a cue sheet. An extension on `name` is ignored.
SoundFileList FilesOf(string_view name);
string GetFileFullPath(const MiddlewareVersionData& record);

/// The file is on the device, at exactly the listed version.
bool IsCache(string_view fileName);
/// The cue sheet's files are on the device, at any version.
bool IsDownloaded(string_view cueSheetName);
bool IsDownloadedLatest(string_view cueSheetName);

/// A shipped file is there by definition; any other where a file exists.
bool IsInstalledOrLocalExists(string_view filePath, bool isLocalFile);
/// Each global record of the name, an extension on it ignored, as a file to install, in its own folder.
/// `dirType` is not consulted.
List<MiddlewareFilePathInfo> CreatePath(string_view fileName, SoundDirectoryType dirType);

/// Downloads one file into its storage path, as it comes, and then enters the global record of its name in
/// the device's list. An error, or a stall of `timeout` seconds, leaves the device's list as it was.
void PreInstall(const MiddlewareFilePathInfo& fileInfo, Action<> onCompleted, Action<> onError,
                Action<float> onUpdate = {}, float timeout = DOWNLOAD_STALL_SECONDS);
/// Starts the web installer: from now on at most `numberOfInstallers` installs make their requests at once,
/// the others waiting their turn, and a transfer that stands still for `inactiveTimeoutSeconds` fails.
/// Before, and after `FinalizeInstaller`, installs are neither bounded nor timed out by it.
void InitializeInstaller(unsigned numberOfInstallers, unsigned inactiveTimeoutSeconds);
bool IsInstallerInitialized();
void FinalizeInstaller();
/// The files being installed.
const List<MiddlewareFilePathInfo>& InstallList();
/// For the connecting indicator.
bool IsDownloading();

/// Deletes the installed files of a cue sheet.
void Delete(string_view cueSheetName);
/// Empties one install folder.
void Refresh(SoundDirectoryType folder);
/// Empties the two temporary folders. Called at the title.
void RefreshTempDirectory();
/// Deletes every installed file. The global list stays empty until `LoadGlobalVersion`.
void CleanCache(Action<> onCompleted = {});
/// Ends all downloads and installs without a callback.
void StopDownloads();
/// Ends all downloads without a callback, and forgets the global and the device's list.
void Clear();

} // namespace SoundFiles

namespace SoundDirectoryTypeExt {
/// The install folder, or the folder of that kind below it.
string GetFolderFullPath(SoundDirectoryType type);
/// Empties the folder, and leaves it there.
void Refresh(SoundDirectoryType type);
} // namespace SoundDirectoryTypeExt

namespace MiddlewareVersionDataExt {
/// The first record of exactly that file name; null when there is none.
const MiddlewareVersionData* FindAtFileName(const SoundFileList& list, string_view fileName);
/// "007  012  NAME.acb" for the record at index 7 of version 12, one line a record: for the debug panel.
List<string> SelectSimpleString(const SoundFileList& list);
/// Every record of the name, in list order; folders and last extensions are ignored on both sides.
SoundFileList FindAtFileNameWithoutExtention(const SoundFileList& list, string_view fileName);
MiddlewareFilePathInfo ToFilePathInfo(const MiddlewareVersionData& record);
/// The device has the file at the listed version.
inline bool IsCache(const MiddlewareVersionData& record) {
    return SoundFiles::IsCache(record.FileName);
}
inline bool IsNotCache(const MiddlewareVersionData& record) {
    return !IsCache(record);
}
} // namespace MiddlewareVersionDataExt
} // namespace kelm
