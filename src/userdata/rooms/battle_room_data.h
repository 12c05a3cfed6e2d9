#pragma once

#include "core/date_time.h"
#include "protocol/records/room_records.h"
#include "userdata/player/multi_data.h"
#include "userdata/player/title_data.h"

namespace kelm {

/// A player in a battle room.
class BattleUserData : public Wrapper<BattleUserDataP> {
public:
    using Wrapper::Wrapper;
    /// The local player's entry.
    static Ptr<BattleUserData> CreateMyData();

    u64 UserID() const { return m_data.player_summary_data.user_id; }
    const string& Name() const { return m_data.player_summary_data.name; }
    u16 ProducerLevel() const { return m_data.player_summary_data.level; }
    u32 TotalParam() const { return m_data.player_summary_data.total_param; }
    u32 FavoriteCharaId() const { return m_data.player_summary_data.favorite_chara_id; }
    u32 TitleId() const { return m_data.player_summary_data.title_id; }
    const string& FreeComment() const { return m_data.player_summary_data.free_comment; }
    Ptr<kelm::TitleData> TitleData() const { return New<kelm::TitleData>(TitleId()); }
    Ptr<kelm::MultiBattleData> MultiBattleData() const {
        return New<kelm::MultiBattleData>(m_data.multi_battle_data);
    }
    bool IsReady() const { return m_data.ready_flag == 1; }
    void SetReady(bool isReady) { m_data.ready_flag = isReady; }
    bool IsFriend() const { return false; }
};

/// The battle room that matching has assigned.
class BattleRoomData {
public:
    BattleRoomData(string serverUrl, u32 roomId, bool isHost, u32 expire)
        : m_serverUrl(std::move(serverUrl)), m_roomId(roomId), m_isHost(isHost), m_expire(expire) {}
    /// From either matching notice.
    template <class Notice>
    requires requires(Notice notice) { notice.room_expire; }
    explicit BattleRoomData(const Notice& notice)
        : BattleRoomData(notice.server_url, notice.room_id, notice.is_host == 1, notice.room_expire) {}

    const string& Url() const { return m_serverUrl; }
    u32 RoomID() const { return m_roomId; }
    bool IsHost() const { return m_isHost; }
    /// The time until the room expires, down to zero.
    kelm::TimeSpan TimeSpan() const;
    void SetExpireTime(u32 unixTime) { m_expire = unixTime; }

private:
    string m_serverUrl;
    u32 m_roomId;
    bool m_isHost;
    u32 m_expire;
};

} // namespace kelm
