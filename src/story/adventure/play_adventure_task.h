#pragma once

#include "core/task.h"
#include "story_kit/adventure_manager.h"

namespace kelm {

struct StoryMst;

/// Plays one story for a list from which stories are read again: with both fades, and the list's music off.
/// It lives as long as the list that made it.
class PlayAdventureTask : public Object {
public:
    /// `onStartedAdventure` runs as the story's screen comes up, `onEndedAdventure` when it is over and dark,
    /// and `onCompleted` after that. Nothing is called if the player cancels the question of voice; a later
    /// `Play` asks again.
    void Play(Ptr<StoryMst> storyMst, Action<> onStartedAdventure, Action<> onEndedAdventure,
              Action<> onCompleted = {});

private:
    void BuildTask();

    AdventureManager m_advManager;
    Ptr<StoryMst> m_storyMst;
    Action<> m_onStartedAdventure;
    Action<> m_onEndedAdventure;
    SingleTaskReusable m_task;
    bool m_isTaskBuilt = false;
};

} // namespace kelm
