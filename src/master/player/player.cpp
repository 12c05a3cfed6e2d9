#include "core/sequence.h"
#include "master/player/const.h"
#include "master/player/player_level.h"

namespace kelm {

u32 GetValue(CONST_ID id) {
    auto row = ConstTable::FindAtConstId(id);
    return row ? row->Value : 0;
}

u32 PlayerLevelTable::MaxLevel() {
    return MaxOf(List(), &PlayerLevelMst::Level);
}
u32 PlayerLevelTable::GetExp(u32 level) {
    return FindOrEmpty(&PlayerLevelMst::Level, level)->Exp;
}
u32 PlayerLevelTable::GetMaxStamina(u32 level) {
    return FindOrEmpty(&PlayerLevelMst::Level, level)->MaxStamina;
}
u32 PlayerLevelTable::GetMaxFriend(u32 level) {
    return FindOrEmpty(&PlayerLevelMst::Level, level)->MaxFriend;
}

} // namespace kelm
