#pragma once

#include "live/rules/unit_info.h"
#include "master/live/live_appeal.h"

namespace kelm {

class ItemData;

/// Questions about cards and items that the set-up and card screens share with the rules.
namespace LiveUtils {

/// The card's skills, then those of her costumes at level 1; only ones that have a row.
List<Ptr<SkillData>> GetAllSkillDataList(const ICardData& card);
/// Only abilities whose rows exist.
List<Ptr<AbilityData>> GetAllAbilityDataList(const ICardData& card);

/// The figure on an appeal's button: its power times the value it draws on.
int CalcAttackPower(const ParamData& card, const LiveAppealMst& appeal);

/// The buff rows of those items that have one.
List<Ptr<ItemBuffMst>> GetItemBuffMst(const List<Ptr<ItemData>>& items);

/// The points that the items' lasting buffs add to these values, in all.
u32 CalcAddParamFromItemList(const ParamData& params, const List<Ptr<ItemData>>& items);
/// The same for a deck, position by position. `supporter` may be empty.
int CalcAddParamForSetupScene(const LineUp& mainCards, const LineUp& underCards,
                              const Ptr<ICardData>& supporter, const List<Ptr<ItemData>>& items);

} // namespace LiveUtils

} // namespace kelm
