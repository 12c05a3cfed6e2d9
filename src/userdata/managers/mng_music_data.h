#pragma once

#include "userdata/album/music_data.h"

namespace kelm::MngMusicData {

/// The unlocked songs.
const PtrList<MusicData>& List();

void Clear();
void RegisterNotify();

} // namespace kelm::MngMusicData
