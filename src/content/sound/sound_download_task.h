#pragma once

#include "content/downloads/download_processes.h"
#include "content/sound/voice_handle.h"
#include "core/enums/local_system_text_id.h"

namespace kelm {

/// Makes sure that a cue sheet is on the device. A failed download opens the download error dialog, and
/// nothing is called back. The task may be a temporary.
class SoundDownloadTask {
public:
    enum class ERROR_CODE {
        SOUND_MANAGER_INITIALIZATION_FAILURE,
        SOUND_MANAGER_NOT_READY,
        FILE_NAME_INVALID,
        FILE_NAME_NOT_FOUND,
    };

    void Play(const string& cueSheetName, Action<> onCompleted = {}) const;
    /// An unlisted name opens the sound-not-found dialog; without `onError`, so does an empty name or sound
    /// that is not ready.
    void Play(const string& cueSheetName, bool isWaitForManagerReady, bool isAllowOldVersion,
              Action<ERROR_CODE> onError, Action<> onCompleted) const;

    /// The error dialog titled for a download, with the text `textId`; its button goes back to the title.
    static void OpenErrorDialog(LOCAL_SYSTEM_TEXT_ID textId);
    /// The dialog for a cue sheet that the server does not list.
    static void OpenDownloadErrorDialog() { OpenErrorDialog(LOCAL_SYSTEM_TEXT_ID::ERROR_SOUND_NOT_FOUND); }

    /// Installs whatever `files` the device lacks, one after another.
    void InstallMissing(const SoundFileList& files, Action<> onCompleted) const;

    Action<IProcess&> OnUpdateDLProcess;
};

/// Fetches a sheet of voices, if the device lacks it. An unlisted one completes at once.
namespace VoiceDownloader {
void Download(const string& cueSheetName, Action<> onCompleted);
void Download(VoiceFileType voiceType, u32 id, Action<> onCompleted);
bool IsDownloaded(const string& cueSheetName);
bool IsDownloaded(VoiceFileType voiceType, u32 id);
} // namespace VoiceDownloader

/// Installs every sound file that is kept for good.
namespace SoundBulkDounloadTask {
void Play(Action<> onCompleted, Action<IProcess&> onUpdate = {});
} // namespace SoundBulkDounloadTask

} // namespace kelm
