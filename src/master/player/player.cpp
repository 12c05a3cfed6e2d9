/*
 * Looks up tuning constants and the limits of player levels. GetValue goes through GetMst, which
 * keeps the rows it finds; MaxLevel keeps a single row, and the other level getters search the
 * table on each call.
 */
#include "core/sequence.h"
#include "master/player/const.h"
#include "master/player/player_level.h"

namespace kelm {

u32 GetValue(CONST_ID id) {
    return ConstIdExt::GetMst(id)->Value();
}

namespace ConstIdExt {

const Ptr<ConstMst> DUMMY_MST = New<ConstMst>();
std::unordered_map<CONST_ID, Ptr<ConstMst>, ConstIdComparer, ConstIdComparer> m_list;

Ptr<ConstMst> GetMst(CONST_ID id) {
    return FindKept(m_list, id, DUMMY_MST, [](CONST_ID id) { return ConstTable::FindAtConstId(id); });
}

} // namespace ConstIdExt

u32 PlayerLevelTable::MaxLevel() {
    // An empty table leaves nothing kept, so a call before the load gives 0 and a later one still
    // searches.
    if (!s_maxMst && !List().empty())
        s_maxMst =
            *std::ranges::max_element(List(), std::less<>(), [](const auto& row) { return row->Level(); });
    return s_maxMst ? s_maxMst->Level() : 0;
}
u32 PlayerLevelTable::GetExp(u32 level) {
    return FindOrEmpty(&PlayerLevelMst::Level, level)->Exp();
}
u32 PlayerLevelTable::GetMaxStamina(u32 level) {
    return FindOrEmpty(&PlayerLevelMst::Level, level)->MaxStamina();
}
u32 PlayerLevelTable::GetMaxFriend(u32 level) {
    return FindOrEmpty(&PlayerLevelMst::Level, level)->MaxFriend();
}

} // namespace kelm
