#pragma once

#include "base/enum.h"

namespace kelm {

/// The genre of a song.
KELM_ENUM(MUSIC_GENRE_TYPE, NONE);
KELM_ENUM_COMMENTS(MUSIC_GENRE_TYPE, "不明");

} // namespace kelm
