#pragma once

#include "live_rules/live_utils.h"

namespace kelm::test {

/// Sets a unit up as the lives outside a produce course do, and hands it back.
inline Ptr<UnitInfo> SetUpUnit(const Ptr<UnitInfo>& unit) {
    unit->Setup(LiveUtils::AplayBaseParamRate);
    return unit;
}

} // namespace kelm::test
