#include "content/sound/sound_download_task.h"

#include "base/log.h"
#include "content/content_events.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/sequence.h"
#include "core/task.h"
#include "master/texts/local_system_text.h"

namespace kelm {

void SoundDownloadTask::Play(const string& cueSheetName, Action<> onCompleted) const {
    Play(cueSheetName, false, false, {}, onCompleted);
}

void SoundDownloadTask::Play(const string& cueSheetName, bool isWaitForManagerReady, bool isAllowOldVersion,
                             Action<ERROR_CODE> onError, Action<> onCompleted) const {
    const auto fail = [=](ERROR_CODE code) {
        onError(code);
        if (onError && code != ERROR_CODE::FILE_NAME_NOT_FOUND) return;
        Log::Warning("Cannot find the cue sheet \"{}\"", cueSheetName);
        OpenDownloadErrorDialog();
    };
    const auto install = [=, task = *this] {
        if (cueSheetName.empty()) return fail(ERROR_CODE::FILE_NAME_INVALID);
        if (isAllowOldVersion && SoundFiles::IsDownloaded(cueSheetName)) return onCompleted();
        const SoundFileList files = SoundFiles::FilesOf(cueSheetName);
        files.empty() ? fail(ERROR_CODE::FILE_NAME_NOT_FOUND) : task.InstallMissing(files, onCompleted);
    };

    if (MiddlewareSoundManager::Initialized() && MiddlewareSoundManager::IsValid())
        install();
    else if (isWaitForManagerReady)
        MiddlewareSoundManager::CallOrAdd(
            install, [onError] { onError(ERROR_CODE::SOUND_MANAGER_INITIALIZATION_FAILURE); });
    else
        fail(ERROR_CODE::SOUND_MANAGER_NOT_READY);
}

void SoundDownloadTask::OpenErrorDialog(LOCAL_SYSTEM_TEXT_ID textId) {
    ContentEvents::ErrorRaised(ToText(LOCAL_SYSTEM_TEXT_ID::ERROR_DOWNLOAD_ERROR_TITLE), ToText(textId));
}

void SoundDownloadTask::InstallMissing(const SoundFileList& files, Action<> onCompleted) const {
    const auto install = [onUpdate = OnUpdateDLProcess](const MiddlewareVersionData& file, Action<> next) {
        if (SoundFiles::IsCache(file.FileName)) return next();
        New<MiddlewareProcess>(file)->Play(onUpdate, ContentEvents::OpenDownloadError, next);
    };
    SingleTask::Play(files, install, onCompleted);
}

void VoiceDownloader::Download(const string& cueSheetName, Action<> onCompleted) {
    SoundDownloadTask().InstallMissing(SoundFiles::FilesOf(cueSheetName), onCompleted);
}

void VoiceDownloader::Download(VoiceFileType voiceType, u32 id, Action<> onCompleted) {
    Download(VoiceFileTypeExt::GetCueSheetName(voiceType, id), onCompleted);
}

bool VoiceDownloader::IsDownloaded(const string& cueSheetName) {
    return SoundFiles::IsDownloaded(cueSheetName);
}

bool VoiceDownloader::IsDownloaded(VoiceFileType voiceType, u32 id) {
    return IsDownloaded(VoiceFileTypeExt::GetCueSheetName(voiceType, id));
}

void SoundBulkDounloadTask::Play(Action<> onCompleted, Action<IProcess&> onUpdate) {
    const auto isKept = [](const MiddlewareVersionData& file) {
        return file.InstallType() == SoundDirectoryType::NONE;
    };
    SoundDownloadTask{onUpdate}.InstallMissing(FindAll(SoundFiles::GlobalVersionList(), isKept), onCompleted);
}

} // namespace kelm
