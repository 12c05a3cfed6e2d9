#pragma once

#include "idols/motions/pose.h"

namespace kelm::content {

/// Poses on a time line that is counted in beats. Each is reached on its beat.
struct Script {
    struct Key {
        float beat = 0;
        Pose pose;
        float spin = 0;         ///< Whole turns on the way here, in degrees.
        bool isFlowing = false; ///< Takes all the time since the key before, instead of snapping into place.
        bool isSinging = false;
    };

    /// The moves named in `words`, one after another: "~" before a name mirrors it, and "*2" after it repeats
    /// it.
    static Script Read(const Recipe& user, string_view words, const Recipe& poses, const Recipe& moves);

    void Append(const Script& more);
    /// Goes on to the pose that `next` begins with, reaching it at the end.
    void LeadInto(const Script& next);
    void Mirror();
    /// Makes every pose later, and drops those that no longer fit.
    void Delay(float delay);

    /// The last key at or before the beat; the first, before that one.
    int KeyAt(float beat) const;
    /// The body in between its keys, with the overlap and rhythm that make it look alive.
    Pose BodyAt(float beat) const;

    List<Key> keys;
    float beats = 0;
    bool isLooping = false;
};

} // namespace kelm::content
