#pragma once

#include "story/adventure/play_adventure_task.h"
#include "userdata/album/story_data.h"

namespace kelm::main_story {

/// Plays a story again from a list; the first time it is read there, the server hears of it and its mark
/// goes.
class PlayTask : public Object {
public:
    /// `onCompleted` runs after the info bar has opened; not at all if the server refused.
    void Play(const Ptr<StoryData>& data, Action<> onStartedAdventure, Action<> onEndedAdventure,
              Action<> onCompleted);

    void Send(Action<> next);
    void OnComplete(Action<> next);

private:
    PlayAdventureTask m_playAdventureTask;
    Ptr<StoryData> m_data;
};

} // namespace kelm::main_story
