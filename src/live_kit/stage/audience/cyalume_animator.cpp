#include "live_kit/stage/audience/cyalume_animator.h"

namespace kelm {

CyalumeAnimation::Posture CyalumeAnimation::Evaluate(float time) const {
    const float period = m_length > 0 ? std::abs(std::fmod(time, m_length)) / m_length : 0;
    return {m_heightCurve.Evaluate(period), m_rotationXCurve.Evaluate(period),
            m_rotationZCurve.Evaluate(period)};
}

void CyalumeAnimator::Play(const CyalumeAnimation& pattern, float startingTime, float transitionTime) {
    m_beforePosture = m_current && transitionTime > 0 ? optional(m_posture) : std::nullopt;
    m_current = &pattern;
    m_startingTime = startingTime;
    m_transitionTime = transitionTime;
}

CyalumeAnimation::Posture CyalumeAnimator::Update(float time) {
    if (m_current) m_posture = m_current->Evaluate(time - m_startingTime);
    if (!m_beforePosture) return m_posture;
    const CyalumeAnimation::Posture from = *m_beforePosture;
    const float weight = std::min(std::abs((time - m_startingTime) / m_transitionTime), 1.f);
    if (weight >= 1) m_beforePosture.reset();
    return {std::lerp(from.m_height, m_posture.m_height, weight),
            std::lerp(from.m_rotX, m_posture.m_rotX, weight),
            std::lerp(from.m_rotZ, m_posture.m_rotZ, weight)};
}

} // namespace kelm
