#include "core/codecs.h"
#include "core/json.h"
#include "core/packer.h"
#include "core/settings/config_manager.h"
#include "core/settings/mng_server_info.h"
#include "master/events/login_bonus.h"
#include "net/server_errors.h"
#include "net/wire_format.h"
#include "protocol/messages/campus.h"
#include "protocol/messages/item.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/present.h"
#include "protocol/messages/system.h"
#include "protocol/protocol.h"
#include "support/dispatch.h"
#include "support/loopback_listener.h"
#include "support/request_bodies.h"
#include "support/time_zone.h"
#include "tiny_game.h"
#include "userdata/cheats/mng_cheat_command.h"
#include "userdata/events/event_data.h"
#include "userdata/managers/mng_campus_event_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_expedition_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/offline/dummy_data.h"
#include "userdata/player_events.h"
#include "userdata/quests/live_result_records.h"
#include "userdata/requests/card_requests.h"
#include "userdata/requests/home_requests.h"
#include "userdata/requests/lobby_requests.h"
#include "userdata/requests/ranking_requests.h"
#include "userdata/requests/shop_requests.h"
#include "userdata/requests/social_requests.h"

#include <set>
#include <span>

namespace kelm {
namespace {

using Requests = TinyGameTest;

TEST_F(Requests, PresentsSortFilterAndPack) {
    PtrList<PresentData> box;
    Protocol::SendPresentGetList([&](const auto& presents) { box = presents; });
    Reply(8010, {{8012, R"({"present_list":[
        {"pu":"5","c":100,"rd":{"rt":3,"ri":"1","ra":100}}, {"pu":"7","c":100,"rd":{"rt":2,"ri":"5","ra":2}},
        {"pu":"2","c":200,"rd":{"rt":1,"ri":"20","ra":1}}, {"pu":"9","c":50,"rd":{"rt":3,"ri":"1","ra":50}}]})"}});
    using enum PRESENT_FILTER_FLAG;
    EXPECT_THAT(SelectUniqId(SortAtData(box, {})), ElementsAre(2, 7, 5, 9));
    EXPECT_THAT(SelectUniqId(SortAtData(box, {{FREE, ITEM, BILLING}, PresentSortType::NEW, true})),
                ElementsAre(9, 5, 7));
    EXPECT_THAT(SelectUniqId(OrderByAtType(box, static_cast<PresentSortType>(2))), ElementsAre(5, 7, 2, 9))
        << "a sort type without an order keeps the box's";

    // Receive all takes the shown order's first unreceived presents, as many as the limit allows.
    const auto descending = SortAtData(box, {{}, PresentSortType::NEW, true});
    EXPECT_THAT(SelectUniqId(AllReceiveList(descending, 2)), ElementsAre(9, 5));
    EXPECT_THAT(SelectUniqId(AllReceiveList(SortAtData(box, {}), 3)), ElementsAre(2, 7, 5));
    EXPECT_THAT(SelectUniqId(AllReceiveList(SortAtData(box, {}), 100)), ElementsAre(2, 7, 5, 9));

    // A present's times read as the game's clock, Japan's, in any zone of the device.
    for (const char* zone : {"UTC", "Asia/Tokyo", "America/Los_Angeles"}) {
        const test::TimeZone inZone(zone);
        EXPECT_EQ(box[0]->CreatedTimeText(), "1970/01/01 09:01:40") << zone;
        box[0]->Receive(1'780'000'000);
        EXPECT_EQ(box[0]->ReceiveTimeText(), "2026/05/29 05:26:40") << zone;
    }

    const auto packed = OrderByTypeAndId(ToWithMst<RewardData>(Pack(Select(box, &PresentData::RewardData))));
    EXPECT_THAT(Select(packed, &RewardData::Amount), ElementsAre(150, 1, 2));
    EXPECT_EQ(packed[1]->Name(), "Bea");
}

// By name, readings go in natural order and equal ones put the higher unique id first, all reversed when
// descending; each currency flag keeps its own id, costumes and cards their own kind, and OTHER keeps rewards
// of no type. A present reads its record once: only 1 is received, "<br>" joins, and the name shows its
// amount.
TEST_F(Requests, PresentsOrderByNameFilterByKindAndReadTheirRecordOnce) {
    ItemTable::LoadFromCsv("101,Notes,b10\n102,Book,b9\n103,Pen,a\n104,Cap,c\n");
    PtrList<PresentData> box;
    Protocol::SendPresentGetList([&](const auto& presents) { box = presents; });
    Reply(8010, {{8012, R"({"present_list":[
        {"pu":"1","rd":{"rt":2,"ri":"101","ra":3},"mb":"a<br>b","rcf":2},
        {"pu":"2","rd":{"rt":2,"ri":"102","ra":1},"rcf":1},
        {"pu":"3","rd":{"rt":2,"ri":"103","ra":1}},
        {"pu":"5","rd":{"rt":2,"ri":"104","ra":1}}, {"pu":"7","rd":{"rt":2,"ri":"104","ra":1}},
        {"pu":"8","rd":{"rt":3,"ri":"1","ra":10}}, {"pu":"9","rd":{"rt":3,"ri":"3","ra":10}},
        {"pu":"4","rd":{"rt":0}}, {"pu":"10","rd":{"rt":3,"ri":"2","ra":5}},
        {"pu":"11","rd":{"rt":3,"ri":"4","ra":5}}, {"pu":"12","rd":{"rt":4,"ri":"1","ra":1}},
        {"pu":"13","rd":{"rt":1,"ri":"1","ra":1}}]})"}});
    using enum PRESENT_FILTER_FLAG;
    const struct {
        PresentSortData sort;
        List<u64> shown;
    } cases[] = {
        {{{ITEM}, PresentSortType::NAME, false}, {3, 2, 1, 7, 5}},
        {{{ITEM}, PresentSortType::NAME, true}, {5, 7, 1, 2, 3}},
        {{{FREE}, PresentSortType::NEW, false}, {8}},
        {{{BILLING}, PresentSortType::NEW, false}, {9}},
        {{{OTHER}, PresentSortType::NEW, false}, {4}},
        {{{FRIEND_POINT}, PresentSortType::NEW, false}, {10}},
        {{{BATTLE_MEDAL}, PresentSortType::NEW, false}, {11}},
        {{{COSTUME}, PresentSortType::NEW, false}, {12}},
        {{{CARD}, PresentSortType::NEW, false}, {13}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(SelectUniqId(SortAtData(box, c.sort)), testing::ElementsAreArray(c.shown))
            << EnumName(c.sort.FilterList()[0]) << c.sort.IsDesc();

    const PresentData& first = *box[0];
    EXPECT_EQ(first.SortId(), UINT64_MAX - 1);
    EXPECT_EQ(box[3]->SortId(), 18446744073709551610u);
    // A receipt marks the record and the present's own times; the record's time stays the server's.
    box[2]->Receive(1'780'000'000);
    EXPECT_EQ(std::tuple(box[2]->IsReceive(), box[2]->ReceivedTimeUt(), box[2]->Data().receive_time),
              std::tuple(true, 1'780'000'000u, 0u));
    EXPECT_FALSE(first.IsReceive());
    EXPECT_TRUE(box[1]->IsReceive());
    EXPECT_EQ(first.MessageBody(), "ab");
    EXPECT_EQ(first.NameText(), "Notes ×3");
    EXPECT_EQ(&first.RewardData()->Data(), &first.Data().reward_data)
        << "the reward shares the present's record";
    ItemTable::LoadFromCsv("101,Other\n");
    EXPECT_EQ(first.NameText(), "Notes ×3") << "made once";
}

// No flag and every flag both show the whole box, so neither marks the sort button; a reset puts the order
// back to newest first, ascending, and keeps the chosen flags.
TEST_F(Requests, PresentSortStateFiltersOnlyWithSomeFlagsAndResetKeepsThem) {
    using enum PRESENT_FILTER_FLAG;
    const struct {
        List<PRESENT_FILTER_FLAG> flags;
        bool isFilter;
    } cases[] = {
        {{}, false},
        {{ITEM, CARD, FREE, BILLING, FRIEND_POINT, BATTLE_MEDAL, COSTUME, OTHER}, false},
        {{COSTUME}, true},
        {{ITEM, CARD, FREE, BILLING, FRIEND_POINT, BATTLE_MEDAL, COSTUME}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PresentSortData(c.flags, PresentSortType::NEW, false).IsFilter(), c.isFilter)
            << c.flags.size();
    EXPECT_EQ(PresentSortData::NUM_FILTER_FLAG, 8u);

    PresentSortData data({CARD, OTHER}, PresentSortType::NAME, true);
    data.Reset();
    EXPECT_EQ(std::tuple(data.SortType(), data.IsDesc(), data.FilterList()),
              std::tuple(PresentSortType::NEW, false, List<PRESENT_FILTER_FLAG>{CARD, OTHER}));
}

TEST_F(Requests, ADrawIsRevealedRarestLastAndARefusalReachesTheCallerFirst) {
    LogIn(R"("cud":[{"c":2,"a":250}],"id":[{"iu":"1","ii":901,"a":3}])");
    GachaTable::LoadFromCsv(
        "1,1,,,NORMAL,1,FRIEND,100,1,0,0,1,4,0,[901]\n2,1,,,NORMAL,1,FRIEND,0,1,0,0,1,4\n");
    const GachaData gacha({1});
    EXPECT_EQ(gacha.RunnableCount(), 5u);
    EXPECT_EQ(gacha.RealDischargeNum(), 4u);
    EXPECT_FALSE(GachaData({2}).CanRunFriend());

    List<RARITY> revealed;
    optional<size_t> dialogsAtRefusal;
    const auto draw = [&] {
        Protocol::SendGachaRun(
            gacha, 4, [&](const auto& result) { revealed = result->RarityList(); },
            [&] { dialogsAtRefusal = errors.size(); });
    };
    draw();
    Refuse(9010);
    EXPECT_EQ(dialogsAtRefusal, 0u);
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::Card));

    draw();
    Reply(
        9010,
        {{9003, R"({"card_list":[{"c":{"ca":10}},{"c":{"ca":30}},{"c":{"ca":20}}],"currency_list":[{}]})"}});
    EXPECT_THAT(revealed, ElementsAre(RARITY::N, RARITY::R, RARITY::SR, RARITY::N));

    // A reply without the draw's item still calls back, with an empty draw.
    Ptr<GachaResultData> empty;
    Protocol::SendGachaRun(gacha, 4, [&](const auto& result) { empty = result; }, {});
    Reply(9010);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->CardList().empty() && empty->ItemList().empty() && empty->CurrencyList().empty());
}

TEST_F(Requests, AGachaPaysWithTheBalanceOfItsConsumeTypeAndWithItsTickets) {
    // Rows: id, group, name, detail, type, lineup, consume, price, discharge, SR-over, SR lineup, bulk, max
    // bulk, once price, tickets.
    GachaTable::LoadFromCsv("1,1,Friends,,NORMAL,1,FRIEND,100,10,0,0,1,10,0,[]\n"
                            "2,2,Ten,,PREMIUM,2,BILLING,2500,10,0,0,0,0,0,[]\n"
                            "3,3,Tickets,,PREMIUM,2,TICKET,100,1,0,0,0,0,0,[901/902]\n"
                            "4,4,Paid,,PREMIUM,2,BILLING_PAY,20,1,0,0,0,0,0,[]\n"
                            "5,4,Paid dear,,PREMIUM,2,BILLING_PAY,50,1,0,0,0,0,0,[]\n");
    struct Case {
        const char* what;
        const char* player; ///< Balances (currency 2 friend points, 3 gems) and items.
        u32 paidCoins, gachaId;
        bool hasCurrency, hasTicket, canRunFriend;
        u32 runnableCount, realDischargeNum;
    };
    const Case cases[] = {
        {"250 friend points", R"("cud":[{"c":2,"a":250}])", 0, 1, true, false, true, 2, 2},
        {"50 friend points", R"("cud":[{"c":2,"a":50}])", 0, 1, false, false, false, 0, 0},
        {"5,000 friend points", R"("cud":[{"c":2,"a":5000}])", 0, 1, true, false, true, 50, 10},
        {"a premium ten-draw without gems", R"("cud":[{"c":3,"a":0}])", 0, 2, false, false, false, 0, 10},
        {"3 of ticket 901 and 2 of 902", R"("cud":[{"c":3,"a":5000}],"id":[{"iu":"1","ii":901,"a":3},
            {"iu":"2","ii":902,"a":2}])",
         0, 3, false, true, false, 5, 1},
        {"no tickets", R"("cud":[{"c":3,"a":5000}])", 0, 3, false, false, false, 0, 1},
        {"40 of 300 gems paid, price 20", R"("cud":[{"c":3,"a":300}])", 40, 4, true, false, false, 2, 1},
        {"price 50", R"("cud":[{"c":3,"a":300}])", 40, 5, false, false, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogIn(c.player);
        Push({{12060, fmt::format(R"({{"point_details_data":{{"c":{0},"p":{0},"f":0}}}})", c.paidCoins)}});
        const GachaData gacha({c.gachaId});
        EXPECT_EQ(std::tuple(gacha.HasCurrency(), gacha.HasTicket(), gacha.CanRunFriend()),
                  std::tuple(c.hasCurrency, c.hasTicket, c.canRunFriend));
        EXPECT_EQ(std::tuple(gacha.RunnableCount(), gacha.RealDischargeNum()),
                  std::tuple(c.runnableCount, c.realDischargeNum));
    }
    // A gacha that the table does not know reads as no gacha at all.
    const GachaData unknown({99, 3, 1, 100, 200});
    EXPECT_EQ(std::tuple(unknown.Count(), unknown.IsDailyFree(), unknown.EndTimeUt(), unknown.GachaName()),
              std::tuple(3u, true, 200u, string()));
    EXPECT_EQ(std::tuple(unknown.RealDischargeNum(), unknown.RunnableCount(), unknown.IsTicket()),
              std::tuple(0u, 0u, false));
}

TEST_F(Requests, TheGachaListReadsItsShortKeysAndBooksADrawLocally) {
    GachaTable::LoadFromCsv("1,1,Friends,,NORMAL,1,FRIEND,100,1,0,0,1,10,0,[]\n");
    PtrList<GachaData> gachas;
    PtrList<GachaHistoryData> history;
    Protocol::SendGachaGetList([&](const auto& list, const auto& past) {
        gachas = list;
        history = past;
    });
    Reply(9000, {{9002, R"({"gacha_list":[{"gi":1,"c":7,"f":1,"bt":100,"et":200},{"gi":1,"c":0,"f":2}],
        "gacha_history_list":[{"gi":1,"rd":{"rt":1,"ri":"20","ra":1},"c":150}]})"}});
    ASSERT_EQ(gachas.size(), 2u);
    GachaData& gacha = *gachas[0];
    EXPECT_EQ(std::tuple(gacha.GachaId(), gacha.Count(), gacha.IsDailyFree(), gacha.EndTimeUt()),
              std::tuple(1u, 7u, true, 200u));
    EXPECT_EQ(gacha.BeginTime(), DateManager::DateTimeFromUnixTime(100));
    EXPECT_EQ(gacha.GachaName(), "Friends");
    EXPECT_FALSE(gachas[1]->IsDailyFree()) << "only 1 opens the once-a-day draw";
    gacha.Run();
    EXPECT_EQ(std::tuple(gacha.Count(), gacha.IsDailyFree()), std::tuple(8u, true));
    gacha.RunOnce();
    EXPECT_EQ(std::tuple(gacha.Count(), gacha.IsDailyFree()), std::tuple(9u, false));

    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(std::tuple(history[0]->GachaId(), history[0]->CreatedUt()), std::tuple(1u, 150u));
    const RewardData& reward = *history[0]->RewardData();
    EXPECT_EQ(std::tuple(reward.RewardType(), reward.RewardId(), reward.Amount()),
              std::tuple(REWARD_TYPE::CARD, u64{20}, 1u));

    // The dates are read once, on arrival; a copy of a past draw shares its reward.
    gacha.Data().begin_time = 500;
    history[0]->Data().created = 500;
    EXPECT_EQ(gacha.BeginTime(), DateManager::DateTimeFromUnixTime(100));
    EXPECT_EQ(history[0]->Created(), DateManager::DateTimeFromUnixTime(150));
    const GachaHistoryDataP copy = history[0]->Data();
    copy.reward_data->reward_amount = 4;
    EXPECT_EQ(reward.Amount(), 4u);
}

// An expedition without a row keeps its place empty and a campus area keeps the status sent; a co-op live is
// offered as a normal live without names.
TEST_F(Requests, IdsWithoutARowAreLeftEmptyKeptOrOfferedBare) {
    ExpeditionTable::LoadFromCsv("1\n2\n");
    CoopLiveTable::LoadFromCsv("3\n");
    List<u32> ids;
    Protocol::SendExpeditionGetList(
        [&](const auto& rows) { AddRange(ids, Select(rows, &ExpeditionMst::ExpeditionId)); });
    Reply(20050, {{20052, R"({"expedition_id_list":[2,404,1]})"}});
    EXPECT_THAT(ids, ElementsAre(2, 0, 1));
    // A later call gets its own answer, and the earlier caller's list stays as it was.
    List<u32> later;
    Protocol::SendExpeditionGetList(
        [&](const auto& rows) { AddRange(later, Select(rows, &ExpeditionMst::ExpeditionId)); });
    Reply(20050, {{20052, R"({"expedition_id_list":[1]})"}});
    EXPECT_THAT(later, ElementsAre(1));
    EXPECT_THAT(ids, ElementsAre(2, 0, 1));
    PtrList<CoopLiveData> lives;
    Protocol::SendGetCoopLiveList([&](const auto& offer) { lives = offer; });
    Reply(30100, {{30102, R"({"live_id_list":[404,3]})"}});
    ASSERT_EQ(lives.size(), 2u);
    EXPECT_EQ(
        std::tuple(lives[0]->LiveId(), lives[0]->LiveType(), lives[0]->LiveName(), lives[0]->UseStamina()),
        std::tuple(0u, LIVE_TYPE::NORMAL, string(), 0u));
    EXPECT_EQ(lives[1]->LiveId(), 3u);

    CampusAreaTable::LoadFromCsv("1,Yard,IN_CAMPUS,,,5\n2,Roof,IN_CAMPUS,,,404\n");
    CampusEventTable::LoadFromCsv("5,0,1,Lunch,[1]\n");
    Push(
        {{24002,
          R"({"campus_area_data_list":[{"cai":1,"cas":1},{"cai":2,"cas":1},{"cai":404,"cei":5,"cas":1}]})"}});
    EXPECT_THAT(Select(MngCampusEventData::List(), &CampusAreaData::AreaStatus),
                ElementsAre(AREA_STATUS::OPEN, AREA_STATUS::OPEN, AREA_STATUS::OPEN))
        << "as sent, rows or none";
    EXPECT_THAT(Select(MngCampusEventData::List(), &CampusAreaData::IsHide),
                ElementsAre(false, false, false));
    EXPECT_EQ(MngCampusEventData::NoticeCount(), 2) << "an open area of no area row still counts";
    Push({{24100, R"({"campus_area":{"cai":99,"cas":1}})"}});
    EXPECT_EQ(MngCampusEventData::NoticeCount(), 2) << "a push for an area not held changes nothing";
    Push({{24100, R"({"campus_area":{"cai":1,"cas":1,"vf":1}})"}});
    EXPECT_EQ(MngCampusEventData::NoticeCount(), 1);
    Push({{24002, R"({"campus_area_data_list":[]})"}});
    EXPECT_TRUE(MngCampusEventData::List().empty());
    EXPECT_EQ(MngCampusEventData::NoticeCount(), 0);
}

// An area calls for attention while it is open and unseen and its event row has an id and characters. Only a
// view flag of 1 counts as seen. Event 0 shows the area's default event even where the table has a row 0, as
// does an id that names no row.
TEST_F(Requests, OnlyAnOpenUnseenAreaWithAPeopledEventIsNoticed) {
    CampusAreaTable::LoadFromCsv("1,Yard,IN_CAMPUS,,,5\n2,Roof,IN_CAMPUS,,,404\n");
    CampusEventTable::LoadFromCsv("0,0,3,None,[1]\n5,0,1,Lunch,[1]\n6,0,1,Empty,[]\n");
    const struct {
        const char* area;
        int count;
    } cases[] = {
        {R"({"cai":1,"cei":5,"cas":1})", 1},        {R"({"cai":1,"cei":5,"cas":2})", 0},
        {R"({"cai":1,"cei":5,"cas":3})", 0},        {R"({"cai":1,"cei":5,"cas":1,"vf":1})", 0},
        {R"({"cai":1,"cei":5,"cas":1,"vf":2})", 1}, {R"({"cai":1,"cei":5,"cas":1,"vf":0})", 1},
        {R"({"cai":2,"cei":404,"cas":1})", 0},      {R"({"cai":1,"cas":1})", 1},
        {R"({"cai":1,"cei":7,"cas":1})", 1},        {R"({"cai":1,"cei":6,"cas":1})", 0},
        {R"({"cai":404,"cei":5,"cas":1})", 1},
    };
    for (const auto& c : cases) {
        Push({{24002, string(R"({"campus_area_data_list":[)") + c.area + "]}"}});
        EXPECT_EQ(MngCampusEventData::NoticeCount(), c.count) << c.area;
    }

    // The end of an event is reported for an area unless its flag says watched, which only a flag of 1 does.
    const auto reportEnd = [](const char* flag) {
        Push({{24002, string(R"({"campus_area_data_list":[{"cai":1,"cei":5,"cas":1,"vf":)") + flag + "}]}"}});
        auto calls = New<int>(0);
        MngCampusEventData::SendCampusEventEndIfNotViewed(MngCampusEventData::List().at(0),
                                                          [calls] { ++*calls; });
        return calls;
    };
    EXPECT_EQ(*reportEnd("1"), 1);
    EXPECT_TRUE(Protocol::SendList().empty()) << "a watched area reports nothing";
    for (const char* unseenFlag : {"0", "2"}) {
        const auto unseen = reportEnd(unseenFlag);
        EXPECT_EQ(*unseen, 0) << "the report waits for its answer: " << unseenFlag;
        Reply(24010);
        EXPECT_EQ(*unseen, 1) << unseenFlag;
    }

    Push({{24002, R"({"campus_area_data_list":[{"cai":1,"cas":1,"nf":2}]})"}});
    const Ptr<CampusAreaData> area = MngCampusEventData::List().at(0);
    EXPECT_EQ(area->EventMst()->CampusEventId(), 5u) << "event 0 shows the area's default, not row 0";
    EXPECT_EQ(area->CampusEventId(), 0u);
    EXPECT_FALSE(area->IsNew()) << "only a new flag of 1 is new";
}

// Offline the end of an event is not sent: the area reads as seen at once, and the count waits for the next
// recount. `Clear` empties the list and the count without telling the footers.
TEST_F(Requests, OfflineAnEndMarksTheAreaSeenAndClearTellsNoFooter) {
    CampusAreaTable::LoadFromCsv("1,Yard,IN_CAMPUS,,,5\n2,Roof,IN_CAMPUS,,,5\n");
    CampusEventTable::LoadFromCsv("5,0,1,Lunch,[1]\n");
    Push({{24002, R"({"campus_area_data_list":[{"cai":1,"cei":5,"cas":1},{"cai":2,"cei":5,"cas":1}]})"}});
    ASSERT_EQ(MngCampusEventData::NoticeCount(), 2);
    int refreshes = 0;
    const auto token = PlayerEvents::OnCampusAreaDataChanged += [&] { ++refreshes; };

    const SERVER_TYPE online = ConfigManager::ServerType();
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    int calls = 0;
    const Ptr<CampusAreaData> area = MngCampusEventData::List().at(0);
    MngCampusEventData::SendCampusEventEnd(area, [&] { ++calls; });
    ConfigManager::SetServerType(online);
    EXPECT_TRUE(Protocol::SendList().empty());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(area->IsViewed());
    EXPECT_EQ(MngCampusEventData::NoticeCount(), 2);

    MngCampusEventData::Clear();
    EXPECT_TRUE(MngCampusEventData::List().empty());
    EXPECT_EQ(MngCampusEventData::NoticeCount(), 0);
    EXPECT_EQ(refreshes, 0);
    PlayerEvents::OnCampusAreaDataChanged.Remove(token);
}

// An area keeps the event id as sent while it shows its default event; a push rewrites the record already
// held, so whoever kept it sees the new state; status NONE is none of open, closed and hidden.
TEST_F(Requests, AnAreaRecordKeepsWhatWasSentAndTakesPushesInPlace) {
    CampusAreaTable::LoadFromCsv("1,Yard,IN_CAMPUS,,,5\n");
    CampusEventTable::LoadFromCsv("5,0,1,Lunch,[1]\n6,0,1,Rain,[1]\n");
    Push({{24002, R"({"campus_area_data_list":[{"cai":1,"cas":1}]})"}});
    const Ptr<CampusAreaData> kept = MngCampusEventData::List().at(0);
    EXPECT_EQ(kept->CampusEventId(), 0u);
    ASSERT_TRUE(kept->EventMst());
    EXPECT_EQ(kept->EventMst()->CampusEventId(), 5u);
    EXPECT_TRUE(kept->IsOpen());
    EXPECT_FALSE(kept->IsNew());

    Push({{24100, R"({"campus_area":{"cai":1,"cei":6,"cas":2,"nf":1}})"}});
    EXPECT_EQ(MngCampusEventData::List().at(0), kept);
    ASSERT_TRUE(kept->EventMst());
    EXPECT_EQ(kept->EventMst()->CampusEventId(), 6u);
    EXPECT_TRUE(kept->IsClose());
    EXPECT_TRUE(kept->IsNew());

    Push({{24100, R"({"campus_area":{"cai":1,"cas":0}})"}});
    EXPECT_EQ(std::tuple(kept->IsOpen(), kept->IsClose(), kept->IsHide()), std::tuple(false, false, false));
}

// An area record holds the very area of the reply or the push, not a copy of it.
TEST_F(Requests, AnAreaRecordHoldsTheAreaItWasGiven) {
    CampusAreaTable::LoadFromCsv("1,Yard,IN_CAMPUS,,,5\n");
    const auto list = JsonManager::FromJson<RecvCampusEventListR>(R"({"campus_area_data_list":[{"cai":1}]})");
    const PtrList<CampusAreaData> areas = ToList(CampusAreaDataExt::ToWithMst(list.campus_area_data_list));
    EXPECT_EQ(&areas.at(0)->Data(), &*list.campus_area_data_list[0]);
    const auto push = JsonManager::FromJson<RecvUpdateCampusAreaR>(R"({"campus_area":{"cai":1,"vf":1}})");
    areas[0]->Set(push.campus_area);
    EXPECT_EQ(&areas[0]->Data(), &*push.campus_area);
    EXPECT_TRUE(areas[0]->IsViewed());
}

// A made-up area runs the first event of the table that stands in it, open or closed, with no idols sent.
TEST_F(Requests, AMadeUpAreaRunsTheFirstEventStandingInIt) {
    CampusEventTable::LoadFromCsv("7,0,2,Pool,[1]\n8,0,1,Lunch,[1]\n9,0,1,Rain,[1]\n");
    std::set<AREA_STATUS> statuses;
    std::set<std::pair<u8, u8>> flags;
    for (int draw = 0; draw < 80; ++draw) {
        const Ptr<CampusAreaData> area = CampusAreaDataExt::CreateDummyData(1);
        EXPECT_EQ(area->CampusEventId(), 8u);
        EXPECT_TRUE(area->Data().chara_id_list.empty());
        statuses.insert(area->AreaStatus());
        flags.emplace(area->Data().new_flag, area->Data().view_flag);
    }
    EXPECT_EQ(statuses, (std::set{AREA_STATUS::OPEN, AREA_STATUS::CLOSE}));
    EXPECT_EQ(flags, (std::set<std::pair<u8, u8>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}))
        << "drawn each on its own";
    EXPECT_EQ(CampusAreaDataExt::CreateDummyData(3)->CampusEventId(), 0u) << "no event stands in area 3";
}

// A draw hands over the result item ahead of its reply, or an empty result without one; each list item
// replaces the gacha list, and a refused line-up calls nobody back.
TEST_F(Requests, DrawsAndListsTakeOnlyTheirOwnInfoItem) {
    LogIn(PLAYER);
    const GachaData premium(GachaDataP{.gacha_id = 2});
    List<int> rewards;
    const auto draw = [&] {
        Protocol::SendGachaRun(
            premium, 1, [&](const Ptr<GachaResultData>& result) { rewards.push_back(result->RewardCount()); },
            [] {});
    };
    draw();
    Reply(9010);
    draw();
    Reply(9010, {{9003, R"({"card_list":[],"item_list":[{"i":4,"a":2},{"i":5,"a":1}],"currency_list":[]})"}});
    EXPECT_THAT(rewards, ElementsAre(0, 2));

    List<u32> gachaIds;
    const auto listGachas = [&] {
        Protocol::SendGachaGetList([&](const PtrList<GachaData>& gachas, const PtrList<GachaHistoryData>&) {
            gachaIds = Select(gachas, &GachaData::GachaId);
        });
    };
    listGachas();
    Reply(9000, {{9002, R"({"gacha_list":[{"gi":7},{"gi":3}],"gacha_history_list":[]})"}});
    EXPECT_THAT(gachaIds, ElementsAre(7, 3));
    listGachas();
    Reply(9000, {{9002, R"({"gacha_list":[],"gacha_history_list":[]})"}});
    EXPECT_THAT(gachaIds, ElementsAre());

    // A refusal, even by a code that the client does not name, calls nobody back.
    int lineups = 0;
    for (const string code : {"107", "9999"}) {
        errors.clear();
        Protocol::SendShopGetLineup(1, [&](const PtrList<ShopGoodsData>&) { ++lineups; });
        Reply(11020, {{11022, R"({"shop_goods_list":[]})"}}, R"({"result":)" + code + "}");
        EXPECT_EQ(lineups, 0) << code;
        EXPECT_THAT(errors, ElementsAre(ServerError::Kind::General)) << code;
    }
}

// The pushed expedition replaces the held one, or stands alone when none was held; the reward check reads
// its flag as set only at 1; a refused receipt keeps the expedition's status and calls nobody back.
TEST_F(Requests, ExpeditionPushRewardCheckAndRefusedReceipt) {
    LogIn(PLAYER);
    MngExpeditionData::Clear();
    Push({{20002, R"({"expedition_data":{"e":3,"s":2}})"}});
    ASSERT_TRUE(MngExpeditionData::Data());
    EXPECT_EQ(MngExpeditionData::Data()->Id(), 3u);

    for (const auto& [flag, isOver] : {std::pair{"1", true}, {"0", false}, {"2", false}}) {
        optional<bool> over;
        MngExpeditionData::SendExpeditionRewardReceiveCheck(
            MngExpeditionData::Data(), [&](bool isPresentOver) { over = isPresentOver; });
        Reply(20032, {}, string(R"({"result":0,"present_over_flag":)") + flag + "}");
        EXPECT_EQ(over, isOver) << flag;
    }

    // A refused reward check goes to the general dialog, not the card one, and calls nobody back.
    bool isChecked = false;
    MngExpeditionData::SendExpeditionRewardReceiveCheck(MngExpeditionData::Data(),
                                                        [&](bool) { isChecked = true; });
    Refuse(20032);
    EXPECT_FALSE(isChecked);
    EXPECT_EQ(errors.back(), ServerError::Kind::General);

    int received = 0;
    MngExpeditionData::SendExpeditionRewardReceive(MngExpeditionData::Data(), [&] { ++received; });
    Refuse(20030);
    EXPECT_EQ(received, 0);
    EXPECT_EQ(MngExpeditionData::Data()->Status(), EXPEDITION_STATUS::COMPLETE);
    EXPECT_EQ(errors.back(), ServerError::Kind::Card);
}

// Without a server the expedition settles on this side: the checks succeed at once, and the receipt grows
// each card's affection by the expedition's, up to the card's most, before it ends the expedition.
TEST_F(Requests, OfflineAReceiptGrowsTheCardsAffectionUpToItsMost) {
    LogIn(PLAYER);
    Push({{20002, R"({"expedition_data":{"e":3,"s":2,"c":["1","2"],"ct":1,"d":7}})"}});
    const Ptr<CardData> nearMost = MngCardData::Find(1), far = MngCardData::Find(2);
    ASSERT_GT(nearMost->DearMax(), 20u);
    nearMost->Data().dear = nearMost->DearMax() - 5;
    far->Data().dear = 10;
    const SERVER_TYPE online = ConfigManager::ServerType();
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    Protocol::Init("");
    List<string> heard;
    MngExpeditionData::SendExpeditionCheck([&] { heard.push_back("checked"); });
    MngExpeditionData::SendExpeditionImmediateComplete(MngExpeditionData::Data(),
                                                       [&] { heard.push_back("completed"); });
    MngExpeditionData::SendExpeditionRewardReceive(MngExpeditionData::Data(),
                                                   [&] { heard.push_back("received"); });
    ConfigManager::SetServerType(online);
    EXPECT_THAT(heard, ElementsAre("checked", "completed", "received"));
    EXPECT_EQ(nearMost->Dear(), nearMost->DearMax());
    EXPECT_EQ(far->Dear(), 17u);
    EXPECT_TRUE(MngExpeditionData::IsNone());
}

// The reward check sends the id of the record handed in; the other requests' refusals change nothing. A card
// is away while the expedition runs or is complete, not once it is NONE.
TEST_F(Requests, TheRewardCheckSendsItsRecordsIdAndCardsAreAwayUntilReceived) {
    LogIn(PLAYER);
    const std::pair<Action<>, string> cases[] = {
        {[] {
             MngExpeditionData::SendExpeditionRewardReceiveCheck(
                 New<ExpeditionData>(ExpeditionDataP{.expedition_id = 9}), {});
         },
         R"({"expedition_id":9})"},
    };
    ExpectBodies(cases);

    // A refused check, run or immediate completion shows the card message, calls nobody back and keeps the
    // record.
    Push({{20002, R"({"expedition_data":{"e":3,"s":1,"c":["4"]}})"}});
    const Ptr<ExpeditionData> held = MngExpeditionData::Data();
    bool called = false;
    const auto note = [&] { called = true; };
    const std::pair<i32, Action<>> refused[] = {
        {20000, [&] { MngExpeditionData::SendExpeditionCheck(note); }},
        {20020, [&] { MngExpeditionData::SendExpeditionRun(3, "Main", {4}, note); }},
        {20040, [&] { MngExpeditionData::SendExpeditionImmediateComplete(held, note); }},
    };
    for (const auto& [request, send] : refused) {
        errors.clear();
        send();
        Refuse(request);
        EXPECT_THAT(errors, ElementsAre(ServerError::Kind::Card)) << request;
        EXPECT_FALSE(called) << request;
        EXPECT_EQ(MngExpeditionData::Data(), held) << request;
        EXPECT_EQ(held->Status(), EXPEDITION_STATUS::RUNNING) << request;
    }

    for (const auto& [status, isAway] : {std::pair{0, false}, {1, true}, {2, true}}) {
        Push({{20002, fmt::format(R"({{"expedition_data":{{"e":3,"s":{},"c":["4"]}}}})", status)}});
        EXPECT_EQ(MngExpeditionData::IsExpedition(*MngCardData::Find(4)), isAway) << status;
    }
}

// An expedition takes its row and completion time when it is given its record, and a later reload of the
// rows leaves them; its time is up once the completion time has passed, with nothing left, and a card that
// the player no longer owns is a null entry.
TEST_F(Requests, AnExpeditionTakesItsRowAndTimeWhenMadeAndListsOnlyCardsStillOwned) {
    LogIn(PLAYER);
    ExpeditionTable::LoadFromCsv("3\n");
    ASSERT_TRUE(MngServerInfo::SetServerTime("2026/04/01 12:00:00"));
    const u32 now = MngServerInfo::NowUt();
    ExpeditionData past(
        ExpeditionDataP{.expedition_id = 3, .card_uniqid_list = {4, 999}, .complete_time = now - 1});
    const ExpeditionData ahead(ExpeditionDataP{.expedition_id = 8, .complete_time = now + 1});
    ExpeditionTable::LoadFromCsv("8\n");
    ASSERT_TRUE(past.Mst());
    EXPECT_EQ(past.Mst()->ExpeditionId(), 3u);
    EXPECT_FALSE(ahead.Mst());
    EXPECT_TRUE(past.IsEnd());
    EXPECT_EQ(past.RemineTime().WholeSeconds(), 0);
    EXPECT_FALSE(ahead.IsEnd());
    EXPECT_EQ(ahead.RemineTime().WholeSeconds(), 1);
    EXPECT_THAT(past.CardList(), ElementsAre(MngCardData::Find(4), nullptr));

    // The completion time is settable apart from the record; setting a record takes all afresh.
    past.SetCompleteTimeUt(now + 60);
    past.SetCompleteTime(DateManager::DateTimeFromUnixTime(now + 60));
    EXPECT_EQ(past.Data().complete_time, now - 1);
    EXPECT_FALSE(past.IsEnd());
    past.Set(ExpeditionDataP{.expedition_id = 8, .complete_time = now - 5});
    EXPECT_EQ(std::tuple(past.CompleteTimeUt(), past.IsEnd(), !!past.Mst()), std::tuple(now - 5, true, true));
}

// An event counts as running while its status is NONE or RUNNING and shows its result while CALC or RESULT;
// an event without a row takes the first row's page, as the table stood when it was made.
TEST_F(Requests, AnEventReadsItsStatusAndTakesTheFirstRowForAnUnknownId) {
    EventTable::LoadFromCsv("1,first.html\n2,second.html\n");
    using enum EVENT_STATUS;
    const std::tuple<EVENT_STATUS, bool, bool> cases[] = {{NONE, true, false},
                                                          {RUNNING, true, false},
                                                          {CALC, false, true},
                                                          {RESULT, false, true},
                                                          {END, false, false}};
    for (const auto& [status, isRunning, isResult] : cases) {
        const EventData event(EventDataP{.event_id = 2, .event_status = status});
        EXPECT_EQ(std::pair(event.IsRunning(), event.IsResult()), std::pair(isRunning, isResult))
            << int(status);
    }
    const EventData known(EventDataP{.event_id = 2}), unknown(EventDataP{.event_id = 404});
    EventTable::LoadFromCsv("3,third.html\n");
    EXPECT_EQ(known.WebViewFilename(), "second.html");
    EXPECT_EQ(unknown.WebViewFilename(), "first.html");
}

// A wrapper hands over only what the info item ahead of its result brought, in the item's order, and nothing
// when the result is an error; a success without the info item gives the empty starting value.
TEST_F(Requests, WrappersHandOverTheirInfoItemOnlyOnSuccess) {
    LogIn(PLAYER);
    const string three = R"({"friend_list":[{"d":{"p":{"u":"3","n":"Cy"}}},{"d":{"p":{"u":"1","n":"Al"}}},)"
                         R"({"d":{"p":{"u":"2","n":"Bo"}}}]})";
    List<string> names;
    int calls = 0;
    const auto listFriends = [&] {
        Protocol::SendFriendGetList([&](const PtrList<FriendData>& friends) {
            ++calls;
            names = Select(friends, &FriendData::Name);
        });
    };
    listFriends();
    Reply(10010, {{10000, three}});
    EXPECT_THAT(names, ElementsAre("Cy", "Al", "Bo"));

    listFriends();
    Reply(10010, {{10000, three}}, R"({"result":107})");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::General));

    listFriends();
    Reply(10010);
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(names, ElementsAre());
    // The list of the call before is still waiting for an item; the next caller gets the item all the same.
    List<string> found;
    Protocol::SendFriendSearchId(
        "123", [&](const PtrList<FriendData>& friends) { found = Select(friends, &FriendData::Name); });
    Reply(10100, {{10000, three}});
    EXPECT_THAT(found, ElementsAre("Cy", "Al", "Bo"));
    EXPECT_EQ(calls, 2);
    optional<u32> friendPoint;
    Protocol::SendFreeLiveBattleEnd([&](u32 point) { friendPoint = point; });
    Reply(16120);
    EXPECT_EQ(friendPoint, 0u);
    Protocol::SendFreeLiveBattleEnd([&](u32 point) { friendPoint = point; });
    Reply(16120, {{16122, R"({"friend_point":30})"}});
    EXPECT_EQ(friendPoint, 30u) << "the points gained, not a balance";

    // A refused friend action speaks of the friend by name, and does not call back.
    const Object listener;
    List<string> about;
    ServerErrors::Raised += Weak(&listener, [&](const ServerError& error) {
        about.push_back(fmt::format("{} {}", static_cast<int>(error.Code), error.Name));
    });
    const FriendData other(
        FriendDataP{.user_summary_data = {.player_summary_data = {.user_id = 9, .name = "Di"}}});
    // Each action is its own message: only the answer to it reaches its caller. An accept refused as 48 is
    // the player's own list being full.
    const std::tuple<void (*)(const FriendData&, Action<>), i32, int> actions[] = {
        {Protocol::SendFriendRequest, 10030, 45},
        {Protocol::SendFriendRequestCancel, 10032, 46},
        {Protocol::SendFriendAccept, 10040, 48},
        {Protocol::SendFriendReject, 10050, 46},
        {Protocol::SendFriendDelete, 10060, 46}};
    for (const auto& [send, id, code] : actions) {
        SCOPED_TRACE(id);
        about.clear();
        send(other, [&] { ++calls; });
        Reply(id, {}, fmt::format(R"({{"result":{}}})", code));
        EXPECT_THAT(about, ElementsAre(fmt::format("{} Di", code)));
        EXPECT_EQ(errors.back(), ServerError::Kind::Friend);
        EXPECT_EQ(calls, 2);
    }

    optional<bool> isUnable;
    for (const char* flag : {"1", "2", "0"}) {
        Protocol::SendPresentReceive({},
                                     [&](const auto& received) { isUnable = received->m_isUnableReceive; });
        Reply(8030, {{8032, fmt::format(R"({{"unable_receive_flag":{}}})", flag)}});
        EXPECT_EQ(isUnable, string_view(flag) == "1") << flag;
    }
}

// Each answer is taken whole from its own info item: a list not sent is empty, an empty list empties the box,
// and a receive hands over the ids, the refusal flag and the costumes already owned.
TEST_F(Requests, PresentAnswersAreTakenWholeFromTheirInfoItem) {
    PtrList<PresentData> box{New<PresentData>(PresentDataP{.present_uniqid = 1})};
    Protocol::SendPresentGetList([&](const auto& presents) { box = presents; });
    Reply(8010);
    EXPECT_THAT(box, IsEmpty());
    box = {New<PresentData>(PresentDataP{.present_uniqid = 1})};
    Protocol::SendPresentGetHistory([&](const auto& presents) { box = presents; });
    Reply(8013, {{8015, R"({"present_list":[]})"}});
    EXPECT_THAT(box, IsEmpty());

    Ptr<PresentReceiveData> received;
    Protocol::SendPresentReceive({}, [&](const auto& answer) { received = answer; });
    Reply(8030, {{8032, R"({"unable_receive_flag":0,"receive_present_uniqid_list":["9"],)"
                        R"("already_get_costume_list":[{"ci":7,"chi":1,"ce":0}]})"}});
    ASSERT_TRUE(received);
    EXPECT_THAT(received->m_receivePresentUniqIdList, ElementsAre(9));
    EXPECT_FALSE(received->m_isUnableReceive);
    ASSERT_EQ(received->m_alreadyGetCostumeList.size(), 1u);
    EXPECT_EQ(received->m_alreadyGetCostumeList[0]->Id(), 7u);
    EXPECT_EQ(received->m_alreadyGetCostumeList[0]->CharaId(), 1u);
}

// What the server reads of a request that a wrapper sends, and a home screen that asks nothing before the
// tutorial's end.
// The supporters reach the caller's list whichever of the result and the info item the server puts first.
TEST_F(Requests, TheSupportListIsFilledInPlaceByAnInfoItemAfterTheResult) {
    const string info = R"({"support_user_list":[{"p":{"u":"5"}},{"p":{"u":"8"}}]})";
    for (const bool isInfoFirst : {true, false}) {
        SupportUserList users;
        size_t sizeAtCall = 99;
        Protocol::SendPlayerGetSupportList([&](const SupportUserList& given) {
            users = given;
            sizeAtCall = given->size();
        });
        string body;
        if (isInfoFirst) WireFormat::AppendItem(body, 2102, test::Whole(Protocol::Catalogue(), 2102, info));
        WireFormat::AppendItem(body, 2101, R"({"result":0})");
        if (!isInfoFirst) WireFormat::AppendItem(body, 2102, test::Whole(Protocol::Catalogue(), 2102, info));
        EXPECT_TRUE(test::Dispatch(body, FUNCTIONS::PLAYER_GET_SUPPORT_LIST));

        EXPECT_EQ(sizeAtCall, isInfoFirst ? 2u : 0u) << isInfoFirst;
        ASSERT_TRUE(users) << isInfoFirst;
        EXPECT_THAT(Select(*users, [](const auto& user) { return user->PlayerSummaryData()->UserId(); }),
                    ElementsAre(5, 8))
            << isInfoFirst;
        EXPECT_TRUE(All(*users, [](const auto& user) { return user->IsValid(); })) << isInfoFirst;
    }

    // The list is taken from the first info item only; a refusal opens the dialog and never calls back.
    SupportUserList users;
    Protocol::SendPlayerGetSupportList([&](const SupportUserList& given) { users = given; });
    string body;
    WireFormat::AppendItem(
        body, 2102, test::Whole(Protocol::Catalogue(), 2102, R"({"support_user_list":[{"p":{"u":"3"}}]})"));
    WireFormat::AppendItem(body, 2102, test::Whole(Protocol::Catalogue(), 2102, info));
    WireFormat::AppendItem(body, 2101, R"({"result":0})");
    EXPECT_TRUE(test::Dispatch(body, FUNCTIONS::PLAYER_GET_SUPPORT_LIST));
    ASSERT_TRUE(users);
    EXPECT_THAT(Select(*users, [](const auto& user) { return user->PlayerSummaryData()->UserId(); }),
                ElementsAre(3));
    users = nullptr;
    Protocol::SendPlayerGetSupportList([&](const SupportUserList& given) { users = given; });
    Reply(2100, {{2102, info}}, R"({"result":5})");
    EXPECT_FALSE(users);
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::General));
}

TEST_F(Requests, WrappersSendTheServersFields) {
    test::LoopbackListener server;
    List<string> sent;
    server.OnRequest = [&](const test::ReceivedRequest& request) {
        string rpc, param;
        for (const auto& field : WireFormat::DecodeForm(Packer::UnpackText(request.Body))) {
            if (field.Name == "rpc") rpc = field.Value;
            if (field.Name == "param") param = Base64Encoder::Decode(field.Value);
        }
        sent.push_back(rpc + " " + param);
        return test::Reply{.Status = 500};
    };
    Protocol::Init(server.Url());
    CardTable::LoadFromCsv("99,300,Zed,,,,300,VOCAL,N,1\n");
    CardData card(CardDataP{.card_uniqid = 5,
                            .card_id = 99,
                            .costume_bodyid = 7,
                            .costume_headid = 8,
                            .costume_head_disp_flag = 1,
                            .ability_id2 = 3});
    Protocol::SendSettingCard(card, {});
    ASSERT_TRUE(test::PumpNetworkUntil([&] { return !sent.empty(); }, [] { Protocol::Update(0); }));
    EXPECT_EQ(sent[0],
              R"(4060 {"card_uniqid":"5","chara_id":44,"costume_bodyid":7,"costume_headid":8,)"
              R"("costume_faceid":0,"costume_backid":0,"costume_head_disp_flag":1,)"
              R"("costume_face_disp_flag":0,"costume_back_disp_flag":0,"ability_id1":0,"ability_id2":3,)"
              R"("ability_id3":0,"ability_id4":0})");
    Protocol::Init("");

    ASSERT_TRUE(MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::TUTORIAL_END));
    optional<LoadHomeDataP> home;
    Protocol::SendLoadHome(false, [&](const LoadHomeDataP& data) { home = data; });
    ASSERT_TRUE(home);
    EXPECT_EQ(JsonManager::ToJson(*home), JsonManager::ToJson(LoadHomeDataP{}));
    EXPECT_TRUE(Protocol::SendList().empty());
}

// The home's counts reach the caller only from an info item before the result; the player's count is kept
// by its own listener whichever comes first.
TEST_F(Requests, TheHomeAnswerIsReadWhenTheResultComes) {
    LogIn(PLAYER);
    MngTutorialFlag::SetTutorialFlag(true, TUTORIAL_FLAG::TUTORIAL_END);
    for (const bool isInfoFirst : {true, false}) {
        optional<LoadHomeDataP> home;
        Protocol::SendLoadHome(true, [&](const LoadHomeDataP& data) { home = data; });
        string body;
        const u32 count = isInfoFirst ? 4 : 6;
        const string info = fmt::format(R"({{"load_home_data":{{"pc":{}}}}})", count);
        if (isInfoFirst) WireFormat::AppendItem(body, 1012, test::Whole(Protocol::Catalogue(), 1012, info));
        WireFormat::AppendItem(body, 1011, R"({"result":0})");
        if (!isInfoFirst) WireFormat::AppendItem(body, 1012, test::Whole(Protocol::Catalogue(), 1012, info));
        EXPECT_TRUE(test::Dispatch(body, FUNCTIONS::LOAD_HOME));
        ASSERT_TRUE(home) << isInfoFirst;
        EXPECT_EQ(home->present_count, isInfoFirst ? count : 0u);
        EXPECT_EQ(MngPlayerData::PresentCount(), count);
    }
    MngTutorialFlag::Clear();
}

// The banners reach the caller from an info item before the result, in the reply's order; without one, or
// with one after the result, the list is empty.
TEST_F(Requests, TheBannerListIsReadWhenTheResultComes) {
    const string info = R"({"banner_list":[{"bi":3,"bsn":"festival","bt":2,"bp1":"a","bp2":"b"},)"
                        R"({"bi":1,"bsn":"gacha","bt":1,"bp1":"","bp2":""}]})";
    const struct {
        const char* name;
        bool before, after;
        const char* banners;
    } cases[] = {
        {"info, then result", true, false, "3 festival 2 a b, 1 gacha 1  , "},
        {"result alone", false, false, ""},
        {"result, then info", false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        optional<string> heard;
        Protocol::SendQuestGetBannerList([&](const PtrList<BannerData>& banners) {
            heard.emplace();
            for (const Ptr<BannerData>& banner : banners)
                *heard += fmt::format("{} {} {} {} {}, ", banner->BannerId(), banner->BannerSpriteName(),
                                      static_cast<int>(banner->BannerType()), banner->BannerParam1(),
                                      banner->BannerParam2());
        });
        string body;
        if (c.before) WireFormat::AppendItem(body, 3232, info);
        WireFormat::AppendItem(body, 3231, R"({"result":0})");
        if (c.after) WireFormat::AppendItem(body, 3232, info);
        EXPECT_TRUE(test::Dispatch(body, FUNCTIONS::QUEST_GET_BANNER_LIST));
        EXPECT_EQ(heard, c.banners);
    }
}

// A course is taken with its supporter's user and card, or with zeros for none; a live of it ends with the
// score's total, the outcome as 0 or 1, and the live's figures as a text of their own.
TEST_F(Requests, ACourseSendsItsSupporterAndItsLivesFigures) {
    LogIn(PLAYER);
    const auto supporter = New<SupportUserData>(
        SupportUserDataP{.player_summary_data = PlayerSummaryDataP{.user_id = 8},
                         .support_card_data = CardDataP{.card_uniqid = 12, .card_id = 20}});
    const std::pair<Action<>, string> cases[] = {
        {[] { MngLessonData::SendQuestReceive(MngQuestData::List().at(0), nullptr, {}); },
         R"({"quest_id":1,"support_user_id":"0","support_card_uniqid":"0"})"},
        {[=] { MngLessonData::SendQuestReceive(MngQuestData::List().at(0), supporter, {}); },
         R"({"quest_id":1,"support_user_id":"8","support_card_uniqid":"12"})"},
        {[] {
             MngLessonData::SendQuestLiveEnd(60, {{10, 20, 30}, {}, 2, 0, 0, 0, 0, 0, {}}, false, {});
         },
         R"({"score":60,"is_clear":0,"json_live_data":"{\"total_score\":60,\"vocal_score\":10,)"
         R"(\"dance_score\":20,\"style_score\":30,\"vocal_rate\":0,\"dance_rate\":0,\"style_rate\":0,)"
         R"(\"gauge_break\":2,\"appeal_count\":0,\"special_appeal_count\":0,\"counter_count\":0,)"
         R"(\"condition\":0,\"continue_count\":0,\"total_param\":0,)"
         R"(\"card_list\":[null,null,null,null,null,null,null,null,null,null]}"})"},
        // The member index and the choice travel as their low 8 bits.
        {[] { MngLessonData::SendQuestLessonChange(260, 7, {}); }, R"({"member_index":4,"lesson_id":7})"},
        {[] { MngLessonData::SendQuestLessonCharaEvent(258, {}); }, R"({"select_num":2})"},
        {[] { MngLessonData::SendQuestLiveStart(7, 8, {}, {}); },
         R"({"live_id":7,"music_id":8,"buff_item_uniqid_list":[]})"},
        {[] {
             MngLessonData::SendQuestLiveStart(7, 8, {18446744073709551615u, 5}, {});
         },
         R"({"live_id":7,"music_id":8,"buff_item_uniqid_list":["18446744073709551615","5"]})"},
        {[] { MngLessonData::SendQuestLiveSkip(7, 8, {}); }, R"({"live_id":7,"music_id":8})"},
        {[] { MngLessonData::SendQuestContinueBuff(3, {}); }, R"({"continue_buff_id":3})"},
        {[] { MngLessonData::SendQuestResultFailure({}); }, R"({"is_clear":0})"},
    };
    ExpectBodies(cases);
}

// The command and arguments that the cheat wrappers put on the wire, one wrapper of each shape.
TEST_F(Requests, CheatWrappersSendTheirCommandAndArgumentsInOrder) {
    using namespace MngCheatCommand;
    LoadConsts("MAX_PRESENT,200\n");
    MngPlayerData::Data().title_id = 11;
    // Today is the 31st of the server's clock; bonus 10 has date rows, bonus 8 has none.
    ASSERT_TRUE(MngServerInfo::SetServerTime("2026/01/31 12:00:00"));
    LoginBonusTable::LoadFromCsv("8,COUNT,0,0,1,,1\n10,DATE,0,0,0,,1\n");
    LoginDateRewardTable::LoadFromCsv("10,30,1\n");
    const std::pair<Action<>, string> cases[] = {
        {[] { SendDeleteLoginBonusDateNow({}); },
         R"({"command":"DELETE_LOGIN_BONUS_DATE","args":["10","31"]})"},
        {[] { SendAddPresentBattleMedal(50, 2, {}); },
         R"({"command":"ADD_PRESENT","args":["3","4","50","2"]})"},
        {[] { SendAddPresentFreeLimit(10, {}); }, R"({"command":"ADD_PRESENT","args":["3","1","10","200"]})"},
        {[] {
             SendDeleteTitleList({11, 5}, {});
         },
         R"({"command":"DELETE_TITLE","args":["5"]})"},
        {[] { SendUpdateStamina(40, {}); }, R"({"command":"UPDATE_STAMINA","args":["40"]})"},
        {[] { SendLiveSkip(12, 3, {}); }, R"({"command":"LIVE_SKIP","args":["12","3"]})"},
        {[] {
             SendAddCardMemorial(10, List<u32>{2, 1}, {});
         },
         R"({"command":"ADD_CARD_MEMORIAL","args":["10","2","1"]})"},
        {[] { SendAddCardMemorial(10, List<u32>{}, {}); },
         R"({"command":"ADD_CARD_MEMORIAL","args":["10"]})"},
        {[] {
             SendUpdateCardAlbumAwake(true, List<u32>{20, 30}, {});
         },
         R"({"command":"UPDATE_CARD_ALBUM_AWAKE","args":["1","20","30"]})"},
        {[] { SendUpdateCardAlbumAwake(false, List<u32>{}, {}); },
         R"({"command":"UPDATE_CARD_ALBUM_AWAKE","args":["0"]})"},
        {[] { SendUpdateVocalStar(9, {}); }, R"({"command":"UPDATE_STAR","args":["9","",""]})"},
        {[] { SendUpdateDanceStar(9, {}); }, R"({"command":"UPDATE_STAR","args":["","9",""]})"},
        {[] { SendUpdateStyleStar(9, {}); }, R"({"command":"UPDATE_STAR","args":["","","9"]})"},
        {[] { SendUpdateAddMaxCardMin({}); }, R"({"command":"UPDATE_ADDITION_MAX_CARD","args":["0"]})"},
        // Clamped values are read as signed: 2^31 or more gives the lower bound.
        {[] { SendUpdateLevel(0, {}); }, R"({"command":"UPDATE_LEVEL","args":["1"]})"},
        {[] { SendUpdateLevel(2147483648u, {}); }, R"({"command":"UPDATE_LEVEL","args":["1"]})"},
        // An offset that takes the level past the signed range wraps as the unsigned sum does.
        {[] {
             const u16 level = std::exchange(MngPlayerData::Data().level, 2);
             SendUpdateLevelAdd(2147483647, {});
             MngPlayerData::Data().level = level;
         },
         R"({"command":"UPDATE_LEVEL","args":["1"]})"},
        {[] { SendUpdateBattlePoint(4294967295u, {}); }, R"({"command":"UPDATE_BATTLE_POINT","args":["0"]})"},
        // The premium currency is capped before it is sent.
        {[] { SendUpdateFreeBillingMax({}); }, R"({"command":"UPDATE_BILLING_POINT","args":["0","60000"]})"},
        {[] { SendUpdateFreeBilling(60001, {}); },
         R"({"command":"UPDATE_BILLING_POINT","args":["0","60000"]})"},
        // A maximum of 0, as an unknown costume has, less one wraps to the largest 32-bit value.
        {[] {
             SendUpdateMasterSkillLevelMin(
                 MasterSkillData(MasterSkillDataP{.master_skill_id = 999, .chara_id = 3}), {});
         },
         R"({"command":"UPDATE_MASTER_SKILL","args":["3","999","1"]})"},
        {[] {
             SendUpdateCostumeExpMaxMinusOne(CostumeData(CostumeDataP{.costume_id = 999, .chara_id = 3}), {});
         },
         R"({"command":"UPDATE_COSTUME_EXP","args":["999","3","4294967295"]})"},
        {[] {
             SendUpdateTutorialFlagList(true, {TUTORIAL_FLAG::DECK_EDIT_PLAY, TUTORIAL_FLAG::LIVE_PLAY}, {});
         },
         R"({"command":"UPDATE_TUTORIAL_FLAG","args":["1","4","1"]})"},
        {[] { SendUpdateMusicNewFlagList(0, {}, {}); },
         R"({"command":"UPDATE_MUSIC_NEW_FLAG","args":["0"]})"},
        {[] {
             SendUpdateQuestMissionClearFlagList(1, 0, 1, {7, 8}, {});
         },
         R"({"command":"UPDATE_QUEST_MISSION_CLEAR_FLAG","args":["1","0","1","7","8"]})"},
    };
    ExpectBodies(cases);
}

// Ids as decimal texts, lists in order, a truth value as 1, and texts of any length whole.
TEST_F(Requests, ItemPresentCourseAndPlayerRequestsSendTheirFieldsAsTheServerReadsThem) {
    const string longName(101, 'n');
    const string longReport(300, 'e');
    // Ten full cards make a live's figures longer than their field's 4000 characters, and they go whole.
    PlayerResultData full;
    full.vocal_score = 1;
    full.dance_score = 2;
    full.style_score = 3;
    for (u64 i = 0; i < 10; ++i) full.card_list.push_back(Card(UINT64_MAX - i, 1 + i % 4, 99));
    const string liveText = full.ToJson();
    EXPECT_GT(liveText.size(), 4000u);
    const std::pair<Action<>, string> cases[] = {
        {[&] { MngLessonData::SendQuestLiveEnd(6, full, true, {}); },
         R"({"score":6,"is_clear":1,"json_live_data":)" + JsonManager::ToJson(liveText) + "}"},
        {[] { Protocol::send_item_use(UINT64_MAX, {}); }, R"({"item_uniqid":"18446744073709551615"})"},
        {[] { Protocol::SendPresentRead({}, {}); }, R"({"present_uniqid_list":[]})"},
        {[] {
             Protocol::send_present_receive(List<u64>{5, 7}, {});
         },
         R"({"present_uniqid_list":["5","7"]})"},
        {[] { MngLessonData::SendQuestSetLessonPolicy(LESSON_POLICY_TYPE::BALANCE_EMPHASIS, true, {}); },
         R"({"lesson_policy_type":4,"hot_flag":1})"},
        {[] { MngLessonData::SendQuestReceive(New<QuestData>(QuestDataP{.quest_id = 1}), nullptr, {}); },
         R"({"quest_id":1,"support_user_id":"0","support_card_uniqid":"0"})"},
        // The figures' total is capped at eight nines, and a lost live is sent as 0.
        {[] {
             MngLessonData::SendQuestLiveEnd(
                 99'999'999, {{50'000'000, 50'000'000, 0}, {}, 0, 0, 0, 0, 0, 0, {}}, false, {});
         },
         R"({"score":99999999,"is_clear":0,"json_live_data":"{\"total_score\":99999999,)"
         R"(\"vocal_score\":50000000,\"dance_score\":50000000,\"style_score\":0,\"vocal_rate\":0,)"
         R"(\"dance_rate\":0,\"style_rate\":0,\"gauge_break\":0,\"appeal_count\":0,)"
         R"(\"special_appeal_count\":0,\"counter_count\":0,\"condition\":0,\"continue_count\":0,)"
         R"(\"total_param\":0,\"card_list\":[null,null,null,null,null,null,null,null,null,null]}"})"},
        {[&] { MngPlayerData::SendPlayerUpdateName(longName, {}); }, R"({"name":")" + longName + R"("})"},
        {[] { MngPlayerData::SendPlayerUpdateFreeComment("Hi", {}); }, R"({"free_comment":"Hi"})"},
        {[] { MngPlayerData::SendPlayerUpdateTitle(7, {}); }, R"({"title_id":7})"},
        {[] { MngPlayerData::SendPlayerUpdateFavoriteChara(3u, {}); }, R"({"chara_id":3})"},
        {[] {
             MngPlayerData::SendPlayerUpdateSupportCard(
                 New<CardData>(CardDataP{.card_uniqid = 18446744073709551615u}), {});
         },
         R"({"card_uniqid":"18446744073709551615"})"},
        {[&] { Protocol::send_dev_client_error_async(longReport, {}); },
         R"({"emsg":")" + longReport + R"("})"},
        {[&] { Protocol::send_room_search(7, ROOM_GUIDANCE_TYPE::ENJOY, string(257, 'n'), {}); },
         R"({"live_id":7,"room_guidance_type":1,"owner_name":")" + string(257, 'n') + R"("})"},
        {[] { Protocol::send_room_search_player_id("12345678901", {}); }, R"({"player_id":"12345678901"})"},
        {[] { Protocol::SendFriendSearchTerms(FRIEND_SEARCH_TYPE::SAME_DECK_RANK, {}); },
         R"({"search_type":3})"},
        {[] { Protocol::SendGetCostumeSetList(4, {}); }, R"({"chara_id":4})"},
    };
    ExpectBodies(cases);
}

// The lobby's requests answer only on success; a refusal is told in the matching dialog of its mode. Offline
// each answers at once with the empty answer, and every mode open.
TEST_F(Requests, LobbyRequestsAnswerOnSuccessAndOfflineWithEmptyAnswers) {
    LogIn(PLAYER);
    List<string> heard;
    const auto server = [&](const string& url) { heard.push_back("server " + url); };
    const auto rooms = [&](const PtrList<RoomSummaryData>& list) {
        heard.push_back(fmt::format("{} rooms", list.size()));
    };
    const auto room = [&](u32 id, const string& url) { heard.push_back(fmt::format("room {} {}", id, url)); };
    const auto status = [&](const Ptr<MultiplayCheckStatus>& answer) {
        heard.push_back(answer->IsCoopClose() || answer->IsBattleClose() ? "closed" : "open");
    };

    Protocol::SendGetMatchingServer(server);
    Reply(30000, {}, R"({"result":0,"server_url":"h:9"})");
    Protocol::SendGetMatchingServer(server);
    Refuse(30000);
    Protocol::SendGetCoopRoomList(7, ROOM_GUIDANCE_TYPE::ENJOY, "", rooms);
    Reply(30010, {}, R"({"result":0,"room_list":[]})");
    Protocol::SendPlayerIdRoomSearch("1234567890", room);
    Reply(30020, {}, R"({"result":0,"room_id":5,"server_url":"h:7"})");
    Protocol::SendPlayerIdRoomSearch("1234567890", room);
    Refuse(30020);
    EXPECT_THAT(heard, ElementsAre("server h:9", "0 rooms", "room 5 h:7"));
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::CoopMatching, ServerError::Kind::BattleMatching));

    heard.clear();
    const SERVER_TYPE online = ConfigManager::ServerType();
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    Protocol::Init("");
    Protocol::SendMultiplayCheckStatus(status);
    Protocol::SendGetMatchingServer(server);
    Protocol::SendGetCoopRoomList(7, ROOM_GUIDANCE_TYPE::ENJOY, "", rooms);
    Protocol::SendPlayerIdRoomSearch("1", room);
    ConfigManager::SetServerType(online);
    Protocol::Init("");
    EXPECT_THAT(heard, ElementsAre("open", "server ", "0 rooms", "room 0 "));
}

TEST_F(Requests, ElectionListsKeepTheServersOrderAndARefusedVoteGoesToTheDialog) {
    LogIn(PLAYER);
    optional<PtrList<IElectionRankingData>> lines;
    const auto take = [&](const PtrList<IElectionRankingData>& got) { lines = got; };

    Protocol::SendRankingElectionGetList(3, take);
    Reply(21400, {});
    ASSERT_TRUE(lines) << "a list answer without its info item still completes";
    EXPECT_TRUE(lines->empty());

    lines.reset();
    Protocol::SendRankingElectionGetList(3, take);
    Reply(21400, {{21402, R"({"ranking_list":[{"r":2,"c":1,"v":"5000000000"},{"r":1,"c":2,"v":"9"}]})"}});
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0]->CharaId(), 1u) << "no sorting";
    EXPECT_EQ((*lines)[0]->Votes(), 5000000000u);
    EXPECT_EQ((*lines)[1]->Rank(), 1u);
    EXPECT_EQ((*lines)[0]->RankChange(), 0);

    lines.reset();
    Protocol::SendRankingElectionGetResult(3, take);
    EXPECT_EQ(Protocol::SendList().back(), 21420) << "the result is asked of the server";
    Refuse(21420);
    EXPECT_FALSE(lines) << "a refused answer calls nothing back";

    bool voted = false;
    errors.clear();
    Protocol::send_ranking_election_vote(3, 2, 10, [&] { voted = true; });
    Refuse(21410);
    EXPECT_FALSE(voted);
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::General));
}

TEST_F(Requests, RankingChainsAlwaysComplete) {
    LogIn(PLAYER);
    RankingElectionTable::LoadFromCsv("3\n");
    Ptr<ElectionRankingGetInfoData> election;
    const auto askElection = [&](const string& info) {
        election = nullptr;
        Protocol::SendElectionGetInfo([&](const auto& answer) { election = answer; });
        Reply(21003, {{21005, info}});
    };
    askElection(R"({"ranking_id":3,"event_status":4})");
    EXPECT_FALSE(election->m_isInvalid);
    askElection(R"({"ranking_id":404,"event_status":1})");
    EXPECT_TRUE(election->m_isInvalid);
    askElection(R"({"ranking_id":3,"event_status":3})");
    Reply(21420, {{21422, R"({"ranking_list":[{"r":1,"rc":-3,"c":2}]})"}});
    EXPECT_EQ(IElectionRankingDataExt::GetRankChangeText(*election->m_electionRankingList[0]), "3");
    EXPECT_TRUE(election->m_electionRankingList[0]->IsResult());
    for (const string status : {"1", "2"}) {
        askElection(R"({"ranking_id":3,"event_status":)" + status + "}");
        Reply(21400, {{21402, R"({"ranking_list":[{"r":1,"c":2,"v":"9"},{"r":2,"c":1,"v":"4"}]})"}});
        EXPECT_EQ(election->m_electionRankingList.size(), 2u) << status;
    }

    // No period held, or one the tables lack: an invalid answer after the one request.
    RankingGroupTable::LoadFromCsv("0,,0,0\n6,,61,62\n");
    Ptr<RankingGetInfoData> ranking;
    for (const string group : {"0", "404"}) {
        ranking = nullptr;
        Protocol::SendRankingGetInfo([&](const auto& answer) { ranking = answer; });
        Reply(21000, {{21002, R"({"ranking_group_id":)" + group + "}"}});
        ASSERT_TRUE(ranking) << group;
        EXPECT_FALSE(ranking->IsValid());
        EXPECT_EQ(ranking->RecvRankingGetInfo().ranking_group_id, 0u);
        EXPECT_EQ(Protocol::SendList().back(), 21000) << "no producer list is asked for";
    }
    ranking = nullptr;
    Protocol::SendRankingGetInfo([&](const auto& answer) { ranking = answer; });
    Reply(21000, {{21002, R"({"ranking_group_id":6,"begin_time":1700000000,"calc_end_time":1700003600})"}});
    EXPECT_FALSE(ranking);
    EXPECT_EQ(Protocol::SendList().back(), 21200);
    Reply(21200, {{21202, R"({"self_ranking_data":{"r":5,"p":"70"},"ranking_list":[]})"}});
    ASSERT_TRUE(ranking);
    EXPECT_TRUE(ranking->IsValid());
    EXPECT_EQ(ranking->BeginTime(), DateManager::DateTimeFromUnixTime(1700000000));
    EXPECT_EQ(ranking->CalcEndTime(), DateManager::DateTimeFromUnixTime(1700003600));
    EXPECT_EQ(ranking->SelfRankingData()->Rank(), 5u);

    // A producer list keeps the server's order; without its info item it is empty and the player unranked,
    // and a refusal calls nobody back.
    struct ListCase {
        Items items;
        string result;
        string expect;
    };
    const ListCase lists[] = {
        {{}, R"({"result":0})", "0 0:"},
        {{{21202, R"({"self_ranking_data":{"r":2,"p":"9"},"ranking_list":[{"r":3},{"r":1}]})"}},
         R"({"result":0})",
         "2 9: 3 1"},
        {{{21202, R"({"self_ranking_data":{"r":2,"p":"9"},"ranking_list":[{"r":3}]})"}},
         R"({"result":107})",
         ""},
    };
    for (const ListCase& each : lists) {
        string heard;
        errors.clear();
        Protocol::SendRankingProducerGetList(61, [&](const auto& self, const auto& lines) {
            heard = fmt::format("{} {}:", self->Rank(), self->Point());
            for (const auto& line : lines) heard += fmt::format(" {}", line->Rank());
        });
        Reply(21200, each.items, each.result);
        EXPECT_EQ(heard, each.expect) << each.result;
        EXPECT_EQ(errors.empty(), !each.expect.empty()) << each.result;
    }

    Ptr<RankingData> own;
    Protocol::SendEventRankingGetInfo(1, 1, [&](const auto& line, const auto&) { own = line; });
    Reply(22100, {}, R"({"result":0,"ranking_list":[{"r":8,"u":{"p":{"u":"5"}}}]})");
    Reply(22110);
    EXPECT_EQ(own->Rank(), 0u);
    EXPECT_EQ(own->Point(), 0u);
    EXPECT_EQ(own->UserSummaryData()->TotalParam(), 4757u);

    // The player's own line among the near ones is her row.
    Protocol::SendEventRankingGetInfo(1, 1, [&](const auto& line, const auto&) { own = line; });
    Reply(
        22100, {},
        R"({"result":0,"ranking_list":[{"r":3,"u":{"p":{"u":"5"}}},{"r":4,"u":{"p":{"u":"18446744073709551615"}}}]})");
    Reply(22110);
    EXPECT_EQ(own->Rank(), 4u);

    // Offline nothing is sent: she stands at the top, and a development build ranks made-up players from 1.
    const SERVER_TYPE online = ConfigManager::ServerType();
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    own = nullptr;
    optional<PtrList<RankingData>> lines;
    Protocol::SendEventRankingGetInfo(1, 1,
                                      [&](const auto& line, const auto& rows) { own = line, lines = rows; });
    ConfigManager::SetServerType(online);
    ASSERT_TRUE(own) << "answered at once";
    EXPECT_EQ(own->Rank(), 1u);
    EXPECT_EQ(own->Point(), 999999u);
    ASSERT_TRUE(lines);
#ifdef DISABLE_RELEASE
    ASSERT_EQ(lines->size(), 100u);
    EXPECT_EQ(lines->front()->Rank(), 1u);
#else
    EXPECT_EQ(lines, PtrList<RankingData>{});
#endif
}

// A refused look-up of a matching server or of a player's battle room is told in its family's dialog, and
// nothing else hears of it.
TEST_F(Requests, RefusedMatchingLookUpsGoToTheirFamilyDialogAlone) {
    LogIn(PLAYER);
    const Object listener;
    List<Action<>> closings;
    ServerErrors::Raised +=
        Weak(&listener, [&](const ServerError& error) { closings.push_back(error.OnClosed); });
    int completed = 0;
    Protocol::SendGetMatchingServer([&](const string&) { ++completed; });
    Refuse(30000);
    Protocol::SendPlayerIdRoomSearch("10009999", [&](u32, const string&) { ++completed; });
    Refuse(30020);
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::CoopMatching, ServerError::Kind::BattleMatching));
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(std::ranges::count_if(closings, [](const Action<>& onClosed) { return bool(onClosed); }), 0);
}

// A refused event list, ranking or range shows the card wording of its code; the screen is not called back.
TEST_F(Requests, ARefusedEventRequestShowsTheCardWordingOfItsCode) {
    LogIn(PLAYER);
    const Object listener;
    List<std::pair<ServerError::Kind, RESULT_CODE>> raised;
    ServerErrors::Raised +=
        Weak(&listener, [&](const ServerError& error) { raised.emplace_back(error.About, error.Code); });
    int completed = 0;
    Protocol::SendEventGetList([&](const auto&) { ++completed; });
    Refuse(22000);
    Protocol::SendEventRankingGetSelfNear(1, [&](const auto&) { ++completed; });
    Refuse(22100);
    Protocol::SendEventRankingGetRange(1, 1, [&](const auto&) { ++completed; });
    Refuse(22110);
    Protocol::SendEventRankingGetInfo(1, 1, [&](const auto&, const auto&) { ++completed; });
    Refuse(22100);
    EXPECT_EQ(raised, (List<std::pair<ServerError::Kind, RESULT_CODE>>(
                          4, {ServerError::Kind::Card, static_cast<RESULT_CODE>(107)})));
    EXPECT_EQ(completed, 0);
}

} // namespace
} // namespace kelm

namespace kelm {
namespace {

// What the composite requests hand over is read from their info items, written here as the server writes
// them.
TEST_F(Requests, CompositeRequestsHandOverTheirInfoItems) {
    LogIn(PLAYER);
    List<string> links{"none"};
    const auto listLinks = [&] {
        Protocol::SendLinkGetList([&](const PtrList<LinkData>& got) {
            links.clear();
            for (const auto& link : got) links.push_back(link->LinkName() + " " + link->LinkUrl());
        });
    };
    listLinks();
    Reply(18000, {{18002, R"({"link_list":[{"ln":"C","lu":"https://c"},{"ln":"A","lu":"https://a"},)"
                          R"({"ln":"B","lu":"https://b"}]})"}});
    EXPECT_THAT(links, ElementsAre("C https://c", "A https://a", "B https://b")) << "in the server's order";
    listLinks();
    Reply(18000, {{18002, R"({"link_list":[]})"}});
    EXPECT_THAT(links, ElementsAre());
    links = {"none"};
    listLinks();
    Reply(18000);
    EXPECT_THAT(links, ElementsAre());

    List<string> skills{"none"};
    const auto start = [&] {
        Protocol::SendFreeLiveBattleStart(1, 2, FreeLiveBattleUserData(), [&](const auto& data) {
            skills.clear();
            for (const auto& skill : data->m_activeMasterSkillList)
                skills.push_back(fmt::format("mine {}", skill->MasterSkillId()));
            for (const auto& skill : data->m_battleUserActiveMasterSkillLis)
                skills.push_back(fmt::format("theirs {}", skill->MasterSkillId()));
        });
    };
    start();
    Reply(16110, {{16112, R"({"active_master_skill_list":[{"i":1,"c":2,"l":3}],)"
                          R"("battle_user_active_master_skill_list":[{"i":4,"c":5,"l":6}]})"}});
    EXPECT_THAT(skills, ElementsAre("mine 1", "theirs 4"));
    start();
    Reply(16110);
    EXPECT_THAT(skills, ElementsAre());

    optional<u32> friendPoint;
    Protocol::SendFreeLiveBattleEnd([&](u32 point) { friendPoint = point; });
    Reply(16120, {{16122, R"({"friend_point":25})"}});
    EXPECT_EQ(friendPoint, 25u);
    EXPECT_THAT(errors, ElementsAre());

    friendPoint.reset();
    Protocol::SendFreeLiveBattleEnd([&](u32 point) { friendPoint = point; });
    Refuse(16120);
    EXPECT_FALSE(friendPoint) << "a refused end calls nothing back";
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::General));
}

TEST_F(Requests, TheOpponentsComeInTheServersOrder) {
    LogIn(PLAYER);
    List<string> users{"none"};
    const auto listUsers = [&] {
        Protocol::SendFreeLiveBattleGetUser([&](const PtrList<FreeLiveBattleUserData>& got) {
            users.clear();
            for (const auto& user : got)
                users.push_back(fmt::format("{} {} {}", user->UserSummaryData()->UserId(), user->IsFriend(),
                                            user->RewardFriendPoint()));
        });
    };
    listUsers();
    Reply(16103, {{16105, R"({"battle_user_list":[{"u":{"p":{"u":"18446744073709551615"}},"f":1,"fp":20},)"
                          R"({"u":{"p":{"u":"7"}},"f":0,"fp":5}]})"}});
    EXPECT_THAT(users, ElementsAre("18446744073709551615 true 20", "7 false 5"));
    listUsers();
    Reply(16103, {{16105, R"({"battle_user_list":[]})"}});
    EXPECT_THAT(users, ElementsAre());
}

// The opponent's id travels as its whole decimal text.
TEST_F(Requests, ABattleStartSendsTheOpponentsWholeId) {
    FreeLiveBattleUserDataP opponent;
    opponent.user_summary_data->player_summary_data.user_id = 18446744073709551615u;
    const std::pair<Action<>, string> cases[] = {
        {[opponent] { Protocol::SendFreeLiveBattleStart(3, 4, FreeLiveBattleUserData(opponent), {}); },
         R"({"music_id":3,"stage_id":4,"battle_user_id":"18446744073709551615"})"},
    };
    ExpectBodies(cases);
}

} // namespace
} // namespace kelm
