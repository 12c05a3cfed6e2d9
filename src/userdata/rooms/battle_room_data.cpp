/*
 * Builds the records of a battle room's players and keeps the time at which the room expires. A
 * player's record wraps protocol data and derives its summary, battle and title objects from it;
 * the player's own record is put together from the local managers.
 */
#include "userdata/rooms/battle_room_data.h"

#include "core/settings/mng_server_info.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

// The title is looked up through `m_playerSummaryData`, so that member must be declared, and thus
// initialised, before `m_titleData`.
BattleUserData::BattleUserData(const BattleUserDataP& data)
    : Wrapper(data), m_playerSummaryData(m_data.player_summary_data.Shared()),
      m_multiBattleData(New<kelm::MultiBattleData>(m_data.multi_battle_data.Shared())),
      m_titleData(New<kelm::TitleData>(m_playerSummaryData->title_id)), m_isReady(data.ready_flag) {}

Ptr<BattleUserData> BattleUserData::CreateMyData() {
    const PlayerDataP& me = MngPlayerData::Data();
    // The parameter total comes from the main deck, the other values from the player's own data.
    RoomPlayerSummaryDataP summary{.user_id = me.user_id,
                                   .name = me.name,
                                   .level = me.level,
                                   .title_id = me.title_id,
                                   .favorite_chara_id = me.favorite_chara_id,
                                   .total_param = MngDeckData::MainDeckData()->TotalParam()};
    return New<BattleUserData>(
        BattleUserDataP{.player_summary_data = std::move(summary),
                        .multi_battle_data = MngPlayerData::MultiBattleData()->Data()});
}

// Sets both forms of the time together, so change the expiry through here to keep them in step.
void BattleRoomData::SetExpireTime(u32 unixTime) {
    m_expire = unixTime;
    m_expireDate = DateManager::DateTimeFromUnixTime(unixTime);
}

TimeSpan BattleRoomData::TimeSpan() const {
    return MngServerInfo::OffsetTimeSpanInvOrDefault(m_expireDate);
}

} // namespace kelm
