#pragma once

#include "core/enums/param_type.h"
#include "core/enums/rarity.h"
#include "master/table.h"

namespace kelm {

/// What a rarity limits and what it is worth. The talent rates are what one material card of each grade adds
/// to the success rate of a base card of this rarity, in hundredths of a percent.
KELM_TABLE(Rarity, "rarity", (RARITY, Rarity), (u32, Exp), (u32, SellPrice), (u32, LevelMax),
           (u32, ChanceRankMax), (u32, DearMax), (u32, TalentMax), (u32, TalentRateN), (u32, TalentRateR),
           (u32, TalentRateSr), (u32, TalentRateSsr), (u32, MixPrice), (u32, TrainingPrice),
           (u32, TalentPrice));

/// The frames of a card icon. Both expect a plain rarity.
string GetFrontFrameSpriteName(RARITY rarity);
string GetBackFrameSpriteName(RARITY rarity, PARAM_TYPE paramType);

/// The helpers of a rarity under their family's name.
namespace RarityExt {
using kelm::GetBackFrameSpriteName;
using kelm::GetFrontFrameSpriteName;
using kelm::ToPlaneRarity;
} // namespace RarityExt

} // namespace kelm
