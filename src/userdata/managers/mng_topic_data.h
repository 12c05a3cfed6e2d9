#pragma once

#include "base/action.h"
#include "userdata/album/story_data.h"

namespace kelm::MngTopicData {

/// The topics in the album.
const PtrList<TopicData>& List();
/// Adds a topic to the album unless it is there.
void SendAlbumTopicRegist(const TopicMst& topic, Action<> onCompleted);
/// Registers a random topic and shows it on the loading screen.
void Play(Action<> onCompleted);
void Stop(Action<> onCompleted);

void Clear();
void RegisterNotify();

} // namespace kelm::MngTopicData
