#pragma once

#include "base/math.h"
#include "platform/assets/assets.h"
#include "platform/tween/ease.h"

namespace kelm {

/// The keys of one property of one object.
struct AnimationTrack {
    enum class Property {
        Position,    ///< Local, like the next three.
        Rotation,    ///< A quaternion as (x, y, z, w); turns the short way.
        EulerAngles, ///< Degrees, which may run through several turns.
        Scale,
        Active,
        Field,
    };

    struct Key {
        float time = 0; ///< Seconds.
        Vec4 value;
        optional<Ease> ease = Ease::Linear; ///< Of the way to this key; none holds the one before until then.
    };

    string path{}; ///< From the animator's object, as "Hips/Spine"; empty for that object itself.
    Property property = Property::Position;
    List<Key> keys{};

    /// The components that are written: `count` of them from `first`, taken from the start of a value.
    int first = 0;
    int count = 3;

    string field{};       ///< For `Field`: "alpha", "shake.power" or "Sprite.alpha".
    List<string> texts{}; ///< The keys as written, for a field that is no number: a text, flag or enum.
};

/// A cue at a moment of a clip.
struct AnimationEvent {
    float time = 0; ///< Seconds.
    string name;
    string value;
};

/// Keyed motion. It is bound to objects by path when an animator plays it, and writes only what it keys.
/// Load one from XML (docs/animation.md) or from a model ("Models/x.glb#name"), or build one in code; do not
/// change it while it plays.
class AnimationClip : public Asset {
public:
    static Ptr<AnimationClip> Decode(const AssetFile& file);

    /// Lengthens the clip to the last key. Throws if there is none, or if the times are negative or descend.
    void AddTrack(AnimationTrack track);
    /// Lengthens the clip to the event.
    void AddEvent(AnimationEvent event);

    const List<AnimationTrack>& Tracks() const { return m_tracks; }
    /// By time.
    const List<AnimationEvent>& Events() const { return m_events; }

    /// Seconds.
    float Length() const { return m_length; }
    void SetLength(float seconds) { m_length = seconds; }

    bool isLooping = false;
    /// Whether a track whose object is missing goes unreported, as suits a motion shared by differing rigs.
    bool allowsMissingObjects = true;

private:
    List<AnimationTrack> m_tracks;
    List<AnimationEvent> m_events;
    float m_length = 0;
};

} // namespace kelm
