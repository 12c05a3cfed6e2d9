#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/task.h"

namespace kelm {

/// What the header and the footer share: the steps that the screens want run before one of their buttons
/// leaves for another screen.
class PlayerTopUIBase : public CachableBehaviour {
public:
    /// The steps, each keyed by the object that subscribed it, in the order of subscription.
    class PreReleasedEvent {
    public:
        void Add(const Object* owner, Step step);
        /// Takes out what `owner` subscribed.
        void Remove(const Object* owner);
        /// Runs every step one after another, the newest subscription first, and then `onCompleted`; at once
        /// when nobody has subscribed.
        void Run(Action<> onCompleted) const;

    private:
        struct Entry {
            const Object* Owner;
            Step Body;
        };
        List<Entry> m_entries;
    };

    static inline PreReleasedEvent mPreReleasedButtonUI;
};

} // namespace kelm
