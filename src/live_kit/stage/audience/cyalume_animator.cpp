/*
 * Evaluates waving patterns over a repeating cycle and blends from one to the next. Play notes the
 * old pose and the start time, and each Update turns the time since then into a phase, a pose and
 * a blend.
 */
#include "live_kit/stage/audience/cyalume_animator.h"

namespace kelm {

void CyalumeAnimation::CalcLength(u32 bpm) {
    // Two beats at 120 a minute last 2 * 60 / 120 = 1 second. A tempo of 0 gives length 0, which
    // GetPeriod answers with phase 0 instead of dividing by it.
    m_length = bpm > 0 ? m_beatLength * 60 / float(bpm) : 0;
}

float CyalumeAnimation::GetPeriod(float time) const {
    return m_length > 0 ? std::abs(std::fmod(time, m_length)) / m_length : 0;
}

void CyalumeAnimation::Update(float time) {
    const float period = GetPeriod(time);
    m_posture = {GetHeight(period), GetRotationX(period), GetRotationZ(period)};
}

void CyalumeAnimator::Init(const CyalumeAnimations& animations) {
    m_animations = animations;
    Play(CYALUME_BEHAVIOR_TYPE::HIGHER_FAST, 0, 0);
}

CyalumeAnimation* CyalumeAnimator::GetAnimation(CYALUME_BEHAVIOR_TYPE type) const {
    const auto index = static_cast<size_t>(type);
    return index < m_animations.size() ? m_animations[index] : nullptr;
}

void CyalumeAnimator::Play(CYALUME_BEHAVIOR_TYPE type, float startingTime, float transitionTime) {
    m_behaviorType = type;
    // Read before m_current changes, or the blend would start from the new pattern. The first Play
    // has no earlier pattern and so no blend.
    m_beforePosture = m_current ? optional(m_current->GetPosture()) : std::nullopt;
    m_current = GetAnimation(type);
    m_startingTime = startingTime;
    m_transitionTime = transitionTime;
}

void CyalumeAnimator::Update(float time) {
    if (!m_current) return;
    m_current->Update(time - m_startingTime);
    // Copied at once, because the pattern is held by pointer and another animator given the same
    // one overwrites its pose.
    m_posture.Set(m_current->GetPosture());
    if (!m_beforePosture || m_transitionTime <= 0) return;
    const CyalumeAnimation::Posture& from = *m_beforePosture;
    // With a transition of 0.1 seconds, 0.05 seconds after the start gives 0.5, halfway between
    // the poses.
    const float weight = std::min(std::abs((time - m_startingTime) / m_transitionTime), 1.f);
    m_posture = {std::lerp(from.m_height, m_posture.m_height, weight),
                 std::lerp(from.m_rotX, m_posture.m_rotX, weight),
                 std::lerp(from.m_rotZ, m_posture.m_rotZ, weight)};
    if (weight >= 1) m_beforePosture.reset();
}

} // namespace kelm
