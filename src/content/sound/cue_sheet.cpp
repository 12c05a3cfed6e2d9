#include "content/sound/cue_sheet.h"

#include "content/sound/middleware_sound_manager.h"
#include "content/sound/sound_download_task.h"
#include "content/sound/voice_handle.h"
#include "core/strings.h"

namespace kelm::CueSheetTypeExt {

string ToName(CueSheetType sheet) {
    return sheet == CueSheetType::NONE ? string() : string(EnumName(sheet));
}

void Install(CueSheetType sheet, Action<> onCompleted) {
    SoundDownloadTask().Play(ToName(sheet), onCompleted);
}

void Delete(CueSheetType sheet) {
    SoundFiles::Delete(ToName(sheet));
}

bool IsCache(CueSheetType sheet) {
    const string bank = SafeAddExtension(ToName(sheet), SoundConst::ACB_EXTENTION),
                 stream = SafeAddExtension(ToName(sheet), SoundConst::AWB_EXTENTION);
    // A sheet is its bank, and the stream of the bank if it has one. An unlisted file is not cached.
    const bool hasStream = SoundFiles::FindAtFileName(SoundFiles::GlobalVersionList(), stream);
    return SoundFiles::IsCache(bank) && (!hasStream || SoundFiles::IsCache(stream));
}

bool AddCueSheet(CueSheetType sheet) {
    return MiddlewareSoundManager::SafeAddCueSheet(ToName(sheet));
}

void RemoveCueSheet(CueSheetType sheet) {
    MiddlewareSoundManager::RemoveCueSheet(ToName(sheet));
}

Ptr<VoiceHandle> GetVoiceHandle(CueSheetType sheet) {
    return VoiceHandle::GetHandle(ToName(sheet));
}

} // namespace kelm::CueSheetTypeExt
