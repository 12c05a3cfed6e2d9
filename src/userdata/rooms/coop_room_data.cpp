/*
 * Builds co-op room members and the room itself from wire records, the player's own deck or random
 * values, and answers questions about seats, readiness and expiry. A member keeps the main card
 * apart from one flat list of under cards, whose first four places are the rest of the unit; the
 * unit in seat order is put together from these two and the seat on each call. Edits therefore
 * have to keep list places stable, with null for an empty slot. The free functions over a member
 * list pass over null entries.
 */
#include "userdata/rooms/coop_room_data.h"

#include "core/enums/position_type_text.h"
#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "core/settings/mng_server_info.h"
#include "userdata/cards/card_list.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {
namespace {

constexpr int OTHER_SEATS = MainDeckData::CARD_SLOT_COUNT - 1;
constexpr u32 DUMMY_ROOM_SECONDS = 3600;

// Compares by unique id, so a copy of the main card is left out as well as the card itself. Null
// entries stay, because a card's place in the list decides its seat. `main` must not be null once
// the list holds a card.
PtrList<CardData> Without(const PtrList<CardData>& cards, const Ptr<CardData>& main) {
    return FindAll(cards,
                   [&](const Ptr<CardData>& card) { return !card || card->UniqId() != main->UniqId(); });
}

/// A card of its own over the record of `card`, so that the two read and write one record.
Ptr<CardData> OverSameRecord(const Ptr<CardData>& card) {
    if (!card) return nullptr;
    const auto over = New<CardData>(card->Data());
    over->Set(*card);
    return over;
}

/// An empty place of a unit holds the blank card.
const Ptr<CardData>& OrBlank(const Ptr<CardData>& card) {
    return card ? card : CardData::DUMMY();
}

} // namespace

// The deck, its main card and the player summary are read without a test, so the record must have
// them. `m_titleData` is made from `m_titleId`, which must stay declared before it.
CoopRoomUserData::CoopRoomUserData(const RoomUserDataP& data)
    : m_data(data), m_mainCardData(New<CardData>(*data.deck_data->main_card_data)),
      m_name(data.player_summary_data->name), m_positionType(data.position_type),
      m_level(data.player_summary_data->level), m_titleId(data.player_summary_data->title_id),
      m_userId(data.player_summary_data->user_id),
      m_favoriteCardID(data.player_summary_data->favorite_chara_id),
      m_titleData(New<kelm::TitleData>(m_titleId)), m_isReady(data.ready_flag),
      m_totalParam(data.player_summary_data->total_param) {
    // An empty `card_data` list marks an empty slot; it is kept as null so that later cards hold
    // their index.
    for (const BattleCardDataP& slot : data.deck_data->under_card_list)
        m_underCardList.push_back(slot.card_data.empty() ? nullptr : New<CardData>(slot.card_data[0]));
}

CoopRoomUserData::CoopRoomUserData(u64 userId, string name, u16 level, u32 titleId, u32 totalParam,
                                   POSITION_TYPE position, const IDeckData& deck)
    : m_underCardList(Select(deck.AllCardList(), OverSameRecord)), m_name(std::move(name)),
      m_positionType(position), m_level(level), m_titleId(titleId), m_userId(userId),
      m_titleData(New<kelm::TitleData>(titleId)), m_totalParam(totalParam) {
    m_mainCardData = Dequeue(m_underCardList);
}

// `m_mainCardData` must stay declared before `m_underCardList`, whose initialiser reads it to
// leave the seat's card out. The new entry has the user id of `member`, but its ready flag starts
// at 0.
CoopRoomUserData::CoopRoomUserData(const CoopRoomUserData& member, POSITION_TYPE position)
    : m_mainCardData(New<CardData>(*OrBlank(member.MainList()[ToIndex(position)]))),
      m_underCardList(Snapshot(Without(ToList(NotNull(member.AllCardList())), m_mainCardData))),
      m_name(member.m_name), m_positionType(position), m_level(member.m_level), m_titleId(member.m_titleId),
      m_userId(member.m_userId), m_favoriteCardID(member.m_favoriteCardID),
      m_titleData(New<kelm::TitleData>(m_titleId)), m_totalParam(member.m_totalParam) {}

Ptr<CoopRoomUserData> CoopRoomUserData::CreateMyUserData(POSITION_TYPE position) {
    const IDeckData& deck = *MngDeckData::MainDeckData();
    return New<CoopRoomUserData>(MngPlayerData::UserId(), MngPlayerData::Name(), MngPlayerData::Level(),
                                 MngPlayerData::TitleId(), GetTotalParam(deck.AllCardList()), position, deck);
}

// Each draw is a statement of its own, because C++ leaves the order of evaluating call arguments
// open and a seed would not fix the result. At least one deck must exist, as the drawn one is
// dereferenced.
Ptr<CoopRoomUserData> CoopRoomUserData::CreateDummy(u64 id, POSITION_TYPE position) {
    const u16 level = RandomUtils::Range<u16>(100);
    const u32 titleId = OrEmpty(ElementAtRandom(TitleTable::List())).TitleId();
    const u32 totalParam = RandomUtils::Range(99999u);
    const Ptr<IDeckData> deck = ElementAtRandom(MngDeckData::DeckList());
    return New<CoopRoomUserData>(id, fmt::format("Dummy{}", id), level, titleId, totalParam, position, *deck);
}

PtrList<CoopRoomUserData> CoopRoomUserData::CreateDummyList(int length, POSITION_TYPE myPosition) {
    PtrList<CoopRoomUserData> members{CreateMyUserData(myPosition)};
    const List<POSITION_TYPE> others = OrderByShuffle(FindAll(
        PositionTypeUtils::ListWithoutNone(), [=](POSITION_TYPE seat) { return seat != myPosition; }));
    // The player counts towards `length`: 3 gives the player and dummies 1 and 2, while 0 still
    // gives the player alone. Walking the shuffled seats keeps two members off one seat and caps
    // the count.
    for (int i = 0; i < std::min(length - 1, others.Count()); ++i)
        members.push_back(CreateDummy(i + 1, others[i]));
    return members;
}

// With under cards a, b, c, d and seat index 2 the unit is a, b, main, c, d. With only a and b,
// index 4 is clamped to 2 and the main card goes last, so a short list gives a shorter unit.
PtrList<CardData> UnitInSeatOrder(const Ptr<CardData>& mainCard, const PtrList<CardData>& underCards,
                                  POSITION_TYPE position) {
    PtrList<CardData> unit = ToList(Pager(underCards, 0, OTHER_SEATS));
    InsertAt(unit, std::clamp(ToIndex(position), 0, unit.Count()), mainCard);
    return unit;
}

PtrList<CardData> CoopRoomUserData::MainList() const {
    return UnitInSeatOrder(m_mainCardData, m_underCardList, PositionType());
}

PtrList<CardData> CoopRoomUserData::DefUnderList() const {
    return {m_underCardList.begin() + std::min(OTHER_SEATS, m_underCardList.Count()), m_underCardList.end()};
}

Ptr<MainDeckData> CoopRoomUserData::MainDeckData() const {
    return New<kelm::MainDeckData>(
        MainDeckDataP{"", SelectUniqIdOrDefault(MainList()), SelectUniqIdOrDefault(DefUnderList())});
}

// Reverses the layout of `MainList`: at seat index 2, deck cards a, b, M, c, d become main card M
// and under cards a, b, c, d, followed by the deck's own. The main card is set first because
// `Without` needs its id.
void CoopRoomUserData::ApplyDeckData(const kelm::MainDeckData& deck) {
    m_mainCardData = deck.CardList()[ToIndex(PositionType())];
    m_underCardList = ToList(Concat(Without(deck.CardList(), m_mainCardData), deck.UnderCardList()));
    SetTotalParam(GetTotalParam(deck.AllCardList()));
}

void CoopRoomUserData::ChangeUnderCard(const CardDataP& data, int slot) {
    if (m_underCardList.empty()) return;
    // Slot 1 is index 0; with eight cards, slot 0 also lands on index 0 and slot 12 on index 7. An
    // empty list has to return earlier, since it would give `std::clamp` an upper bound below its
    // lower one.
    Ptr<CardData>& card = m_underCardList[std::clamp(slot - 1, 0, m_underCardList.Count() - 1)];
    if (card)
        card->Set(data);
    else
        card = New<CardData>(data);
}

void CoopRoomUserData::RemoveUnderCard(int index) {
    if (!m_underCardList.HasIndex(index))
        Throw(ErrorKind::Index, "under card {} of {}", index, m_underCardList.Count());
    // Erasing the entry instead would move the later cards down and pull one of the deck's own
    // under cards into the unit.
    m_underCardList[index] = nullptr;
}

inline namespace CoopRoomUserDataExt {

Ptr<CoopRoomUserData> FindAtUserId(const PtrList<CoopRoomUserData>& members, u64 userId) {
    return Find(members, [=](const auto& member) { return member && member->UserID() == userId; });
}

Ptr<CoopRoomUserData> FindAtPositionType(const PtrList<CoopRoomUserData>& members, POSITION_TYPE position) {
    return Find(members, [=](const auto& member) { return member && member->PositionType() == position; });
}

PtrList<CoopRoomUserData> FindAllAtWithoutUserID(const PtrList<CoopRoomUserData>& members, u64 userId) {
    return FindAll(members, [=](const auto& member) { return member && member->UserID() != userId; });
}

bool IsAllUserReady(const PtrList<CoopRoomUserData>& members) {
    return All(NotNull(members), &CoopRoomUserData::IsReady);
}

bool IsFullMember(const PtrList<CoopRoomUserData>& members) {
    return ToList(NotNull(members)).Count() >= KelmUtils::MAX_COOP_ROOM_USER_NUM;
}

} // namespace CoopRoomUserDataExt

// Running out of time does not override a member who is not ready: that gives WAIT either way.
// When all are ready but seats are empty, the result is ASK with time left and START without.
LiveStartWay ToLiveStartWay(const PtrList<CoopRoomUserData>& members, bool isTimeLimit) {
    if (NotNull(members).empty() || !IsAllUserReady(members)) return LiveStartWay::WAIT;
    return isTimeLimit || IsFullMember(members) ? LiveStartWay::START : LiveStartWay::ASK;
}

CoopRoomData::CoopRoomData(const RoomDataP& data)
    : CoopRoomData(data.room_id, data.expire, New<kelm::RoomSettingData>(*data.room_setting_data),
                   ToWithMst<CoopRoomUserData>(data.user_list)) {}

CoopRoomData::CoopRoomData(u32 roomId, u32 expire, Ptr<kelm::RoomSettingData> setting,
                           PtrList<CoopRoomUserData> members)
    : m_roomId(roomId), m_setting(std::move(setting)), m_members(std::move(members)), m_expire(expire),
      m_expireDate(DateManager::DateTimeFromUnixTime(expire)) {}

// The date is derived from the seconds, and the expiry checks read only the date, so both change
// together.
void CoopRoomData::SetTimeLimit(u32 expire) {
    m_expire = expire;
    m_expireDate = DateManager::DateTimeFromUnixTime(expire);
}

Ptr<CoopRoomData> CoopRoomData::CreateMyRoom(Ptr<kelm::RoomSettingData> setting, u32 roomId, u32 expire) {
    const PtrList<CoopRoomUserData> members{CoopRoomUserData::CreateMyUserData(POSITION_TYPE::CENTER)};
    return New<CoopRoomData>(roomId, expire, std::move(setting), members);
}

Ptr<CoopRoomData> CoopRoomData::CreateDummy(int userCount, u32 roomId, POSITION_TYPE myPosition) {
    if (userCount == 0) userCount = RandomUtils::Range(KelmUtils::MAX_COOP_ROOM_USER_NUM);
    return New<CoopRoomData>(roomId, MngServerInfo::NowUt() + DUMMY_ROOM_SECONDS,
                             New<kelm::RoomSettingData>(CreateDummyRoomSetting(roomId)),
                             CoopRoomUserData::CreateDummyList(userCount, myPosition));
}

RoomSettingDataP CoopRoomData::CreateDummyRoomSetting(u32) {
    return {.room_guidance_type = EnumUtils<ROOM_GUIDANCE_TYPE>::Random()};
}

List<RoomUserDataP> CoopRoomData::CreateDummyPlayer(int length) {
    // Without the lower bound a negative length would turn into a huge `size_t`.
    return List<RoomUserDataP>(size_t(std::max(length, 0)));
}

Ptr<CoopRoomUserData> CoopRoomData::MyData() const {
    return FindAtUserId(m_members, MngPlayerData::UserId());
}

TimeSpan CoopRoomData::ExpireTimeSpan() const {
    return MngServerInfo::OffsetTimeSpanInvOrDefault(ExpireDate());
}

bool CoopRoomData::IsTimeLimit() const {
    return MngServerInfo::IsOver(ExpireDate());
}

} // namespace kelm
