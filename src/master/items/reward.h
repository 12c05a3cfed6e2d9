#pragma once

#include "base/ptr.h"
#include "core/enums/reward_type.h"
#include "master/table.h"

namespace kelm {

/// Reads the RewardId column of a reward table: a number, or the name of a CURRENCY_TYPE. Anything else is 0.
u64 ToRewardId(string_view text);

namespace RewardTexts {
/// One column of the row with that id (its low 32 bits), found with the warning flag set, or the empty text.
template <class Row>
string TextOf(const List<Ptr<Row>>& rows, u32 (Row::*idColumn)() const, u64 id,
              const string& (Row::*column)() const) {
    auto row = FindAt(rows, idColumn, static_cast<u32>(id), /*isWarning=*/true);
    return row ? ((*row).*column)() : "";
}
} // namespace RewardTexts

inline namespace RewardTypeExt {
/// The icon of an item or a currency. Cards and costumes have widgets of their own.
string ToSpriteName(REWARD_TYPE type, u64 rewardId);
} // namespace RewardTypeExt

} // namespace kelm
