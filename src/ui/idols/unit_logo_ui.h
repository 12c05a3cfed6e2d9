#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

struct UnitMst;

/// A unit's emblem, on the sprite of its object: the `UnitLogo` piece. There is one picture for all sizes.
class UnitLogoUI : public CachableBehaviour {
public:
    void SetDisp(u32 unitId);
    void SetDisp(const Ptr<UnitMst>& unit);
};

} // namespace kelm
