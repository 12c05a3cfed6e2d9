#pragma once

#include "master/table.h"

namespace kelm {

struct PlayerLevelMst {
    KELM_ROW(PlayerLevelMst, "player_level", (u32, Level, level),
             (u32, Exp, exp), // total experience at which the level begins
             (u32, MaxStamina, maxStamina), (u32, MaxFriend, maxFriend));
};

using PlayerLevelMstListExtensions = MstListExtensions<PlayerLevelMst>;

/// Each getter gives 0 for a level that the table lacks.
struct PlayerLevelTable : MasterTable<PlayerLevelMst> {
    /// The highest level, from the row found on the first call with rows, which is kept until `Clear`: a
    /// reload of the table alone leaves it.
    static u32 MaxLevel();
    /// Forgets the kept highest row. The return to the title calls it.
    static void Clear() { s_maxMst = nullptr; }
    static u32 GetExp(u32 level);
    static u32 GetMaxStamina(u32 level);
    static u32 GetMaxFriend(u32 level);

private:
    static inline Ptr<PlayerLevelMst> s_maxMst;
};

/// What a card's level at its stage position adds to its parameters, in ten-thousandths.
KELM_TABLE(PositionLevel, "position_level", (u32, PositionLevel, positionLevel), (u32, ParamRate, paramRate));

} // namespace kelm
