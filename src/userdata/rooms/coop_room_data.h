#pragma once

#include "core/date_time.h"
#include "userdata/cards/battle_card_data.h"
#include "userdata/decks/deck_data.h"
#include "userdata/rooms/room_data.h"

namespace kelm {

/// A member's unit of five in seat order: her main card at her seat's place among the first four of her under
/// cards, which are the other cards of her unit.
PtrList<CardData> UnitInSeatOrder(const Ptr<CardData>& mainCard, const PtrList<CardData>& underCards,
                                  POSITION_TYPE position);

/// A member of a co-op room. The main card stands at the member's seat. The under cards are the other four of
/// the unit and then the deck's own under cards; an empty slot is null.
class CoopRoomUserData {
public:
    explicit CoopRoomUserData(const RoomUserDataP& data);
    /// The deck's first card becomes the main card, the rest its under cards, each a card of its own over the
    /// deck card's record; the wire record stays empty.
    CoopRoomUserData(u64 userId, string name, u16 level, u32 titleId, u32 totalParam, POSITION_TYPE position,
                     const IDeckData& deck);
    /// Fills an empty seat with copies of another member's cards; on an empty place of that unit the seat's
    /// main card is a copy of the blank card. Throws unless that unit reaches the seat.
    CoopRoomUserData(const CoopRoomUserData& member, POSITION_TYPE position);

    static Ptr<CoopRoomUserData> CreateMyUserData(POSITION_TYPE position);
    /// A made-up member for playing offline.
    static Ptr<CoopRoomUserData> CreateDummy(u64 id, POSITION_TYPE position);
    /// Made-up members for playing offline. The list begins with the player.
    static PtrList<CoopRoomUserData> CreateDummyList(int length, POSITION_TYPE myPosition);

    /// The wire record the member was made of; empty for one made here.
    const RoomUserDataP& Data() const { return m_data; }
    u64 UserID() const { return m_userId; }
    const string& Name() const { return m_name; }
    u16 Level() const { return m_level; }
    u32 TitleID() const { return m_titleId; }
    const Ptr<kelm::TitleData>& TitleData() const { return m_titleData; }
    /// The favourite idol.
    u32 FavoriteCardID() const { return m_favoriteCardID; }
    POSITION_TYPE PositionType() const { return m_positionType; }

    u32 TotalParam() const { return m_totalParam; }
    void SetTotalParam(u32 totalParam) { m_totalParam = totalParam; }
    /// Only a flag of 1 is ready.
    bool IsReady() const { return m_isReady == 1; }
    void SetReady(bool isReady) { m_isReady = isReady; }

    const Ptr<CardData>& MainCard() const { return m_mainCardData; }
    const PtrList<CardData>& UnderCardList() const { return m_underCardList; }
    PtrList<CardData> UnderCardListWithoutNull() const { return ToList(NotNull(m_underCardList)); }
    /// The unit of five in seat order, and the deck's own under cards.
    PtrList<CardData> MainList() const;
    PtrList<CardData> DefUnderList() const;
    /// `MainList` and then `UnderCardList`, so four cards appear twice.
    PtrList<CardData> AllCardList() const { return ToList(Concat(MainList(), m_underCardList)); }
    Ptr<kelm::MainDeckData> MainDeckData() const;
    Ptr<CoopCostumeData> CostumeData() const { return New<CoopCostumeData>(m_mainCardData); }
    Ptr<CoopAbilityData> AbilityfData() const { return New<CoopAbilityData>(m_mainCardData); }

    /// Takes the deck's own cards, not copies.
    void ApplyDeckData(const kelm::MainDeckData& deck);
    void ChangeMainCard(const CardDataP& data) { m_mainCardData->Set(data); }
    /// Slots count from 1; one that does not exist stands for the nearest.
    void ChangeUnderCard(const CardDataP& data, int slot);
    /// Indices count from 0; one that does not exist is an error.
    void RemoveUnderCard(int index);

private:
    RoomUserDataP m_data{};
    Ptr<CardData> m_mainCardData;
    PtrList<CardData> m_underCardList;
    string m_name;
    POSITION_TYPE m_positionType{};
    u16 m_level = 0;
    u32 m_titleId = 0;
    u64 m_userId = 0;
    u32 m_favoriteCardID = 0;
    /// Made once, of the title id.
    Ptr<kelm::TitleData> m_titleData;
    u8 m_isReady = 0;
    u32 m_totalParam = 0;
};

inline namespace CoopRoomUserDataExt {

/// Null when nobody matches.
Ptr<CoopRoomUserData> FindAtUserId(const PtrList<CoopRoomUserData>& members, u64 userId);
Ptr<CoopRoomUserData> FindAtPositionType(const PtrList<CoopRoomUserData>& members, POSITION_TYPE position);
PtrList<CoopRoomUserData> FindAllAtWithoutUserID(const PtrList<CoopRoomUserData>& members, u64 userId);
bool IsAllUserReady(const PtrList<CoopRoomUserData>& members);
bool IsFullMember(const PtrList<CoopRoomUserData>& members);

} // namespace CoopRoomUserDataExt

/// How a room goes on to its live once its members' ready flags change. Short of a full room with time left,
/// the host is asked before the computer takes the empty seats; a full room, or one whose time is up, starts
/// by itself once everybody is ready.
KELM_ENUM(LiveStartWay, WAIT, ASK, START);
LiveStartWay ToLiveStartWay(const PtrList<CoopRoomUserData>& members, bool isTimeLimit);

/// A co-op room. Its expiry is in Unix seconds.
class CoopRoomData {
public:
    explicit CoopRoomData(const RoomDataP& data);
    CoopRoomData(u32 roomId, u32 expire, Ptr<kelm::RoomSettingData> setting,
                 PtrList<CoopRoomUserData> members);

    /// A room that the player has just opened, alone at the centre.
    static Ptr<CoopRoomData> CreateMyRoom(Ptr<kelm::RoomSettingData> setting, u32 roomId, u32 expire);
    /// A made-up room for playing offline; a count of 0 is drawn at random.
    static Ptr<CoopRoomData> CreateDummy(int userCount, u32 roomId, POSITION_TYPE myPosition);
    /// Made-up settings of some guidance type; `id` is not read.
    static RoomSettingDataP CreateDummyRoomSetting(u32 id);
    /// `length` empty members.
    static List<RoomUserDataP> CreateDummyPlayer(int length);

    u32 RoomId() const { return m_roomId; }
    const Ptr<kelm::RoomSettingData>& RoomSettingData() const { return m_setting; }
    PtrList<CoopRoomUserData>& UserList() { return m_members; }
    const PtrList<CoopRoomUserData>& UserList() const { return m_members; }
    /// The player's own entry, or null.
    Ptr<CoopRoomUserData> MyData() const;

    u32 Expire() const { return m_expire; }
    void SetTimeLimit(u32 expire);
    const DateTime& ExpireDate() const { return m_expireDate; }
    /// The time that is left, down to zero.
    TimeSpan ExpireTimeSpan() const;
    bool IsTimeLimit() const;

private:
    u32 m_roomId;
    Ptr<kelm::RoomSettingData> m_setting;
    PtrList<CoopRoomUserData> m_members;
    u32 m_expire;
    DateTime m_expireDate;
};

namespace CoopRoomDataExt {

/// One room per wire room, in order, each made when it is reached.
inline auto ToWithMst(const List<RoomDataP>& rooms) {
    return ToWithMstOnDemand<CoopRoomData>(rooms);
}

} // namespace CoopRoomDataExt

} // namespace kelm
