#pragma once

#include "master/live/coop_live.h"
#include "protocol/records/room_records.h"
#include "userdata/items/reward_data.h"
#include "userdata/player/title_data.h"
#include "userdata/quests/rival_data.h"

namespace kelm {

/// What clearing a co-op live pays, in the order of its reward group; empty for a group without rows. Made on
/// the first call and kept on the row, also when empty: a reload of the reward rows does not change it.
inline const PtrList<RewardData>& RewardList(const CoopLiveMst& live) {
    if (!live.m_rewardList) live.m_rewardList = ToRewardList(live.RewardMstList());
    return *live.m_rewardList;
}

/// A co-op live on offer. Without a row its values are 0 or empty.
class CoopLiveData {
public:
    explicit CoopLiveData(u32 liveId);

    const Ptr<CoopLiveMst>& Mst() const { return m_mst; }
    KELM_FORWARD(OrEmpty(m_mst), LiveId, UseStamina, StageId, MusicId)
    LIVE_TYPE LiveType() const { return m_mst ? m_mst->LiveType() : LIVE_TYPE::NORMAL; }
    string LiveName() const { return OrEmpty(m_mst).Name(); }
    u32 Level() const { return OrEmpty(m_mst).DifficultLevel(); }
    Ptr<kelm::MusicMst> MusicMst() const { return m_mst ? m_mst->MusicMst() : nullptr; }
    Ptr<kelm::UnitMst> UnitMst() const { return m_mst ? m_mst->UnitMst() : nullptr; }
    string MusicName() const;

private:
    Ptr<CoopLiveMst> m_mst;
};

/// What the host of a co-op room chose.
class RoomSettingData : public SharedWrapper<RoomSettingDataP> {
public:
    explicit RoomSettingData(const RoomSettingDataP& data) : RoomSettingData(New<RoomSettingDataP>(data)) {}
    /// Over the settings record handed in, not a copy of it.
    explicit RoomSettingData(Ptr<RoomSettingDataP> data);
    static Ptr<RoomSettingData> CreateSetting(u32 liveId, ROOM_GUIDANCE_TYPE guidance, string password,
                                              string comment);

    u32 LiveId() const { return m_data->live_id; }
    ROOM_GUIDANCE_TYPE RoomGuidanceType() const { return m_data->room_guidance_type; }
    const string& Password() const { return m_data->password; }
    bool IsLock() const { return !m_data->password.empty(); }
    const string& RoomComment() const { return m_data->comment; }
    /// An unknown live shows the first of the table.
    const Ptr<CoopLiveMst>& LiveMst() const { return m_liveMst; }
    KELM_FORWARD(OrEmpty(m_liveMst), MusicMst)
    /// Looked up on first use and kept once found.
    Ptr<kelm::RivalUnitMst> RivalUnitMst() const;
    /// Made on first use and kept.
    Ptr<kelm::RivalUnitData> RivalUnitData() const;

private:
    Ptr<CoopLiveMst> m_liveMst;
    mutable Ptr<kelm::RivalUnitMst> m_rivalUnitMst;
    mutable Ptr<kelm::RivalUnitData> m_rivalUnitData;
};

/// One line of the room list. Its settings are the record's own.
class RoomSummaryData : public SharedWrapper<RoomSummaryDataP> {
public:
    explicit RoomSummaryData(const RoomSummaryDataP& data) : RoomSummaryData(New<RoomSummaryDataP>(data)) {}
    /// Over the line handed in, not a copy of it.
    explicit RoomSummaryData(Ptr<RoomSummaryDataP> data);
    /// Made-up rooms, numbered from 1, for playing offline.
    static Ptr<RoomSummaryData> CreateDummy(u32 id);
    static PtrList<RoomSummaryData> CreateDummyList(int length);

    u32 RoomId() const { return m_data->room_id; }
    /// As the record had it when this was made.
    const string& ServerUrl() const { return m_serverUrl; }
    bool IsLock() const { return m_data->password_flag == 1; }
    u8 UserNum() const { return m_data->user_num; }
    const Ptr<kelm::RoomSettingData>& RoomSettingData() const { return m_roomSettingData; }
    const string& OwnerName() const { return m_data->player_name; }
    u16 OwnerLevel() const { return m_data->player_level; }
    /// The owner's favourite idol.
    u32 FavoriteCardID() const { return m_data->favorite_chara_id; }
    const Ptr<kelm::TitleData>& TitleData() const { return m_titleData; }

private:
    Ptr<kelm::RoomSettingData> m_roomSettingData;
    Ptr<kelm::TitleData> m_titleData;
    string m_serverUrl;
};

KELM_ENUM(ROOM_FILTER_FLAG);
KELM_ENUM(RoomSortType, DIFFICULT_LEVEL, PRODUCER_LEVEL);
/// The state of the room list. Copying it takes the key and direction only.
class RoomSortData
    : public SortData<ROOM_FILTER_FLAG, RoomSortType, RoomSortType::DIFFICULT_LEVEL, Ascending> {
public:
    RoomSortData() = default;
    RoomSortData(RoomSortType sortType, bool isDesc) {
        SetSortType(sortType);
        SetIsDesc(isDesc);
    }
    RoomSortData(const RoomSortData& other) : RoomSortData(other.SortType(), other.IsDesc()) {}
    RoomSortData& operator=(const RoomSortData& other) {
        Set(other);
        return *this;
    }

    void Set(const RoomSortData& other) {
        SetSortType(other.SortType());
        SetIsDesc(other.IsDesc());
    }
    /// Back to the default key; the direction stays.
    void ResetSortType() { SetSortType(DEFAULT_SORT_TYPE); }
};

/// The operations over the lines of the room list.
inline namespace RoomSummaryDataExt {

/// One line per wire record, in order, made anew on every walk.
inline auto ToWithMst(const List<RoomSummaryDataP>& payloads) {
    return ToWithMstOnDemand<RoomSummaryData>(payloads);
}
/// Stably ascending by the key; a value that names no key leaves the order.
PtrList<RoomSummaryData> OrderByAtType(PtrList<RoomSummaryData> rooms, RoomSortType type);
/// Reversed whole when descending, so that rooms of one key come in reverse arrival order.
PtrList<RoomSummaryData> SortAtData(const PtrList<RoomSummaryData>& rooms, const RoomSortData& data);

} // namespace RoomSummaryDataExt

} // namespace kelm
