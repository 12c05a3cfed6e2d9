/*
 * Turns a start time in seconds into the fraction of the controller's first clip that the animator
 * is started at, and hands end callbacks to a behaviour on the controller.
 */
#include "model3d/animation/animator_player.h"

#include "platform/scene/time.h"

namespace kelm {

float AnimatorPlayer::LengthOf(const Ptr<AnimatorController>& controller) {
    const Ptr<AnimationClip> clip = controller ? controller->FirstClip() : nullptr;
    return clip ? clip->Length() : 1;
}

void AnimatorPlayer::Play(i32 hash, float startTime, Action<> onEnded) {
    const float length = GetLength();
    if (startTime >= length) startTime = length - Time::UnscaledDeltaTime();
    // With a 2 second clip, 0.5 gives 0.25. The clamp catches a frame longer than the clip, whose
    // start would be negative.
    m_animator->Play(hash, std::clamp(startTime / length, 0.0f, 1.0f));
    if (onEnded) SetAnimationEndCallback(std::move(onEnded));
}

void AnimatorPlayer::SetAnimationEndCallback(Action<> onEnded) {
    if (const Ref<AnimatorCallback> callback = m_animator->GetBehaviour<AnimatorCallback>())
        callback->SetOnStateExitCallback(std::move(onEnded));
}

} // namespace kelm
