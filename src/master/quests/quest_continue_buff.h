#pragma once

#include "core/enums/continue_buff_type.h"
#include "master/table.h"

namespace kelm {

/// A bonus that the player picks on continuing a lost live. Picks add up to EffectValueMax.
struct QuestContinueBuffMst {
    KELM_ROW(QuestContinueBuffMst, "quest_continue_buff", (u32, ContinueBuffId, continueBuffId),
             (CONTINUE_BUFF_TYPE, ContinueBuffType, continueBuffType), (u32, EffectValue, effectValue),
             (u32, EffectValueMax, effectValueMax), (string, BuffName, buffName),
             (string, BuffDetailFormat, buffDetailFormat), (string, SpriteName, spriteName));

    string BuffDetail() const;
};
using QuestContinueBuffMstListExtensions = MstListExtensions<QuestContinueBuffMst>;
using QuestContinueBuffTable = MasterTable<QuestContinueBuffMst>;

namespace QuestContinueBuffMstExt {
/// Merges picks into one new row for each kind, ordered by kind: the first pick's columns with the sum of the
/// kind's values, capped by the first pick's maximum.
List<Ptr<QuestContinueBuffMst>> ToPlaneList(const List<Ptr<QuestContinueBuffMst>>& self);
} // namespace QuestContinueBuffMstExt

} // namespace kelm
