#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/animation/state_behaviour.h"

namespace kelm {

/// A state or parameter, by its name or by the CRC-32 of that name.
struct AnimatorId {
    AnimatorId(i32 hash) : hash(hash) {}
    AnimatorId(string_view name);
    AnimatorId(const char* name) : AnimatorId(string_view(name)) {}
    AnimatorId(const string& name) : AnimatorId(string_view(name)) {}

    i32 hash;
};

/// A state machine as data, shared by the animators that run it. docs/animation.md describes its XML.
class AnimatorController : public Asset {
public:
    struct Parameter {
        i32 hash;
        bool isTrigger = false; ///< Cleared by the transition that it lets through.
    };

    /// Flags and triggers count as 0 and 1.
    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        int parameter; ///< An index, like `Transition::to`.
        Test test;
        double value;
    };

    struct Transition {
        int to;
        List<Condition> conditions = {};
        /// The normalised time to wait for. In a looping state, a time up to 1 comes round in every lap.
        optional<float> exitTime = {};
        float fadeSeconds = 0;
    };

    struct Behaviour {
        const StateBehaviourType* type;
        List<std::pair<string, string>> settings = {}; ///< Field names and their texts.

        /// Throws for a setting that does not fit.
        Ptr<StateBehaviour> Create() const;
    };

    struct State {
        string name;
        Ptr<AnimationClip> clip = {}; ///< Without one, or with one of no length, a state is 1 s long.
        bool isLooping = false;
        float speed = 1;
        List<Transition> transitions = {}; ///< The first that is open is taken.
        List<Behaviour> behaviours = {};
    };

    static Ptr<AnimatorController> Decode(const AssetFile& file);
    /// A controller that just plays the clip.
    static Ptr<AnimatorController> OfClip(const Ptr<AnimationClip>& clip, string stateName = "Main");

    /// The clip of the first state that has one; empty if none has.
    Ptr<AnimationClip> FirstClip() const;

    List<Parameter> parameters;
    List<State> states; ///< The animator begins in the first.
    /// Tried before a state's own, from every state but their target.
    List<Transition> anyStateTransitions;
};

} // namespace kelm
