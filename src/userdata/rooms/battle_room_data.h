#pragma once

#include "core/date_time.h"
#include "protocol/records/room_records.h"
#include "userdata/player/multi_data.h"
#include "userdata/player/title_data.h"

namespace kelm {

/// A player in a battle room.
class BattleUserData : public Wrapper<BattleUserDataP> {
public:
    explicit BattleUserData(const BattleUserDataP& data);
    /// The local player's entry.
    static Ptr<BattleUserData> CreateMyData();

    const Ptr<kelm::MultiBattleData>& MultiBattleData() const { return m_multiBattleData; }
    const Ptr<kelm::TitleData>& TitleData() const { return m_titleData; }
    u64 UserID() const { return m_playerSummaryData->user_id; }
    const string& Name() const { return m_playerSummaryData->name; }
    u16 ProducerLevel() const { return m_playerSummaryData->level; }
    u32 TotalParam() const { return m_playerSummaryData->total_param; }
    u32 FavoriteCharaId() const { return m_playerSummaryData->favorite_chara_id; }
    u32 TitleId() const { return m_playerSummaryData->title_id; }
    const string& FreeComment() const { return m_playerSummaryData->free_comment; }
    /// Read from the record once; later only `SetReady` changes it.
    bool IsReady() const { return m_isReady == 1; }
    void SetReady(bool isReady) { m_isReady = isReady ? 1 : 0; }
    bool IsFriend() const { return false; }

private:
    /// The record's own summary and battle record, shared with it.
    Ptr<RoomPlayerSummaryDataP> m_playerSummaryData;
    Ptr<kelm::MultiBattleData> m_multiBattleData;
    Ptr<kelm::TitleData> m_titleData;
    u8 m_isReady;
};

/// The battle room that matching has assigned.
class BattleRoomData {
public:
    BattleRoomData(string serverUrl, u32 roomId, bool isHost, u32 expire)
        : m_serverUrl(std::move(serverUrl)), m_roomId(roomId), m_isHost(isHost) {
        SetExpireTime(expire);
    }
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
    /// Unix seconds.
    void SetExpireTime(u32 unixTime);

private:
    string m_serverUrl;
    u32 m_roomId;
    bool m_isHost;
    u32 m_expire = 0;
    DateTime m_expireDate;
};

} // namespace kelm
