#pragma once

#include "core/enums/param_type.h"
#include "core/enums/rarity.h"
#include "master/table.h"

namespace kelm {

/// What a rarity limits and what it is worth. The talent rates are what one material card of each grade adds
/// to the success rate of a base card of this rarity, in hundredths of a percent.
KELM_TABLE(Rarity, "rarity", (RARITY, Rarity, rarity), (u32, Exp, exp), (u32, SellPrice, sellPrice),
           (u32, LevelMax, levelMax), (u32, ChanceRankMax, chanceRankMax), (u32, DearMax, dearMax),
           (u32, TalentMax, talentMax), (u32, TalentRateN, talentRateN), (u32, TalentRateR, talentRateR),
           (u32, TalentRateSr, talentRateSr), (u32, TalentRateSsr, talentRateSsr), (u32, MixPrice, mixPrice),
           (u32, TrainingPrice, trainingPrice), (u32, TalentPrice, talentPrice));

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
