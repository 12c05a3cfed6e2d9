/*
 * Brings cue sheets onto the device, by name, by voice type and id, or all outstanding ones in
 * bulk. The two task classes build their steps on the first Play and reuse them later. The steps
 * hold the shared state instead of the task object, so each Play must write its request there
 * before the steps start. The downloads all end in SoundDownloadTask::Install, which runs one
 * process per file.
 */
#include "content/sound/sound_download_task.h"

#include "base/log.h"
#include "content/content_events.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/sequence.h"
#include "core/task.h"
#include "master/texts/local_system_text.h"

namespace kelm {

void SoundDownloadTask::Play(const string& fileName, Action<> onCompleted) {
    Play(fileName, false, false, {}, std::move(onCompleted));
}

void SoundDownloadTask::Play(const string& fileName, bool isWaitForManagerReady, bool isAllowOldVersion,
                             Action<ERROR_CODE> onError, Action<> onCompleted) {
    m_state->m_fileName = fileName;
    m_state->m_isWaitForManagerReady = isWaitForManagerReady;
    m_state->m_isAllowOldVersion = isAllowOldVersion;
    m_state->m_onError = std::move(onError);
    if (!m_task) Init();
    m_task->Play("SoundDownloadTask", std::move(onCompleted));
}

void SoundDownloadTask::Init() {
    const std::shared_ptr<State> state = m_state;
    m_task.emplace();
    m_task->Add("ready check", [state](Action<> next) {
        if (MiddlewareSoundManager::Initialized() && MiddlewareSoundManager::IsValid()) return next();
        // Fail does not call next, so the sequence goes no further and onCompleted is not reached.
        if (!state->m_isWaitForManagerReady) return state->Fail(ERROR_CODE::SOUND_MANAGER_NOT_READY);
        // The manager has opened the download error dialog itself when its start fails.
        MiddlewareSoundManager::CallOrAdd(
            next, [state] { state->m_onError(ERROR_CODE::SOUND_MANAGER_INITIALIZATION_FAILURE); });
    });
    m_task->Add("check", [state](Action<> next) {
        const string& name = state->m_fileName;
        // An outdated sheet counts as downloaded only if old versions are allowed: with
        // isAllowOldVersion false, the install step fetches it again. An empty name gives false,
        // which lets the next step report it.
        state->m_isDownloaded = !name.empty() && SoundFiles::IsDownloaded(name) &&
                                (SoundFiles::IsDownloadedLatest(name) || state->m_isAllowOldVersion);
        next();
    });
    m_task->Add("install", [state](Action<> next) {
        if (state->m_isDownloaded) return next();
        if (state->m_fileName.empty()) return state->Fail(ERROR_CODE::FILE_NAME_INVALID);
        const SoundFileList files = SoundFiles::FilesOf(state->m_fileName);
        // A name without files is an error here, whereas VoiceDownloader::Download simply has
        // nothing to install for it.
        if (files.empty()) return state->Fail(ERROR_CODE::FILE_NAME_NOT_FOUND);
        Install(files, state->m_onUpdateDLProcess, std::move(next));
    });
}

// Tells the caller first, and opens the dialog only for a name without files. The other codes
// reach just the log and m_onError.
void SoundDownloadTask::State::Fail(ERROR_CODE code) const {
    Log::Warning("Cue sheet \"{}\": {}", m_fileName, code);
    m_onError(code);
    if (code == ERROR_CODE::FILE_NAME_NOT_FOUND) OpenDownloadErrorDialog();
}

void SoundDownloadTask::OpenErrorDialog(LOCAL_SYSTEM_TEXT_ID textId) {
    ContentEvents::ErrorRaised(ToText(LOCAL_SYSTEM_TEXT_ID::ERROR_DOWNLOAD_ERROR_TITLE), ToText(textId));
}

void SoundDownloadTask::Install(const SoundFileList& files, Action<IProcess&> onUpdate,
                                Action<> onCompleted) {
    // A file hands on to the next only through its completion callback. A failure goes to
    // OpenDownloadError instead, so the remaining files are not started and onCompleted stays
    // uncalled.
    const auto install = [onUpdate](const MiddlewareVersionData& file, Action<> next) {
        New<MiddlewareProcess>(file)->Play(onUpdate, ContentEvents::OpenDownloadError, next);
    };
    SingleTask::Play(files, install, std::move(onCompleted));
}

// Filters out the cached files before installing, and passes no progress callback.
void VoiceDownloader::Download(const string& cueSheetName, Action<> onCompleted) {
    SoundDownloadTask::Install(
        FindAll(SoundFiles::FilesOf(cueSheetName), MiddlewareVersionDataExt::IsNotCache), {},
        std::move(onCompleted));
}

void VoiceDownloader::Download(VoiceFileType voiceType, u32 id, Action<> onCompleted) {
    Download(VoiceFileTypeExt::GetCueSheetName(voiceType, id), onCompleted);
}

// Does not ask for the latest version, unlike the check step of SoundDownloadTask.
bool VoiceDownloader::IsDownloaded(const string& cueSheetName) {
    return SoundFiles::IsDownloaded(cueSheetName);
}

bool VoiceDownloader::IsDownloaded(VoiceFileType voiceType, u32 id) {
    return IsDownloaded(VoiceFileTypeExt::GetCueSheetName(voiceType, id));
}

void SoundBulkDounloadTask::Play(Action<> onCompleted) {
    if (!m_task) Init();
    m_task->Play("SoundBulkDounloadTask", std::move(onCompleted));
}

void SoundBulkDounloadTask::Init() {
    const std::shared_ptr<State> state = m_state;
    m_task.emplace();
    m_task->Add("list", [state](Action<> next) {
        // The list is made anew on each Play, so files cached since the last run drop out. Only
        // files with install type NONE are taken.
        state->m_downloadList =
            FindAll(SoundFiles::GlobalVersionList(), [](const MiddlewareVersionData& file) {
                return file.InstallType() == SoundDirectoryType::NONE &&
                       MiddlewareVersionDataExt::IsNotCache(file);
            });
        next();
    });
    // Reads the list that the step before has filled, so the two steps must keep this order.
    m_task->Add("install", [state](Action<> next) {
        SoundDownloadTask::Install(state->m_downloadList, state->m_onUpdateDLProcess, std::move(next));
    });
}

} // namespace kelm
