#pragma once

#include "core/enums/quest_condition_type.h"
#include "core/enums/quest_param_bonus_type.h"
#include "master/table.h"

namespace kelm {

/// A colour band of the idols' condition, in percent of its maximum; both ends count.
struct QuestConditionMst {
    KELM_ROW(QuestConditionMst, "quest_condition",
             (QUEST_CONDITION_TYPE, QuestConditionType, questConditionType), (u32, Min, min),
             (u32, Max, max));
};
using QuestConditionMstListExtensions = MstListExtensions<QuestConditionMst>;

using QuestConditionTable = MasterTable<QuestConditionMst>;

/// The bands of a list of condition rows, such as `QuestConditionTable::List()`.
namespace QuestConditionMstExtensions {
/// The first band that holds the condition. A maximum of 0 is in no band.
Ptr<QuestConditionMst> FindAtCondition(const List<Ptr<QuestConditionMst>>& self, i32 condition,
                                       u32 conditionMax);
QUEST_CONDITION_TYPE GetConditionType(const List<Ptr<QuestConditionMst>>& self, i32 condition,
                                      u32 conditionMax);
/// Against the constant MAX_LESSON_CONDITION.
QUEST_CONDITION_TYPE GetConditionType(const List<Ptr<QuestConditionMst>>& self, i32 condition);
} // namespace QuestConditionMstExtensions

/// A colour grade of a course's total bonus; both ends count.
struct QuestParamBonusMst {
    KELM_ROW(QuestParamBonusMst, "quest_param_bonus",
             (QUEST_PARAM_BONUS_TYPE, QuestParamBonusType, questParamBonusType), (i32, Min, min),
             (i32, Max, max));
};
using QuestParamBonusMstListExtensions = MstListExtensions<QuestParamBonusMst>;

using QuestParamBonusTable = MasterTable<QuestParamBonusMst>;

/// The grades of a list of bonus rows, such as `QuestParamBonusTable::List()`.
namespace QuestParamBonusMstExtensions {
/// The first row whose range holds the total.
Ptr<QuestParamBonusMst> FindAtTotalBonus(const List<Ptr<QuestParamBonusMst>>& self, i32 totalBonus);
/// NONE when no row's range holds the total.
QUEST_PARAM_BONUS_TYPE GetParamBonusType(const List<Ptr<QuestParamBonusMst>>& self, i32 totalBonus);
} // namespace QuestParamBonusMstExtensions

} // namespace kelm
