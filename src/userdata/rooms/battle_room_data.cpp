#include "userdata/rooms/battle_room_data.h"

#include "core/settings/mng_server_info.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

Ptr<BattleUserData> BattleUserData::CreateMyData() {
    const PlayerDataP& me = MngPlayerData::Data();
    const u32 totalParam = MngDeckData::MainDeckData()->TotalParam();
    return New<BattleUserData>(
        BattleUserDataP{{me.user_id, me.name, me.level, me.title_id, me.favorite_chara_id, totalParam},
                        me.multi_battle_data});
}

TimeSpan BattleRoomData::TimeSpan() const {
    return MngServerInfo::OffsetTimeSpanInvOrDefault(DateManager::DateTimeFromUnixTime(m_expire));
}

} // namespace kelm
