/*
 * Declares album and collection records, pairing each field's type and name with a short key; keys
 * count only within their record, since "i" stands for four different ids.
 */
#pragma once

#include "base/fields.h"
#include "base/list.h"

namespace kelm {

KELM_RECORD(CardAlbumDataP, (u32, card_id, "ci"), (u8, awake_flag, "af"));

KELM_RECORD(CardMemorialDataP, (u32, card_id, "ci"), (u32, memorial_id, "mi"), (u8, play_flag, "pf"));

KELM_RECORD(StoryDataP, (u32, story_id, "i"), (u8, new_flag, "f"));

KELM_RECORD(TopicDataP, (u32, topic_id, "i"), (u8, new_flag, "f"));

KELM_RECORD(MusicDataP, (u32, music_id, "i"), (u8, new_flag, "f"), (u32, highscore, "h"));

KELM_RECORD(StageDataP, (u32, stage_id, "i"), (u8, new_flag, "f"));

} // namespace kelm
