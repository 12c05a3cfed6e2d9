/*
 * Leaves the back dancers' positions out of a unit when they are to be hidden.
 */
#include "doors/free_live_scene.h"

#include "live_rules/unit_info.h"

namespace kelm {

Ptr<UnitInfo> FreeLiveUtils::GetUnitInfo(const Ptr<UnitInfo>& unit, const List<bool>& isBackDancerList,
                                         bool isHideBackDancer) {
    if (!isHideBackDancer) return unit;
    List<POSITION_TYPE> positions;
    for (int slot = 0; slot < UnitInfo::NUMBER_OF_POSITION; ++slot) {
        // Slots count from 0, positions from 1: {false, true} drops position 2 and keeps every
        // slot past the list's end.
        if (slot >= isBackDancerList.Count() || !isBackDancerList[slot])
            positions.push_back(static_cast<POSITION_TYPE>(slot + 1));
    }
    return unit->CreateInfo(positions, POSITION_TYPE::CENTER, false);
}

} // namespace kelm
