#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The genre of a song.
KELM_ENUM(MUSIC_GENRE_TYPE, NONE, SIZEOF);
KELM_ENUM_COMMENTS(MUSIC_GENRE_TYPE, "不明");

using MusicGenreTypeUtils = SizeofEnumUtils<MUSIC_GENRE_TYPE>;
using MusicGenreTypeComparer = EnumComparer<MUSIC_GENRE_TYPE>;

} // namespace kelm
