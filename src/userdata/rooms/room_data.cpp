/*
 * Joins the records of co-op rooms and their settings to the master rows they name, makes up rooms
 * for offline play and sorts the room list. Live and title are resolved when an object is made,
 * the rival unit on first use. Where a row may be missing, `OrEmpty` puts an empty one in its
 * place.
 */
#include "userdata/rooms/room_data.h"

#include "core/random_utils.h"
#include "master/live/music.h"

namespace kelm {

CoopLiveData::CoopLiveData(u32 liveId) : m_mst(CoopLiveTable::FindAtLiveId(liveId)) {}

string CoopLiveData::MusicName() const {
    return OrEmpty(MusicMst()).MusicName();
}

// Reads `m_data`, because `data` has been moved into the base by then. The row is chosen once: a
// later change to `live_id` in the shared record shows in `LiveId` but not in `LiveMst`.
RoomSettingData::RoomSettingData(Ptr<RoomSettingDataP> data)
    : SharedWrapper(std::move(data)),
      m_liveMst(CoopLiveTable::FindOrFirst(&CoopLiveMst::LiveId, m_data->live_id)) {}

Ptr<RoomSettingData> RoomSettingData::CreateSetting(u32 liveId, ROOM_GUIDANCE_TYPE guidance, string password,
                                                    string comment) {
    return New<RoomSettingData>(RoomSettingDataP{liveId, guidance, std::move(password), std::move(comment)});
}

Ptr<RivalUnitMst> RoomSettingData::RivalUnitMst() const {
    if (!m_rivalUnitMst) m_rivalUnitMst = RivalUnitTable::FindAtRivalUnitId(OrEmpty(m_liveMst).RivalUnitId());
    return m_rivalUnitMst;
}

// Keeps the object built from the first lookup, even if that found no row, whereas `RivalUnitMst`
// looks again until it finds one.
Ptr<RivalUnitData> RoomSettingData::RivalUnitData() const {
    if (!m_rivalUnitData) m_rivalUnitData = New<kelm::RivalUnitData>(RivalUnitMst());
    return m_rivalUnitData;
}

RoomSummaryData::RoomSummaryData(Ptr<RoomSummaryDataP> data)
    : SharedWrapper(std::move(data)),
      m_roomSettingData(New<kelm::RoomSettingData>(m_data->room_setting_data.Shared())),
      m_titleData(New<kelm::TitleData>(m_data->player_title_id)), m_serverUrl(m_data->server_url) {}

// The draws come in the order of the fields below, so that a seed gives the same rooms.
Ptr<RoomSummaryData> RoomSummaryData::CreateDummy(u32 id) {
    RoomSummaryDataP room{.room_id = id, .player_name = fmt::format("Guest@{}", id)};
    room.player_level = static_cast<u16>(RandomUtils::Range(1, 100));
    room.player_title_id = OrEmpty(ElementAtRandom(TitleTable::List())).TitleId();
    // Replaces the settings as a whole, so it has to come before the lines that fill in their
    // other fields.
    room.room_setting_data = {.live_id = OrEmpty(ElementAtRandom(CoopLiveTable::List())).LiveId()};
    room.room_setting_data->room_guidance_type = EnumUtils<ROOM_GUIDANCE_TYPE>::Random();
    room.room_setting_data->comment = "Nice to meet you!";
    room.user_num = static_cast<u8>(RandomUtils::Range(1, 6));
    room.favorite_chara_id = u32(GetIdIfNotNull(ElementAtRandom(CharaTable::MainList())));
    return New<RoomSummaryData>(room);
}

PtrList<RoomSummaryData> RoomSummaryData::CreateDummyList(int length) {
    PtrList<RoomSummaryData> rooms;
    for (int id = 1; id <= length; ++id) rooms.push_back(CreateDummy(id));
    return rooms;
}

inline namespace RoomSummaryDataExt {

PtrList<RoomSummaryData> OrderByAtType(PtrList<RoomSummaryData> rooms, RoomSortType type) {
    switch (type) {
    case RoomSortType::DIFFICULT_LEVEL:
        return SortedByKey(std::move(rooms), [](const RoomSummaryData& room) {
            return OrEmpty(room.RoomSettingData()->LiveMst()).DifficultLevel();
        });
    case RoomSortType::PRODUCER_LEVEL: return SortedByKey(std::move(rooms), &RoomSummaryData::OwnerLevel);
    }
    return rooms;
}

// Works on a copy, so the caller's order stays. Rooms A, B, C with levels 3, 1, 3 sort to B, A, C
// and, when descending, come out as C, A, B.
PtrList<RoomSummaryData> SortAtData(const PtrList<RoomSummaryData>& rooms, const RoomSortData& data) {
    return ReverseIfDesc(OrderByAtType(rooms, data.SortType()), data);
}

} // namespace RoomSummaryDataExt

} // namespace kelm
