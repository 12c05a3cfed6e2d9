#pragma once

#include "core/task.h"
#include "doors/adventure_manager.h"

namespace kelm {

/// Plays one story for a list from which stories are read again: with both fades, and the list's music off.
class PlayAdventureTask : public Object {
public:
    /// Nothing is called if the player cancels the question of voice.
    void Play(u32 storyId, Action<> onStarted, Action<> onEnded, Action<> onCompleted = {});
    /// The same as a chain, whose `after` steps run once the story has ended; `onCompleted` after the last.
    void PlayThen(u32 storyId, Action<> onStarted, Action<> onEnded, List<Step> after, Action<> onCompleted);

private:
    AdventureManager m_advManager;
};

} // namespace kelm
