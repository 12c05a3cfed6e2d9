#pragma once

#include "platform/scene/component.h"

namespace kelm {
class AdventureManager;
}

namespace kelm::live_result {

/// Where a won live leads: its story, and then the next lesson, or the ending and the course's result.
struct WinTask {
    Ref<SceneObject> root; ///< Hidden during a story and the ending.
    Ref<AdventureManager> story;
    Action<> stopBgm;
    /// Stops the sound, fades out and lets go of the screen's idol.
    Action<Action<>> leave;

    void Play() const;
};

} // namespace kelm::live_result
