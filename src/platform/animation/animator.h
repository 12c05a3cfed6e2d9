#pragma once

#include "platform/animation/animator_controller.h"
#include "platform/scene/component.h"

namespace kelm {

class StateMachine;

/// A component beside an animator implements this to hear the events of its clips.
class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

/// Runs a controller over its object and all below it, once a frame between the updates and the late updates.
///
/// It begins in the controller's first state, and goes back there, without any exit hook, when its object is
/// deactivated. Disabling just the component pauses it. An unknown state or parameter is a warning.
class Animator : public Component {
public:
    const Ptr<AnimatorController>& Controller() const { return m_controller; }
    /// Starts afresh, with new behaviours and parameters at 0, even for the same controller. Raises no exit.
    void SetController(Ptr<AnimatorController> controller);

    /// The next evaluation leaves the present state and shows this one at that time. The state is named
    /// "Main" or "Base Layer.Main"; `CURRENT_STATE` restarts the present one. Also works on an inactive
    /// object.
    void Play(AnimatorId state, float normalizedTime = 0) { CrossFade(state, 0, normalizedTime); }
    void CrossFade(AnimatorId state, float fadeSeconds, float normalizedTime = 0);
    static constexpr i32 CURRENT_STATE = 0;
    /// Freezes the animator until the next `Play`, controller or activation.
    void Stop();
    bool HasState(AnimatorId state) const;
    /// As of the last evaluation, so not yet what `Play` asked for. All zero without a controller.
    AnimatorStateInfo CurrentState() const;

    /// Seconds into the present state. Setting it jumps there, passing over events.
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);

    /// 0 holds the pose; the animator does not run backwards.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    void SetUnscaled(bool unscaled) { m_unscaled = unscaled; }
    bool IsUnscaled() const { return m_unscaled; }
    /// Makes every state loop or not, for figures whose caller decides that; none leaves it to the states.
    /// Lasts as long as the present controller.
    void SetLoopOverride(optional<bool> loops);

    void SetFloat(AnimatorId parameter, float value) { SetValue(parameter, value); }
    void SetInteger(AnimatorId parameter, int value) { SetValue(parameter, value); }
    void SetBool(AnimatorId parameter, bool value) { SetValue(parameter, value); }
    void SetTrigger(AnimatorId parameter) { SetValue(parameter, 1); }
    void ResetTrigger(AnimatorId parameter) { SetValue(parameter, 0); }
    float GetFloat(AnimatorId parameter) const { return static_cast<float>(GetValue(parameter)); }
    int GetInteger(AnimatorId parameter) const;
    bool GetBool(AnimatorId parameter) const { return GetValue(parameter) != 0; }

    /// This animator's behaviours of a class, in the order of their states.
    template <class T>
    List<Ref<T>> GetBehaviours() const {
        List<Ref<T>> found;
        for (const Ptr<StateBehaviour>& behaviour : AllBehaviours())
            if (const Ptr<T> match = behaviour.As<T>()) found.push_back(match);
        return found;
    }
    template <class T>
    Ref<T> GetBehaviour() const {
        const List<Ref<T>> all = GetBehaviours<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// A clip finds its objects when it first plays. Call this after changing the tree below.
    void Rebind();
    /// Advances and poses now, as the frame does. Ignored inside this animator's own hooks.
    void Evaluate(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { SetController(nullptr); }

private:
    /// Made on first use; null without a controller.
    StateMachine* Machine() const;
    List<Ptr<StateBehaviour>> AllBehaviours() const;
    void SetValue(AnimatorId parameter, double value);
    double GetValue(AnimatorId parameter) const;

    Ptr<AnimatorController> m_controller;
    float m_speed = 1;
    bool m_unscaled = false;
    mutable Ptr<StateMachine> m_machine;
    bool m_isEvaluating = false;

    KELM_FIELDS(m_controller, m_speed, m_unscaled)
};

} // namespace kelm
