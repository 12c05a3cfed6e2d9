/*
 * Lets the sound code, which works with file names, be used with `CueSheetType` values. Each
 * function goes through `ToName`; the cache test then looks the files up in the global version
 * list, while adding a sheet consults the list of shipped sounds.
 */
#include "content/sound/cue_sheet.h"

#include "content/sound/middleware_sound_manager.h"
#include "content/sound/sound_download_task.h"
#include "content/sound/voice_handle.h"
#include "core/strings.h"

namespace kelm::CueSheetTypeExt {

// The enumerator's own name is the file's stem, so renaming a member changes which files are
// looked for.
string ToName(CueSheetType sheet) {
    return sheet == CueSheetType::NONE ? string() : string(EnumName(sheet));
}

void Install(CueSheetType sheet, Action<> onCompleted) {
    SoundDownloadTask().Play(ToName(sheet), onCompleted);
}

void Delete(CueSheetType sheet) {
    SoundFiles::Delete(ToName(sheet));
}

const MiddlewareVersionData* GetAcbData(CueSheetType sheet) {
    return MiddlewareVersionDataExt::FindAtFileName(
        SoundFiles::GlobalVersionList(), SafeAddExtension(ToName(sheet), SoundConst::ACB_EXTENTION));
}

const MiddlewareVersionData* GetAwbData(CueSheetType sheet) {
    return MiddlewareVersionDataExt::FindAtFileName(
        SoundFiles::GlobalVersionList(), SafeAddExtension(ToName(sheet), SoundConst::AWB_EXTENTION));
}

bool IsCache(CueSheetType sheet) {
    // A sheet is its bank, and the stream of the bank if it has one. An unlisted file is not cached.
    const MiddlewareVersionData *bank = GetAcbData(sheet), *stream = GetAwbData(sheet);
    // A listed bank that is cached is enough when no stream is listed; with a listed stream that
    // is not cached, the result is false.
    return bank && SoundFiles::IsCache(bank->FileName) && (!stream || SoundFiles::IsCache(stream->FileName));
}

bool AddCueSheet(CueSheetType sheet) {
    const string name = ToName(sheet);
    // Being in the internal list is what marks a sheet as shipped.
    const bool isShipped =
        MiddlewareVersionDataExt::FindAtFileName(MiddlewareSoundManager::InternalSoundList(),
                                                 name + string(SoundConst::ACB_EXTENTION)) != nullptr;
    return MiddlewareSoundManager::SafeAddCueSheet(name, isShipped);
}

void RemoveCueSheet(CueSheetType sheet) {
    // Without a valid manager there is nothing to remove the sheet from, so the call does nothing.
    if (MiddlewareSoundManager::IsValid()) MiddlewareSoundManager::RemoveCueSheet(ToName(sheet));
}

Ptr<VoiceHandle> GetVoiceHandle(CueSheetType sheet) {
    return VoiceHandle::GetHandle(ToName(sheet));
}

} // namespace kelm::CueSheetTypeExt
