#pragma once

#include "platform/animation/animator.h"

namespace kelm {

/// Plays an animator's states by time in seconds, measured in its controller's first clip.
class AnimatorPlayer {
public:
    AnimatorPlayer() = default;
    AnimatorPlayer(string name, const Ref<Animator>& animator)
        : m_name(std::move(name)), m_animator(animator) {}

    const Ref<Animator>& GetAnimator() const { return m_animator; }
    void SetAnimator(const Ref<Animator>& animator) { m_animator = animator; }
    const Ptr<AnimatorController>& GetRac() const { return m_animator->Controller(); }
    void SetAnimation(Ptr<AnimatorController> controller) {
        m_animator->SetController(std::move(controller));
    }
    void ResetAnimatorController() { SetAnimation(nullptr); }
    void SetEnableUnscaledGameTime(bool enable) { m_animator->SetUnscaled(enable); }

    /// The controller's first clip; empty without a controller or clip.
    Ptr<AnimationClip> GetClip() const { return GetRac() ? GetRac()->FirstClip() : nullptr; }
    /// The first clip's length, or 1 without a controller or clip.
    static float LengthOf(const Ptr<AnimatorController>& controller);
    /// The first clip's own length: 0 without a controller or clip.
    static float ClipLengthOf(const Ptr<AnimatorController>& controller) {
        const Ptr<AnimationClip> clip = controller ? controller->FirstClip() : nullptr;
        return clip ? clip->Length() : 0;
    }
    float GetLength() const { return LengthOf(GetRac()); }
    /// The animator has its base layer only: any other layer is all zero.
    AnimatorStateInfo GetStateInfo(i32 layer) const {
        return layer == 0 ? m_animator->CurrentState() : AnimatorStateInfo();
    }
    float GetNormalizedTime() const { return GetStateInfo(0).normalizedTime; }
    float GetTime() const { return GetNormalizedTime() * GetLength(); }
    /// 0 without a controller.
    i32 GetPlayingStateHash() const { return GetStateInfo(0).fullPathHash; }
    bool IsPlayingState(i32 stateHash) const { return GetPlayingStateHash() == stateHash; }

    /// A time at or past the end starts one frame before it.
    void Play(i32 hash, float startTime, Action<> onEnded = {});
    /// Runs when the next state with an `AnimatorCallback` that is entered is left.
    void SetAnimationEndCallback(Action<> onEnded);
    void Stop() { m_animator->Stop(); }

private:
    string m_name;
    Ref<Animator> m_animator;
};

} // namespace kelm
