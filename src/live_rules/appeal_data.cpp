/*
 * Reads, changes and sums a side's appeal powers; the limits are applied only when a power is
 * raised or lowered.
 */
#include "live_rules/appeal_data.h"

#include <algorithm>

namespace kelm {

void AppealPowerData::SetAppealPower(PARAM_TYPE type, float power) {
    if (type == PARAM_TYPE::NONE)
        m_appealPower = power;
    else if (IsParam(type))
        m_paramPowers[type] = power;
}

float AppealPowerData::GetAppealPower(PARAM_TYPE type) const {
    return type == PARAM_TYPE::NONE ? m_appealPower : IsParam(type) ? m_paramPowers[type] : 1;
}

void AppealPowerData::AppealPowerUp(PARAM_TYPE type, float powerUpValue) {
    SetAppealPower(type, std::clamp(GetAppealPower(type) + powerUpValue, 0.f, MAX_APPEAL_POWER));
}

AppealPowerData::Info AppealPowerData::GetInfo() const {
    // The sum is not clamped again: a common 10 and a param's 10 give 20.
    return Info::From([&](PARAM_TYPE type) { return m_appealPower + m_paramPowers[type]; });
}

} // namespace kelm
