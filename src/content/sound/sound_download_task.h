#pragma once

#include "base/enum.h"
#include "content/downloads/download_processes.h"
#include "content/sound/voice_handle.h"
#include "core/enums/local_system_text_id.h"
#include "core/task.h"

#include <memory>

namespace kelm {

/// Makes sure that a cue sheet is on the device. A failed download opens the download error dialog, and
/// nothing is called back. The task may be a temporary.
///
/// Its steps are built on the first `Play` and played again by later ones. Each `Play` sets the name, the
/// flags and the error callback anew and keeps the progress receiver; a `Play` while a run is under way
/// starts a second run beside it, and both read the latest settings.
class SoundDownloadTask {
public:
    KELM_NESTED_ENUM(ERROR_CODE, SOUND_MANAGER_INITIALIZATION_FAILURE, SOUND_MANAGER_NOT_READY,
                     FILE_NAME_INVALID, FILE_NAME_NOT_FOUND);

    void Play(const string& fileName, Action<> onCompleted = {});
    /// A failure stops the run and goes to `onError`; an unlisted name also opens the sound-not-found dialog.
    void Play(const string& fileName, bool isWaitForManagerReady, bool isAllowOldVersion,
              Action<ERROR_CODE> onError, Action<> onCompleted);

    /// Receives the progress of the file being installed, in this run and later ones.
    void OnUpdateDLProcess(Action<IProcess&> onUpdate) { m_state->m_onUpdateDLProcess = std::move(onUpdate); }

    /// The error dialog titled for a download, with the text `textId`; its button goes back to the title.
    static void OpenErrorDialog(LOCAL_SYSTEM_TEXT_ID textId);
    /// The dialog for a cue sheet that the server does not list.
    static void OpenDownloadErrorDialog() { OpenErrorDialog(LOCAL_SYSTEM_TEXT_ID::ERROR_SOUND_NOT_FOUND); }

    /// Installs each of `files` in turn, also one that is current already, and then calls `onCompleted`.
    /// A failed file opens the download error dialog and stops the run.
    static void Install(const SoundFileList& files, Action<IProcess&> onUpdate, Action<> onCompleted);

    /// What the steps read. They share it, so that a run goes on when the task object itself has gone.
    struct State {
        string m_fileName;
        bool m_isDownloaded = false;
        bool m_isWaitForManagerReady = false;
        bool m_isAllowOldVersion = false;
        Action<IProcess&> m_onUpdateDLProcess;
        Action<ERROR_CODE> m_onError;

        /// Logs `code`, hands it to `m_onError`, and opens the dialog for an unlisted name.
        void Fail(ERROR_CODE code) const;
    };

private:
    void Init();

    std::shared_ptr<State> m_state = std::make_shared<State>();
    /// Built on the first `Play`, and kept.
    optional<SingleTaskReusable> m_task;
};

/// Fetches a sheet of voices, if the device lacks it. An unlisted one completes at once.
namespace VoiceDownloader {
void Download(const string& cueSheetName, Action<> onCompleted);
void Download(VoiceFileType voiceType, u32 id, Action<> onCompleted);
bool IsDownloaded(const string& cueSheetName);
bool IsDownloaded(VoiceFileType voiceType, u32 id);
} // namespace VoiceDownloader

/// Installs every sound file that is kept for good and that the device lacks. Its two steps are built on the
/// first `Play` and played again by later ones.
class SoundBulkDounloadTask {
public:
    void Play(Action<> onCompleted);
    /// Receives the progress of the file being installed, in this run and later ones.
    void OnUpdateDLProcess(Action<IProcess&> onUpdate) { m_state->m_onUpdateDLProcess = std::move(onUpdate); }

    struct State {
        /// What the run installs: taken anew by each run's first step.
        SoundFileList m_downloadList;
        Action<IProcess&> m_onUpdateDLProcess;
    };

private:
    void Init();

    std::shared_ptr<State> m_state = std::make_shared<State>();
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm
