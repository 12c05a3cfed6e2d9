#pragma once

#include "master/cards/sphere.h"
#include "userdata/record.h"

namespace kelm {

class CardData;

namespace idol_sphere {

/// One thing that a panel needs before it can be opened, with its texts.
struct ReleaseCondition {
    /// The label of the condition's row.
    string Name;
    u32 NeedValue = 0;
    u32 NowValue = 0;
    /// What is missing, under a row that is not met.
    string RemainText;
    bool IsMeet = false;
    /// Paid with what the opening uses up (coins, items, stars); those show in widgets of their own.
    bool IsNeedMaterial = false;
    /// The info bar's refusal.
    string NotMeetText;
};

namespace IdolSphereTask {

/// Every condition of the panel for the card, in a fixed order: coins, items, skill, card level, producer
/// level, chance rank, affection, awakening, the three kinds of stars, other panels. Reads the player's state
/// as it is now. An item whose amount the row leaves out needs none; an item or skill without a row has an
/// empty name.
List<ReleaseCondition> CalcConditionList(const SpherePanelMst& panel, const CardData& card);

/// The first condition that is not met, if any.
optional<ReleaseCondition> FirstUnmet(const SpherePanelMst& panel, const CardData& card);

} // namespace IdolSphereTask
} // namespace idol_sphere
} // namespace kelm
