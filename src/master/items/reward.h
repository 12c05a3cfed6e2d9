#pragma once

#include "base/ptr.h"
#include "core/enums/reward_type.h"

namespace kelm {

/// Reads the RewardId column of a reward table: a number, or the name of a CURRENCY_TYPE. Anything else is 0.
u64 ToRewardId(string_view text);

struct CardMst;

// What a reward is called; empty when its row is missing. A card reward that carries its card takes that
// card's row (`card`, which may be empty), any card among them; else the row of the id among the cards
// without the tutorial's. A costume names the idol it is for, unless `charaId` is 0.

inline namespace RewardTypeExt {
string ToMultilineName(REWARD_TYPE type, u64 rewardId, const Ptr<CardMst>& card = {}, u32 charaId = 0);
/// As ToMultilineName, with a costume's name on one line.
string ToName(REWARD_TYPE type, u64 rewardId, const Ptr<CardMst>& card = {}, u32 charaId = 0);
/// The reading that lists are sorted by.
string ToHuriganaName(REWARD_TYPE type, u64 rewardId, const Ptr<CardMst>& card = {}, u32 charaId = 0);
/// The icon of an item or a currency. Cards and costumes have widgets of their own.
string ToSpriteName(REWARD_TYPE type, u64 rewardId);
} // namespace RewardTypeExt

} // namespace kelm
