/*
 * Checks and stores the tracks and events of a clip, and keeps its length at or beyond the last of
 * them as they are added. A track is checked in full before anything is stored, so a rejected one
 * leaves the clip unchanged.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

namespace kelm {

void AnimationClip::AddTrack(AnimationTrack track) {
    const bool fits =
        track.first >= 0 && track.count >= 0 &&
        track.first + track.count <= (track.property == AnimationTrack::Property::Field ? 4 : 3);
    // Rotations are exempt from the component range. For a position, first 1 with count 2 fits,
    // while first 2 with count 2 would need a fourth component.
    if (track.keys.empty() || (!fits && track.property != AnimationTrack::Property::Rotation))
        Throw(ErrorKind::InvalidData, "the track of '{}' has no keys, or too many components", track.path);

    // Starting at time 0 makes the loop reject a negative first key. Equal times pass, which
    // allows a jump.
    AnimationTrack::Key previous = {0, track.keys[0].value};
    for (AnimationTrack::Key& key : track.keys) {
        // Written as a negation so that a NaN time fails as well.
        if (!(key.time >= previous.time) || !std::isfinite(key.time))
            Throw(ErrorKind::InvalidData, "the key times of '{}' do not ascend from 0", track.path);
        // With neighbours on the same side, blending two keys turns the short way.
        if (track.property == AnimationTrack::Property::Rotation && glm::dot(key.value, previous.value) < 0)
            key.value = -key.value;
        // Taken after the flip, so the next key is compared with the sign that was stored.
        previous = key;
    }
    m_length = std::max(m_length, previous.time);
    m_tracks.push_back(std::move(track));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    m_length = std::max(m_length, event.time);
    // upper_bound places an event after those of the same time, so equal times keep the order in
    // which they were added.
    m_events.insert(std::ranges::upper_bound(m_events, event.time, {}, &AnimationEvent::time),
                    std::move(event));
}

} // namespace kelm
