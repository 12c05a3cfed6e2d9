#pragma once

#include "base/enum.h"

namespace kelm {

/// The genre of a song.
KELM_ENUM(MUSIC_GENRE_TYPE, NONE);
KELM_ENUM_COMMENTS(MUSIC_GENRE_TYPE, "不明");

using MusicGenreTypeUtils = EnumUtils<MUSIC_GENRE_TYPE>;
using MusicGenreTypeComparer = EnumComparer<MUSIC_GENRE_TYPE>;

} // namespace kelm
