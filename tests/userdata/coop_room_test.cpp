#include "userdata/rooms/battle_room_data.h"
#include "userdata/rooms/coop_room_data.h"
#include "userdata/rooms/room_data.h"

#include "core/enums/currency_type.h"
#include "core/enums/matching_condition_type.h"
#include "core/enums/matching_status.h"
#include "core/enums/multi_live_status.h"
#include "core/enums/multi_room_type.h"
#include "core/enums/multi_style_type.h"
#include "core/enums/position_type_text.h"
#include "core/enums/room_target_type.h"
#include "core/json.h"
#include "core/settings/mng_server_info.h"
#include "master/charas/chara.h"
#include "master/live/battle_rank.h"
#include "master/quests/rival.h"
#include "realtime/messages/battle.h"
#include "support/player_test.h"
#include "tiny_game.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/player/multi_data.h"
#include "userdata/rooms/multiplay_check_status.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using testing::ElementsAre;

/// Main card 1, unit cards 2 to 5, then an empty slot and card 6.
CoopRoomUserData MemberAt(POSITION_TYPE seat) {
    RoomUserDataP data{.position_type = seat, .deck_data = DeckDataP{CardDataP{.card_uniqid = 1}}};
    for (const u64 id : {2, 3, 4, 5, 0, 6})
        data.deck_data->under_card_list.push_back({List<CardDataP>(id != 0, {.card_uniqid = id})});
    return CoopRoomUserData(data);
}

TEST(CoopRoomUser, TheMainCardStandsAtTheMembersSeat) {
    const CoopRoomUserData member = MemberAt(POSITION_TYPE::RIGHT_SIDE);
    EXPECT_THAT(SelectUniqIdOrDefault(member.MainList()), ElementsAre(2, 3, 4, 5, 1));
    EXPECT_THAT(SelectUniqIdOrDefault(member.DefUnderList()), ElementsAre(0, 6));

    const CoopRoomUserData standIn(member, POSITION_TYPE::LEFT_FRONT);
    EXPECT_THAT(SelectUniqIdOrDefault(standIn.MainList()), ElementsAre(2, 3, 4, 5, 1));
    EXPECT_NE(standIn.MainCard(), member.MainList()[1]);
}

TEST(CoopRoomUser, TakesTheNearestSlotForACardAndRefusesToEmptyOneThatIsNot) {
    CoopRoomUserData member = MemberAt(POSITION_TYPE::CENTER);
    member.ChangeUnderCard({.card_uniqid = 7}, 0);
    member.ChangeUnderCard({.card_uniqid = 8}, 5);
    member.ChangeUnderCard({.card_uniqid = 9}, 200);
    member.RemoveUnderCard(1);
    EXPECT_THAT(SelectUniqIdOrDefault(member.UnderCardList()), ElementsAre(7, 0, 4, 5, 8, 9));
    for (const int index : {-1, 6}) EXPECT_THROW(member.RemoveUnderCard(index), Error) << index;
    EXPECT_THAT(SelectUniqIdOrDefault(member.UnderCardList()), ElementsAre(7, 0, 4, 5, 8, 9));
}

// A member built from a deck holds cards of her own that read and write the deck cards' records: the first
// card leads, the others and then the under cards follow, empty slots kept. A deck applied to a member puts
// the card at her seat in front, the very card, and the rest behind it.
using CoopRoomDeck = TinyGameTest;
TEST_F(CoopRoomDeck, AMemberTakesHerCardsFromTheDeckOverTheSameRecords) {
    LogIn(PLAYER);
    CoopRoomUserData member(7, "Mia", 1, 1, 0, POSITION_TYPE::LEFT_FRONT, *MngDeckData::MainDeckData());
    EXPECT_EQ(member.MainCard()->UniqId(), 1u);
    EXPECT_NE(member.MainCard(), MngCardData::Find(1));
    EXPECT_THAT(SelectUniqIdOrDefault(member.UnderCardList()), ElementsAre(2, 0, 0, 0, 3, 0, 0, 0, 0));
    MngCardData::Find(1)->Data().level = 3;
    MngCardData::Find(3)->Data().level = 2;
    EXPECT_EQ(member.MainCard()->Level(), 3);
    EXPECT_EQ(member.UnderCardList()[4]->Level(), 2);

    member.ApplyDeckData(MainDeckData({"", {1, 2, 0, 0, 0}, {0, 0, 0, 0, 0}}));
    EXPECT_EQ(member.MainCard(), MngCardData::Find(2));
    EXPECT_THAT(SelectUniqIdOrDefault(member.UnderCardList()), ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0));
    // Ann's 2557 and Bea's 1500.
    EXPECT_EQ(member.TotalParam(), 4057u);
    EXPECT_THAT(member.MainDeckData()->CardUniqIdList(), ElementsAre(1, 2, 0, 0, 0));

    const PtrList<CoopRoomUserData> alone = CoopRoomUserData::CreateDummyList(1, POSITION_TYPE::LEFT_SIDE);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0]->Name(), "Mia");
    EXPECT_EQ(alone[0]->PositionType(), POSITION_TYPE::LEFT_SIDE);

    // Made-up members fill other seats, each on its own, named after their number.
    const PtrList<CoopRoomUserData> three = CoopRoomUserData::CreateDummyList(3, POSITION_TYPE::RIGHT_FRONT);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0]->Name(), "Mia");
    EXPECT_EQ(three[0]->PositionType(), POSITION_TYPE::RIGHT_FRONT);
    EXPECT_EQ(three[1]->Name(), "Dummy1");
    EXPECT_EQ(three[2]->Name(), "Dummy2");
    for (const auto& dummy : {three[1], three[2]})
        EXPECT_THAT(dummy->PositionType(),
                    testing::Not(testing::AnyOf(POSITION_TYPE::NONE, POSITION_TYPE::RIGHT_FRONT)));
    EXPECT_NE(three[1]->PositionType(), three[2]->PositionType());
}

// The host is asked to start short of a full room with time left; a full room, or one whose time is up,
// starts by itself; nothing happens while somebody is not ready.
// A member keeps her own copy of what the wire said of her; one that fills an empty seat with her cards
// carries her name and numbers but was never on the wire.
TEST(CoopRoomUser, TakesHerFieldsFromTheWireAndOnlyAFlagOfOneIsReady) {
    const auto member = [](u8 readyFlag) {
        RoomUserDataP data{.position_type = POSITION_TYPE::CENTER,
                           .player_summary_data = RoomPlayerSummaryDataP{.user_id = 9,
                                                                         .name = "Aki",
                                                                         .level = 12,
                                                                         .title_id = 3,
                                                                         .favorite_chara_id = 7,
                                                                         .total_param = 4000},
                           .deck_data = DeckDataP{CardDataP{.card_uniqid = 1}},
                           .ready_flag = readyFlag};
        for (const u64 id : {2, 3, 4, 5}) data.deck_data->under_card_list.push_back({{{.card_uniqid = id}}});
        return CoopRoomUserData(data);
    };
    const CoopRoomUserData host = member(1);
    EXPECT_EQ(host.UserID(), 9u);
    EXPECT_EQ(host.Name(), "Aki");
    EXPECT_EQ(host.Level(), 12);
    EXPECT_EQ(host.TitleID(), 3u);
    EXPECT_EQ(host.FavoriteCardID(), 7u);
    EXPECT_EQ(host.TotalParam(), 4000u);
    EXPECT_EQ(host.Data().player_summary_data->user_id, 9u);
    EXPECT_TRUE(host.IsReady());
    for (const u8 flag : {0, 2}) EXPECT_FALSE(member(flag).IsReady()) << int(flag);

    const CoopRoomUserData seat(host, POSITION_TYPE::LEFT_SIDE);
    EXPECT_EQ(seat.PositionType(), POSITION_TYPE::LEFT_SIDE);
    EXPECT_EQ(seat.MainCard()->UniqId(), 4u);
    EXPECT_EQ(seat.UserID(), 9u);
    EXPECT_EQ(seat.Name(), "Aki");
    EXPECT_EQ(seat.FavoriteCardID(), 7u);
    EXPECT_EQ(seat.TotalParam(), 4000u);
    EXPECT_FALSE(seat.IsReady());
    EXPECT_EQ(seat.Data().player_summary_data->user_id, 0u);
    EXPECT_EQ(seat.Data().player_summary_data->name, "");
}

TEST(LiveStartWayTest, AsksShortOfAFullRoomAndStartsAFullOrLateOne) {
    using enum LiveStartWay;
    struct Case {
        List<u8> readyFlags;
        bool isTimeLimit;
        LiveStartWay way;
    };
    const Case cases[] = {
        {{1}, false, ASK},
        {{1, 1, 1}, false, ASK},
        {{1, 1, 1, 1, 1}, false, START},
        {{1, 1, 1, 1, 0}, false, WAIT},
        {{1, 0, 1}, true, WAIT},
        {{1, 1, 1}, true, START},
        {{1}, true, START},
        {{}, true, WAIT},
        {{0}, false, WAIT},
    };
    for (const Case& each : cases) {
        PtrList<CoopRoomUserData> members;
        for (const u8 flag : each.readyFlags)
            members.push_back(New<CoopRoomUserData>(RoomUserDataP{
                .position_type = static_cast<POSITION_TYPE>(members.size() + 1), .ready_flag = flag}));
        EXPECT_EQ(ToLiveStartWay(members, each.isTimeLimit), each.way)
            << each.readyFlags.size() << " members, time up " << each.isTimeLimit;
    }
}

// Offline the room list is made up: rooms numbered from 1 in order, each an owner "Guest@" and its
// number of level 1 to 99, unlocked, with no server, the comment "Nice to meet you!", one to five members,
// and a live, a guidance, a title and a favourite idol drawn from all their rows.
using DummyRoomTest = SampleTablesTest;
TEST_F(DummyRoomTest, MadeUpRoomsAreNumberedInOrderAndDrawEachFieldOverItsWholeRange) {
    EXPECT_THAT(RoomSummaryData::CreateDummyList(0), testing::IsEmpty());
    const PtrList<RoomSummaryData> rooms = RoomSummaryData::CreateDummyList(2000);
    ASSERT_EQ(rooms.size(), 2000u);
    EXPECT_EQ(rooms[0]->OwnerName(), "Guest@1");
    EXPECT_EQ(rooms[11]->OwnerName(), "Guest@12");
    std::set<u32> levels, members, lives, guidances, titles, idols;
    for (u32 id = 1; const Ptr<RoomSummaryData>& room : rooms) {
        EXPECT_EQ(room->RoomId(), id++);
        EXPECT_FALSE(room->IsLock());
        EXPECT_EQ(room->ServerUrl(), "");
        EXPECT_EQ(room->RoomSettingData()->Password(), "");
        EXPECT_EQ(room->RoomSettingData()->RoomComment(), "Nice to meet you!");
        levels.insert(room->OwnerLevel());
        members.insert(room->UserNum());
        lives.insert(room->RoomSettingData()->LiveId());
        guidances.insert(static_cast<u32>(room->RoomSettingData()->RoomGuidanceType()));
        titles.insert(room->TitleData()->TitleId());
        idols.insert(room->FavoriteCardID());
    }
    EXPECT_EQ(levels.size(), 99u);
    EXPECT_EQ(*levels.begin(), 1u);
    EXPECT_EQ(*levels.rbegin(), 99u);
    EXPECT_THAT(members, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(guidances, ElementsAre(0, 1, 2, 3));
    const auto ids = [](const auto& rows, auto id) {
        std::set<u32> all;
        for (const auto& row : rows) all.insert(std::invoke(id, *row));
        return all;
    };
    EXPECT_EQ(lives, ids(CoopLiveTable::List(), &CoopLiveMst::LiveId));
    EXPECT_EQ(titles, ids(TitleTable::List(), &TitleMst::TitleId));
    EXPECT_EQ(idols, ids(CharaTable::MainList(), &CharaMst::CharaId));
}

// The room list sorts by the live's difficulty or the owner's level, stably, and shows a descending order as
// the ascending one reversed, so that rooms of equal rank also swap places. A key it does not know leaves the
// rooms as they came.
TEST(RoomSortTest, ReversesTheWholeAscendingOrderWhenDescending) {
    CoopLiveTable::LoadFromCsv("1,0,Hard,0,0,0,0,HARD,30\n2,0,Easy,0,0,0,0,EASY,10\n");
    PtrList<RoomSummaryData> rooms;
    const struct {
        u32 liveId;
        u16 level;
    } lines[] = {{1, 3}, {2, 7}, {1, 3}, {2, 9}};
    for (u32 id = 1; const auto& [liveId, level] : lines)
        rooms.push_back(
            New<RoomSummaryData>(RoomSummaryDataP{.room_id = id++,
                                                  .room_setting_data = RoomSettingDataP{.live_id = liveId},
                                                  .player_level = level}));
    const auto sorted = [&](RoomSortType type, bool isDesc) {
        return Select(SortAtData(rooms, RoomSortData(type, isDesc)), &RoomSummaryData::RoomId);
    };
    using enum RoomSortType;
    EXPECT_THAT(sorted(PRODUCER_LEVEL, false), ElementsAre(1, 3, 2, 4));
    EXPECT_THAT(sorted(PRODUCER_LEVEL, true), ElementsAre(4, 2, 3, 1));
    EXPECT_THAT(sorted(DIFFICULT_LEVEL, false), ElementsAre(2, 4, 1, 3));
    EXPECT_THAT(sorted(DIFFICULT_LEVEL, true), ElementsAre(3, 1, 4, 2));
    EXPECT_THAT(sorted(static_cast<RoomSortType>(7), false), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(sorted(static_cast<RoomSortType>(7), true), ElementsAre(4, 3, 2, 1));

    RoomSortData data(PRODUCER_LEVEL, true);
    data.ResetSortType();
    EXPECT_EQ(std::tuple(data.SortType(), data.IsDesc()), std::tuple(DIFFICULT_LEVEL, true));
    data.Reset();
    EXPECT_EQ(std::tuple(data.SortType(), data.IsDesc()), std::tuple(DIFFICULT_LEVEL, false));

    // A room is locked by its password; a line of the list by its flag alone. An unknown live shows the
    // table's first.
    EXPECT_FALSE(RoomSettingData(JsonManager::FromJson<RoomSettingDataP>(R"({"p":""})")).IsLock());
    EXPECT_TRUE(RoomSettingData(JsonManager::FromJson<RoomSettingDataP>(R"({"p":"x"})")).IsLock());
    const RoomSummaryData line(JsonManager::FromJson<RoomSummaryDataP>(R"({"pf":0,"rsd":{"li":9,"p":"x"}})"));
    EXPECT_FALSE(line.IsLock());
    EXPECT_EQ(line.RoomSettingData()->LiveMst()->LiveId(), 1u);
    // Its settings are the line's own record, which the record's copies share.
    const RoomSummaryDataP copy = line.Data();
    copy.room_setting_data->password = "";
    EXPECT_FALSE(line.RoomSettingData()->IsLock());
    // A line over a shared record reads what is later written into it.
    const auto shared = New<RoomSummaryDataP>(RoomSummaryDataP{.player_level = 3});
    const RoomSummaryData held(shared);
    shared->player_level = 8;
    EXPECT_EQ(held.OwnerLevel(), 8);
    CoopLiveTable::LoadFromCsv("");

    // Taking another state copies its key and direction, not its filter.
    RoomSortData chosen(PRODUCER_LEVEL, true);
    chosen.SetFilterList({ROOM_FILTER_FLAG{}});
    RoomSortData taken;
    taken.Set(chosen);
    EXPECT_EQ(std::tuple(taken.SortType(), taken.IsDesc(), taken.FilterList().size()),
              std::tuple(PRODUCER_LEVEL, true, size_t{0}));
}

// A room's copy shares its settings and makes a copy of each member.
TEST(RoomSortTest, ACopiedRoomSharesItsSettingsAndCopiesItsMembers) {
    const RoomDataP room{.room_setting_data = RoomSettingDataP{.comment = "Hi"},
                         .user_list = {RoomUserDataP{}}};
    RoomDataP copy = room;
    copy.user_list[0].ready_flag = 1;
    copy.room_setting_data->comment = "Bye";
    EXPECT_EQ(room.user_list[0].ready_flag, 0);
    EXPECT_EQ(room.room_setting_data->comment, "Bye");
}

// The rival unit is looked up again while none is found, and kept once it is.
TEST(RoomSetting, LooksForItsRivalUnitUntilItFindsOne) {
    CoopLiveTable::LoadFromCsv("1,,,,,5\n");
    RivalUnitTable::LoadFromCsv("");
    const RoomSettingData setting(RoomSettingDataP{.live_id = 1});
    EXPECT_FALSE(setting.RivalUnitMst());
    RivalUnitTable::LoadFromCsv("5,Stars\n");
    const Ptr<RivalUnitMst> found = setting.RivalUnitMst();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->RivalUnitName(), "Stars");
    RivalUnitTable::LoadFromCsv("5,Moons\n");
    EXPECT_EQ(setting.RivalUnitMst(), found);
    RivalUnitTable::LoadFromCsv("");
    CoopLiveTable::LoadFromCsv("");
}

TEST(CoopRoomUser, TheCentreLeadsAndAFullRoomHasFiveMembers) {
    EXPECT_THAT(SelectUniqId(MemberAt(POSITION_TYPE::CENTER).MainList()), ElementsAre(1, 2, 3, 4, 5));
    PtrList<CoopRoomUserData> five;
    for (const POSITION_TYPE seat : PositionTypeUtils::ListWithoutNone())
        five.push_back(New<CoopRoomUserData>(MemberAt(seat)));
    EXPECT_TRUE(IsFullMember(five));
    five.back() = nullptr;
    EXPECT_FALSE(IsFullMember(five));
}

// A live is the first row of its id, with no other row to fall back on: without one it is a normal live of no
// name, numbers 0.
TEST(CoopLive, ALiveIdWithoutARowIsANormalLiveOfNothing) {
    MusicTable::LoadFromCsv("3,Alpha");
    CoopLiveTable::LoadFromCsv("1,COOP,Duet,3,4,,,,7,,12\n1,COOP,Second,3");
    const CoopLiveData known(1), missing(99);
    EXPECT_EQ(std::tuple(known.LiveType(), known.LiveName(), known.MusicName(), known.UseStamina(),
                         known.Level(), known.StageId(), known.MusicId()),
              std::tuple(LIVE_TYPE::COOP, "Duet", "Alpha", 12u, 7u, 4u, 3u));
    EXPECT_FALSE(missing.Mst());
    EXPECT_EQ(std::tuple(int(missing.LiveType()), missing.LiveName(), missing.MusicName(),
                         missing.UseStamina(), missing.Level(), missing.StageId(), missing.MusicId(),
                         missing.LiveId()),
              std::tuple(5, "", "", 0u, 0u, 0u, 0u, 0u));
    CoopLiveTable::LoadFromCsv("");
    MusicTable::LoadFromCsv("");
}

TEST(CoopLive, PaysTheRewardsOfItsGroupInTableOrder) {
    CoopLiveRewardTable::LoadFromCsv("7,ITEM,5,3,1\n8,CARD,60,1,0\n7,CURRENCY,FREE,50,0");
    CoopLiveTable::LoadFromCsv("1,,,,,,7\n2,,,,,,9");
    const PtrList<RewardData> rewards = RewardList(*CoopLiveTable::First());
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(std::tuple(rewards[0]->RewardType(), rewards[0]->RewardId(), rewards[0]->Amount(),
                         rewards[0]->IsPositionFix()),
              std::tuple(REWARD_TYPE::ITEM, 5u, 3u, true));
    EXPECT_TRUE(rewards[1]->IsCurrency(CURRENCY_TYPE::FREE));
    EXPECT_EQ(std::tuple(rewards[1]->Amount(), rewards[1]->IsPositionFix()), std::tuple(50u, false));
    EXPECT_TRUE(RewardList(*CoopLiveTable::List()[1]).empty());

    // Kept from the first call, also the empty one, while the row lives; a row of a new load makes its own.
    CoopLiveRewardTable::LoadFromCsv("7,ITEM,6,1,0\n9,ITEM,6,1,0");
    EXPECT_EQ(RewardList(*CoopLiveTable::First())[0], rewards[0]);
    EXPECT_TRUE(RewardList(*CoopLiveTable::List()[1]).empty());
    CoopLiveTable::LoadFromCsv("1,,,,,,7");
    ASSERT_EQ(RewardList(*CoopLiveTable::First()).size(), 1u);
    EXPECT_EQ(RewardList(*CoopLiveTable::First())[0]->RewardId(), 6u);
}

TEST(BattleUser, TakesItsReadyFlagOnceAndIsNeverAFriend) {
    BattleUserData user(JsonManager::FromJson<BattleUserDataP>(
        R"({"p":{"u":"7","n":"Mio","l":12,"fc":"Hi"},"mbd":{"w":3,"r":2,"p":40},"r":1})"));
    EXPECT_EQ(std::tuple(user.UserID(), user.Name(), user.ProducerLevel(), user.FreeComment()),
              std::tuple(7u, "Mio", u16{12}, "Hi"));
    EXPECT_EQ(std::tuple(user.MultiBattleData()->Win(), user.MultiBattleData()->Rank(),
                         user.MultiBattleData()->Point()),
              std::tuple(3u, 2u, 40u));
    EXPECT_TRUE(user.IsReady());
    user.SetReady(false);
    EXPECT_FALSE(user.IsReady());
    user.SetReady(true);
    EXPECT_TRUE(user.IsReady());
    EXPECT_FALSE(user.IsFriend());
    EXPECT_FALSE(BattleUserData(BattleUserDataP{}).IsReady());

    // The summary and the battle record are the record's own, shared with its copies.
    const BattleUserDataP copy = user.Data();
    copy.player_summary_data->name = "Rin";
    copy.multi_battle_data->win = 4;
    EXPECT_EQ(std::pair(user.Name(), user.MultiBattleData()->Win()), std::pair(string("Rin"), 4u));
}

TEST(BattleRoom, CountsDownToItsExpiryAndThenStaysAtZero) {
    // Unix time 1,000,000 is 22:46:40 on the game's clock.
    BattleRoomData room("ws://room", 4, true, 1000000);
    ASSERT_TRUE(MngServerInfo::SetServerTime("1970/01/12 22:46:00"));
    EXPECT_EQ(room.TimeSpan().WholeSeconds(), 40);
    ASSERT_TRUE(MngServerInfo::SetServerTime("1970/01/12 22:50:00"));
    EXPECT_EQ(room.TimeSpan().WholeSeconds(), 0) << "expired";
    room.SetExpireTime(1000300);
    EXPECT_EQ(room.TimeSpan().WholeSeconds(), 100);
}

// Matching makes the client host only for a flag of 1.
TEST(BattleRoom, TakesItsAddressAndHostFromEitherNotice) {
    for (const auto& [isHost, expected] : {std::pair<u8, bool>{1, true}, {0, false}, {2, false}}) {
        const BattleRoomData rank(WebSocket::RecvRankBattleMatchingNotify{
            .server_url = "ws://r", .room_id = 9, .room_expire = 1000000, .is_host = isHost});
        EXPECT_EQ(std::tuple(rank.Url(), rank.RoomID(), rank.IsHost()), std::tuple("ws://r", 9u, expected))
            << int{isHost};
        const BattleRoomData free(
            WebSocket::RecvFreeBattleMatchingNotify{.server_url = "ws://f", .room_id = 3, .is_host = isHost});
        EXPECT_EQ(std::tuple(free.Url(), free.RoomID(), free.IsHost()), std::tuple("ws://f", 3u, expected));
    }
    ASSERT_TRUE(MngServerInfo::SetServerTime("1970/01/12 22:46:00"));
    EXPECT_EQ(BattleRoomData(WebSocket::RecvRankBattleMatchingNotify{.room_expire = 1000000})
                  .TimeSpan()
                  .WholeSeconds(),
              40);
}

TEST(CoopRoom, IsOverAtItsExpiryToTheSecond) {
    // Unix time 1,000,000 is 22:46:40 on the game's clock.
    ASSERT_TRUE(MngServerInfo::SetServerTime("1970/01/12 22:46:40"));
    const CoopRoomData room(12, 1000000, nullptr, {});
    EXPECT_TRUE(room.IsTimeLimit());
    EXPECT_EQ(room.ExpireTimeSpan().WholeSeconds(), 0);
    ASSERT_TRUE(MngServerInfo::SetServerTime("1970/01/12 22:46:39"));
    EXPECT_FALSE(room.IsTimeLimit());
    EXPECT_EQ(room.ExpireTimeSpan().WholeSeconds(), 1);
}

TEST(CoopRoom, ANewTimeLimitMovesItsEndAndWireRoomsBecomeRoomsInOrder) {
    ASSERT_TRUE(MngServerInfo::SetServerTime("1970/01/12 22:46:40"));
    CoopRoomData room(12, 1000000, nullptr, {});
    room.SetTimeLimit(1000060);
    EXPECT_EQ(room.Expire(), 1000060u);
    EXPECT_FALSE(room.IsTimeLimit());
    EXPECT_EQ(room.ExpireTimeSpan().WholeSeconds(), 60);

    const List<RoomDataP> wire{{.room_id = 7, .expire = 5}, {.room_id = 8, .expire = 6}};
    List<u32> ids;
    for (const Ptr<CoopRoomData>& each : CoopRoomDataExt::ToWithMst(wire)) ids.push_back(each->RoomId());
    EXPECT_THAT(ids, ElementsAre(7, 8));
}

TEST(MultiBattle, ItsRankIsAtTheTopFromTheHighestOneUp) {
    BattleRankTable::LoadFromCsv("1,10\n2,20\n3,30");
    const std::pair<u32, bool> cases[] = {{2, false}, {3, true}, {4, true}};
    for (const auto& [rank, isMax] : cases)
        EXPECT_EQ(MultiBattleData(MultiBattleDataP{.rank = rank}).IsRankMax(), isMax) << rank;
}

TEST(MultiplayCheckStatus, TheBattlePageClosesWithAllThreeModes) {
    const auto isBattleClose = [](u8 rank, u8 free, u8 playerId) {
        RecvMultiplayCheckStatusR data;
        data.rank_battle_close = rank;
        data.free_battle_close = free;
        data.player_id_battle_close = playerId;
        return MultiplayCheckStatus(data).IsBattleClose();
    };
    EXPECT_FALSE(isBattleClose(1, 1, 0));
    EXPECT_TRUE(isBattleClose(1, 1, 1));
    EXPECT_FALSE(isBattleClose(2, 1, 1));
    EXPECT_FALSE(MultiplayCheckStatus().IsCoopClose());
}

/// The enums of rooms and matching travel by number and name; a name they do not know is their first member.
TEST(MultiplayEnums, NumbersNamesAndComments) {
    EXPECT_EQ(static_cast<int>(MULTI_ROOM_TYPE::ID_BATTLE), 4);
    EXPECT_EQ(MultiRoomTypeUtils::FromString("COOP"), MULTI_ROOM_TYPE::COOP);
    EXPECT_EQ(MultiRoomTypeUtils::FromString("coop"), MULTI_ROOM_TYPE::NONE);
    EXPECT_EQ(MultiRoomTypeUtils::ToComment(MULTI_ROOM_TYPE::RANK_BATTLE), "ランク対戦");
    EXPECT_EQ(MatchingStatusUtils::FromString("x"), MATCHING_STATUS::WAIT);
    EXPECT_EQ(MatchingStatusUtils::ToLower(MATCHING_STATUS::PRE_MATCHING), "pre_matching");
    EXPECT_EQ(MultiLiveStatusUtils::ToLower(static_cast<MULTI_LIVE_STATUS>(7)), "_ERROR");
    EXPECT_EQ(MultiLiveStatusUtils::ToUpper(MULTI_LIVE_STATUS::END), "END");
    EXPECT_EQ(static_cast<int>(MULTI_STYLE_TYPE::COOP_EVENT), 4);
    EXPECT_EQ(MultiStyleTypeUtils::ToComment(MULTI_STYLE_TYPE::BATTLE_FREE), "対戦(フリー)");
    EXPECT_EQ(MultiStyleTypeUtils::ToUpper(static_cast<MULTI_STYLE_TYPE>(9)), "");
    EXPECT_EQ(MultiStyleTypeUtils::ToLower(static_cast<MULTI_STYLE_TYPE>(9)), "_ERROR");
    EXPECT_EQ(MultiStyleTypeUtils::ToUpper(MULTI_STYLE_TYPE::COOP_FREE), "COOP_FREE");
    EXPECT_EQ(MatchingConditionTypeUtils::FromString("FRIEND"), MATCHING_CONDITION_TYPE::FRIEND);
    EXPECT_TRUE(MatchingConditionTypeComparer{}.Equals(MATCHING_CONDITION_TYPE::SAME_RANK,
                                                       MATCHING_CONDITION_TYPE::SAME_RANK));
    EXPECT_EQ(RoomGuidanceTypeUtils::FromString("ROOKIE"), ROOM_GUIDANCE_TYPE::ROOKIE);
    EXPECT_EQ(RoomGuidanceTypeUtils::FromString("enjoy"), ROOM_GUIDANCE_TYPE::NONE);
    EXPECT_EQ(RoomGuidanceTypeUtils::ToComment(ROOM_GUIDANCE_TYPE::GACHI), "ガチプレイ");
    EXPECT_EQ(RoomGuidanceTypeUtils::ToLower(static_cast<ROOM_GUIDANCE_TYPE>(7)), "_ERROR");
    EXPECT_EQ(RoomGuidanceTypeUtils::ToUpper(static_cast<ROOM_GUIDANCE_TYPE>(7)), "");
    EXPECT_EQ(RoomTargetTypeUtils::ToComment(ROOM_TARGET_TYPE::NONE), "なし");
    EXPECT_THAT(RoomTargetTypeUtils::List(), ElementsAre(ROOM_TARGET_TYPE::NONE));
    EXPECT_TRUE(RoomTargetTypeUtils::ListWithoutNone().empty());
}

// The count member closing an enum is no member: its name parses as the first member, and no list holds it.
// The search status has no "none", so all three of its members stay in the list without it.
TEST(MultiplayEnums, TheCountIsNoMember) {
    EXPECT_EQ(MultiRoomTypeUtils::FromString("SIZEOF"), MULTI_ROOM_TYPE::NONE);
    EXPECT_EQ(MatchingStatusUtils::FromString("SIZEOF"), MATCHING_STATUS::WAIT);
    EXPECT_EQ(MatchingStatusUtils::FromString("MATCHING"), MATCHING_STATUS::MATCHING);
    EXPECT_THAT(MultiRoomTypeUtils::List(),
                ElementsAre(MULTI_ROOM_TYPE::NONE, MULTI_ROOM_TYPE::COOP, MULTI_ROOM_TYPE::FREE_BATTLE,
                            MULTI_ROOM_TYPE::RANK_BATTLE, MULTI_ROOM_TYPE::ID_BATTLE));
    EXPECT_THAT(MultiRoomTypeUtils::ListWithoutNone(),
                ElementsAre(MULTI_ROOM_TYPE::COOP, MULTI_ROOM_TYPE::FREE_BATTLE, MULTI_ROOM_TYPE::RANK_BATTLE,
                            MULTI_ROOM_TYPE::ID_BATTLE));
    EXPECT_THAT(MatchingStatusUtils::ListWithoutNone(),
                ElementsAre(MATCHING_STATUS::WAIT, MATCHING_STATUS::PRE_MATCHING, MATCHING_STATUS::MATCHING));
    EXPECT_EQ(MultiRoomTypeUtils::ToUpper(MULTI_ROOM_TYPE::SIZEOF), "");
    EXPECT_EQ(MultiRoomTypeUtils::ToLower(MULTI_ROOM_TYPE::SIZEOF), "_ERROR");
}

} // namespace
} // namespace kelm
