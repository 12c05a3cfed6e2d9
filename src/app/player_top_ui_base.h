#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/task.h"

namespace kelm {

/// The base of the bars above and below a menu. Before a bar's button leaves for another screen, every menu
/// scene that exists plays its way out: the one made last first.
class PlayerTopUIBase : public CachableBehaviour {
public:
    /// One menu scene's way out; it calls its argument when it is done.
    struct PreReleasedStep {
        const void* owner = nullptr;
        Step step;
    };

    /// In the order the scenes were made.
    static List<PreReleasedStep> mPreReleasedButtonUI;

    static void AddPreReleasedButtonUI(const void* owner, Step step);
    static void RemovePreReleasedButtonUI(const void* owner);
    /// Runs the steps from the last added to the first, then `onCompleted`; with none, `onCompleted` at once.
    static void OnReleased(Action<> onCompleted);
};

} // namespace kelm
