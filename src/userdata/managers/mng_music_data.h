#pragma once

#include "userdata/album/music_data.h"

namespace kelm::MngMusicData {

/// The unlocked songs.
const PtrList<MusicData>& List();

/// The held song of each record takes it; a song that is not held is not added.
void OnRecvFreeLiveMusicUpdate(const kelm::List<MusicDataP>& songs);

void Clear();
void RegisterNotify();

} // namespace kelm::MngMusicData
