#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

namespace kelm {

/// A clip tied to the objects below one root. Applying it allocates nothing for poses and numbers, and passes
/// over whatever has been destroyed since.
class BoundClip {
public:
    BoundClip(Ptr<AnimationClip> clip, const SceneObject& root);

    /// Moves each keyed number by `weight` (0..1) towards its value at `time`.
    void Blend(float time, float weight);
    /// Sets what cannot be blended: activity, texts, flags and enums.
    void Switch(float time);
    /// Makes the next `Switch` write everything, whatever it wrote last.
    void Forget();

private:
    using Key = AnimationTrack::Key;

    struct Cursor {
        const AnimationTrack* track;
        size_t index = 0; ///< Of the key at or before the last time asked for.

        void Seek(float time);
        Vec4 Sample(float time);
    };
    struct PoseChannel : Cursor {
        Ref<SceneObject> object;
    };
    struct FieldChannel : Cursor {
        Ref<Component> component;
        const TypeInfo* type;
        void* value;
        optional<size_t> written = {};
    };

    bool BindField(const AnimationTrack& track, const SceneObject& object);
    static void BlendPose(PoseChannel& channel, SceneObject& object, float time, float weight);
    static void BlendField(FieldChannel& channel, float time, float weight);

    Ptr<AnimationClip> m_clip;
    std::vector<PoseChannel> m_poses;
    std::vector<PoseChannel> m_activities;
    std::vector<FieldChannel> m_numbers;
    std::vector<FieldChannel> m_switches;
};

} // namespace kelm
