/*
 * Tries the support card first, then falls back to the unit's main card looked up by position
 * type.
 */
#include "live_kit/versus/appeal_cut_in_card.h"

namespace kelm {

Ptr<LiveCardData> AppealCutInCard(bool isSupportCardShown, const AppealCardData& appeal,
                                  const UnitInfo& unit) {
    if (isSupportCardShown && appeal.IsSupport()) return appeal.Owner();
    return unit.GetMainCard(appeal.PositionType());
}

} // namespace kelm
