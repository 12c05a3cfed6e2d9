#pragma once

#include "base/action.h"
#include "content/content_lists.h"

namespace kelm {

using SoundFileList = List<MiddlewareVersionData>;

/// Which sound files exist, where they are, and whether the device has them.
///
/// A cue sheet is the ".acb" file of its name, and the ".awb" if there is one. While the content address is
/// relative, as it is offline, every listed file counts as installed and is read from the built content.
namespace SoundFiles {

/// The sound folder of the content server, from the address that the game server gives at the start.
string ServerUrl();

/// The server's list followed by the shipped one; the first record of a name wins.
const SoundFileList& GlobalVersionList();
/// What the device has, with the versions that it has. Kept among the saved settings.
const SoundFileList& LocalVersionList();
const SoundFileList& InternalSoundList();

/// Each of these reads one list. An empty list is a failure; a record that would lead out of its folder is
/// dropped.
void LoadInternalSound(Action<> onSuccess, Action<> onFailure);
void LoadGlobalVersion(Action<> onSuccess, Action<> onFailure);
void LoadLocalVersion(Action<> onSuccess, Action<> onFailure);
/// Enters the records in the device's list, and saves it.
void UpdateLocalVersion(const SoundFileList& records);

/// Null when there is none.
const MiddlewareVersionData* FindAtFileName(const SoundFileList& list, string_view fileName);
/// The global records of a cue sheet. An extension on `name` is ignored.
SoundFileList FilesOf(string_view name);
string GetFileFullPath(const MiddlewareVersionData& record);

/// The file is on the device, at exactly the listed version.
bool IsCache(string_view fileName);
/// The cue sheet's files are on the device, at any version.
bool IsDownloaded(string_view cueSheetName);
bool IsDownloadedLatest(string_view cueSheetName);

/// Downloads one file and enters it in the device's list. What is no bank, or stalls, leaves the device as it
/// was.
void PreInstall(const MiddlewareVersionData& record, Action<> onCompleted, Action<> onError,
                Action<float> onUpdate = {});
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
/// Ends all downloads without a callback, and forgets the global and the device's list.
void Clear();

/// "007  012  NAME.acb" for the record at index 7 of version 12, one line a record: for the debug panel.
List<string> SelectSimpleString(const SoundFileList& list);

/// A switch of the debug panel: every install fails while it is set.
inline bool IsInvalidDownloadPath = false;

} // namespace SoundFiles

namespace SoundDirectoryTypeExt {
/// The install folder, or the folder of that kind below it.
string GetFolderFullPath(SoundDirectoryType type);
/// Empties the folder, and leaves it there.
void Refresh(SoundDirectoryType type);
} // namespace SoundDirectoryTypeExt

namespace MiddlewareVersionDataExt {
/// The device has the file at the listed version.
inline bool IsCache(const MiddlewareVersionData& record) {
    return SoundFiles::IsCache(record.FileName);
}
inline bool IsNotCache(const MiddlewareVersionData& record) {
    return !IsCache(record);
}
} // namespace MiddlewareVersionDataExt
} // namespace kelm
