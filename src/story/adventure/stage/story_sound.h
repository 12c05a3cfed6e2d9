#pragma once

#include "platform/scene/component.h"
#include "story/adventure/stage/cue.h"

namespace kelm::adventure {

/// The music and sound effects of a story. Whatever cannot be played ends at once.
class StorySound : public Component {
public:
    Finish PlaySe(const Cue& cue, const string& name, float volume, bool isLoop);
    /// Stops every effect.
    Finish StopSe(const Cue& cue, bool fadeOut, float seconds);
    void PlayBgm(const string& name, float volume, bool isLoop);
    Finish StopBgm(const Cue& cue, bool fadeOut, float seconds);
};

} // namespace kelm::adventure
