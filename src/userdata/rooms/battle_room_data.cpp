#include "userdata/rooms/battle_room_data.h"

#include "core/settings/mng_server_info.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

Ptr<BattleUserData> BattleUserData::CreateMyData() {
    const PlayerDataP& me = MngPlayerData::Data();
    RoomPlayerSummaryDataP summary = RoomPlayerSummaryOf(me);
    // The unit as it stands here, which the server may not have counted yet.
    summary.total_param = MngDeckData::MainDeckData()->TotalParam();
    return New<BattleUserData>(BattleUserDataP{.player_summary_data = std::move(summary),
                                               .multi_battle_data = me.multi_battle_data});
}

TimeSpan BattleRoomData::TimeSpan() const {
    return MngServerInfo::OffsetTimeSpanInvOrDefault(DateManager::DateTimeFromUnixTime(m_expire));
}

} // namespace kelm
