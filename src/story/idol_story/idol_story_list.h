#pragma once

#include "userdata/album/story_data.h"

namespace kelm::idol_story {

/// Every story of the idol in the story table, the latest first: the owned one of `owned` where there is one,
/// otherwise a locked entry that is not new. A story without its idol's row belongs to nobody.
PtrList<StoryData> CreateIdolStoryList(u32 charaId, const PtrList<StoryData>& owned);

/// Whether a story of the idol among `owned` is still unread.
bool IsNewIdolStory(u32 charaId, const PtrList<StoryData>& owned);

} // namespace kelm::idol_story
