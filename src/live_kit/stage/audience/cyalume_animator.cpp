#include "live_kit/stage/audience/cyalume_animator.h"

namespace kelm {

void CyalumeAnimation::CalcLength(u32 bpm) {
    m_length = bpm > 0 ? m_beatLength * 60 / float(bpm) : 0;
}

float CyalumeAnimation::GetPeriod(float time) const {
    return m_length > 0 ? std::abs(std::fmod(time, m_length)) / m_length : 0;
}

CyalumeAnimation::Posture CyalumeAnimation::Evaluate(float time) const {
    const float period = GetPeriod(time);
    return {GetHeight(period), GetRotationX(period), GetRotationZ(period)};
}

void CyalumeAnimator::Play(const CyalumeAnimation& pattern, float startingTime, float transitionTime) {
    m_beforePosture = m_current && transitionTime > 0 ? optional(m_posture) : std::nullopt;
    m_current = &pattern;
    m_startingTime = startingTime;
    m_transitionTime = transitionTime;
}

CyalumeAnimation::Posture CyalumeAnimator::Update(float time) {
    if (m_current) m_posture = m_current->Evaluate(time - m_startingTime);
    if (!m_beforePosture) return m_output = m_posture;
    const CyalumeAnimation::Posture from = *m_beforePosture;
    const float weight = std::min(std::abs((time - m_startingTime) / m_transitionTime), 1.f);
    if (weight >= 1) m_beforePosture.reset();
    return m_output = {std::lerp(from.m_height, m_posture.m_height, weight),
                       std::lerp(from.m_rotX, m_posture.m_rotX, weight),
                       std::lerp(from.m_rotZ, m_posture.m_rotZ, weight)};
}

} // namespace kelm
