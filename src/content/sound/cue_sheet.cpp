#include "content/sound/cue_sheet.h"

#include "content/sound/middleware_sound_manager.h"
#include "content/sound/sound_download_task.h"
#include "content/sound/voice_handle.h"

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
    return SoundFiles::IsDownloadedLatest(ToName(sheet));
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
