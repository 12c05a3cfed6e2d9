#pragma once

#include "userdata/album/story_data.h"

namespace kelm {

namespace MngStoryData {

/// The unlocked stories.
const PtrList<StoryData>& List();
inline PtrList<StoryData> MainStoryList() {
    return WhereAtStoryType(List(), STORY_TYPE::MAIN);
}

/// Refreshes the album marks of every footer.
void OnChanged();
/// Appends the stories, then refreshes the album marks.
void OnRecvAlbumStoryInsert(const kelm::List<StoryDataP>& stories);

void Clear();
void RegisterNotify();

} // namespace MngStoryData

namespace KelmUtils {

/// Whether an idol's story, a memorial or a topic is unread: the footer's album badge.
bool IsNewAlbum();

} // namespace KelmUtils

} // namespace kelm
