#pragma once

#include "userdata/album/music_data.h"

namespace kelm::MngStageData {

/// The unlocked stages.
const PtrList<StageData>& List();

void Clear();
void RegisterNotify();

} // namespace kelm::MngStageData
