#pragma once

#include "content/sound/sound_files.h"
#include "master/sound/sound.h"

namespace kelm::ICueSheetExt {

/// The newest version of the row's sound file is on the device.
template <ICueSheet Row>
bool IsDownload(const Row& row) {
    return SoundFiles::IsDownloadedLatest(row.CueSheetName());
}

template <ICueSheet Row>
bool IsNotDownload(const Row& row) {
    return !IsDownload(row);
}

} // namespace kelm::ICueSheetExt
