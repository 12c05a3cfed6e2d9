#pragma once

#include "base/action.h"
#include "core/enums/cue_sheet_type.h"

namespace kelm {

class VoiceHandle;
struct MiddlewareVersionData;

namespace CueSheetTypeExt {

/// Empty for `NONE`.
string ToName(CueSheetType sheet);
inline CueSheetType FromName(string_view name) {
    return EnumUtils<CueSheetType>::FromString(name);
}

/// The sheet's bank and stream in the global list; null when it has none.
const MiddlewareVersionData* GetAcbData(CueSheetType sheet);
const MiddlewareVersionData* GetAwbData(CueSheetType sheet);
/// Downloads the sheet unless the device has it.
void Install(CueSheetType sheet, Action<> onCompleted);
void Delete(CueSheetType sheet);
bool IsCache(CueSheetType sheet);
bool AddCueSheet(CueSheetType sheet);
void RemoveCueSheet(CueSheetType sheet);
Ptr<VoiceHandle> GetVoiceHandle(CueSheetType sheet);

} // namespace CueSheetTypeExt
} // namespace kelm
