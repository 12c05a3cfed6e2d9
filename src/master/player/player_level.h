#pragma once

#include "master/table.h"

namespace kelm {

struct PlayerLevelMst {
    KELM_COLUMNS("player_level", (u32, Level), (u32, Exp), // total experience at which the level begins
                 (u32, MaxStamina), (u32, MaxFriend));
};

/// Each getter gives 0 for a level that the table lacks.
struct PlayerLevelTable : MasterTable<PlayerLevelMst> {
    static u32 MaxLevel();
    static u32 GetExp(u32 level);
    static u32 GetMaxStamina(u32 level);
    static u32 GetMaxFriend(u32 level);
};

/// What a card's level at its stage position adds to its parameters, in ten-thousandths.
KELM_TABLE(PositionLevel, "position_level", (u32, PositionLevel), (u32, ParamRate));

} // namespace kelm
