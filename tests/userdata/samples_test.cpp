/*
 * Checks the sample data that takes the place of server answers when the game runs offline. The
 * samples are reached in three ways: Samples functions return plain records, the Protocol
 * generators write into a list or record the caller passes, and the Send requests hand them to a
 * callback before the call returns. What comes out depends on shared state, namely the master
 * tables loaded from CSV, the offline configuration and the server type held by ConfigManager. A
 * test that goes online therefore sets the type back to OFF_LINE before it ends, because the
 * generators go by the type in force when they are called.
 */
#include "core/format.h"
#include "core/sequence.h"
#include "core/settings/mng_server_info.h"
#include "master/events/event.h"
#include "master/events/login_bonus.h"
#include "master/items/gacha.h"
#include "master/live/coop_live.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "support/player_test.h"
#include "userdata/offline/dummy_data.h"
#include "userdata/offline/mng_offline_config.h"
#include "userdata/offline/samples.h"
#include "userdata/requests/card_requests.h"
#include "userdata/requests/home_requests.h"
#include "userdata/requests/lobby_requests.h"
#include "userdata/requests/ranking_requests.h"
#include "userdata/requests/shop_requests.h"
#include "userdata/requests/social_requests.h"

namespace kelm {
namespace {

using JsonManager::ToJson;
using SamplesTest = OfflinePlayerTest;

// The argument is the idol's id, which each of the ten sets must carry. Numbers start at 1 while
// the list starts at 0, so set n is read at n - 1; names are padded to two digits, giving "Set 01"
// for the first and "Set 10" for the last.
TEST_F(SamplesTest, CostumeSetsAreNumberedForTheIdol) {
    const List<CostumeSetDataP> sets = Samples::CostumeSets(5);
    ASSERT_EQ(sets.size(), 10u);
    for (u8 n = 1; n <= 10; ++n) {
        const CostumeSetDataP& set = sets[n - 1];
        EXPECT_EQ(set.set_num, n);
        EXPECT_EQ(set.set_name, "Set " + ZeroFill(n, 2));
        EXPECT_EQ(set.chara_id, 5u);
        EXPECT_NE(set.costume_bodyid, 0u);
    }
}

TEST_F(SamplesTest, AnEventInTwoTablesKeepsTheTypeOfTheFirst) {
    // Neighbouring tables share one id each: 8 is both a quest and a live event, 9 both a live and
    // a co-op event. The tables are read in the order quest, live, co-op, so 8 stays a quest event
    // and 9 a live event.
    EventQuestTable::LoadFromCsv("7,1\n8,1\n");
    EventLiveTable::LoadFromCsv("8,2\n9,2\n");
    EventCoopLiveTable::LoadFromCsv("9,1\n10,1\n");
    // A co-op event has a banner of its own.
    List<std::tuple<u32, EVENT_TYPE, string>> events;
    for (const EventDataP& event : Samples::Events())
        events.emplace_back(event.event_id, event.event_type, event.sprite_name);
    const List<std::tuple<u32, EVENT_TYPE, string>> expected{
        {7, EVENT_TYPE::QUEST, "banner_weekevent_001"},
        {8, EVENT_TYPE::QUEST, "banner_weekevent_001"},
        {9, EVENT_TYPE::LIVE, "banner_weekevent_001"},
        {10, EVENT_TYPE::COOP_LIVE, "banner_weekevent_001"}};
    // Comparing the whole list also fixes the order and the length: six table rows must give four
    // events, with no second entry for 8 or 9.
    EXPECT_EQ(events, expected);
}

// Every ranking player is numbered in id, name and comment; the event ranking's favourites are released
// idols, the producer ranking's any main idol.
TEST_F(SamplesTest, RankingsStartAtTheGivenRank) {
    // Of two main idols only Bea is released.
    CharaTable::LoadFromCsv("1,1,1,Ann\n2,1,1,Bea" + string(28, ',') + "1\n");
    // The rows just loaded have to outlast this call, since the next line still expects to find
    // one selectable idol among them.
    CharaTable::Clear();
    ASSERT_EQ(CharaTable::SelectableList().Count(), 1);
    std::set<u32> favourites;
    // The second round starts further down the ranking, so the lines run from 51 to 150 instead of
    // 1 to 100.
    for (const u32 firstRank : {1u, 51u}) {
        const List<RankingDataP> event = Samples::EventRanking(firstRank);
        const List<ProducerRankingDataP> producer = Samples::ProducerRanking(firstRank);
        ASSERT_EQ(event.size(), 100u);
        ASSERT_EQ(producer.size(), 100u);
        // Only the rank moves with the first rank asked for. At i = 0 of the second round the rank
        // is 51, yet the user id is still 1 and the name still "Player 1".
        for (u32 i = 0; i < 100; ++i) {
            EXPECT_EQ(event[i].rank, firstRank + i);
            EXPECT_EQ(producer[i].rank, firstRank + i);
            EXPECT_EQ(event[i].user_summary_data->player_summary_data.user_id, i + 1);
            EXPECT_EQ(producer[i].user_summary_data->player_summary_data.name,
                      fmt::format("Player {}", i + 1));
            // Sample points stay below 999999, the score the player's own line has offline, so no
            // sample can draw level with the player who is ranked first.
            EXPECT_LT(event[i].point, 999999u);
            const PlayerSummaryDataP& player = event[i].user_summary_data->player_summary_data;
            EXPECT_EQ(std::tuple(player.player_id, player.free_comment),
                      std::tuple(std::to_string(i + 1), fmt::format("I am Player {}.", i + 1)));
            // Bea, id 2, is the one selectable idol, so an event ranking has no other favourite to
            // give.
            EXPECT_EQ(player.favorite_chara_id, 2u);
            favourites.insert(producer[i].user_summary_data->player_summary_data.favorite_chara_id);
        }
    }
    // The set has gathered the favourites of 200 producer lines. Both ids must have turned up and
    // no third one, which shows that the unreleased Ann can be a favourite here.
    EXPECT_EQ(favourites, std::set<u32>({1, 2}));
}

TEST_F(SamplesTest, GachaHistoryCyclesThroughTheGachas) {
    const auto& gachas = GachaTable::List();
    // An empty table has to stop the test here, because its size is the divisor in the history
    // loop below.
    ASSERT_FALSE(gachas.empty());
    const RecvGachaGetListInfoR info = Samples::Gachas();
    ASSERT_EQ(info.gacha_list.size(), gachas.size());
    for (size_t i = 0; i < gachas.size(); ++i) {
        const GachaDataP& gacha = info.gacha_list[i];
        // The list follows the table row by row, and each gacha starts with a count of 0 and the
        // daily flag set.
        EXPECT_EQ(std::tuple(gacha.gacha_id, gacha.count, gacha.daily_once_flag),
                  std::tuple(gachas[i]->GachaId(), 0u, u8{1}));
    }
    ASSERT_EQ(info.gacha_history_list.size(), 100u);
    for (size_t i = 0; i < 100; ++i) {
        const GachaHistoryDataP& past = info.gacha_history_list[i];
        // The history is longer than the table may be, so it starts over at the end of the table:
        // with three gachas, entry 4 would show the one at index 1, as 4 % 3 = 1.
        EXPECT_EQ(past.gacha_id, gachas[i % gachas.size()]->GachaId());
        // Each past draw holds exactly one card, and the reward id repeats that card's id. The
        // size is asserted first because the next line reads element 0.
        ASSERT_EQ(past.reward_data->reward_card_data.size(), 1u);
        EXPECT_EQ(past.reward_data->reward_id, past.reward_data->reward_card_data[0].card_id);
    }
}

TEST_F(SamplesTest, AFriendGachaGivesItemsAndAnyOtherCards) {
    struct Case {
        u8 draws;
        bool isFriend;
        size_t cards, items;
    };
    // Ten draws give ten rewards of one kind: items for a friend gacha, cards for another. Zero
    // draws are valid input too and leave both lists empty.
    for (const Case& c : {Case{10, true, 0, 10}, Case{10, false, 10, 0}, Case{0, true, 0, 0}}) {
        const RecvGachaResultInfoR result = Samples::GachaDraw(c.draws, c.isFriend);
        EXPECT_EQ(result.card_list.size(), c.cards);
        EXPECT_EQ(result.item_list.size(), c.items);
        EXPECT_TRUE(result.currency_list.empty());
        for (const RewardItemDataP& item : result.item_list) EXPECT_EQ(item.amount, 1u);
    }
}

TEST_F(SamplesTest, LinksAlternate) {
    const List<LinkDataP> links = Samples::Links();
    ASSERT_EQ(links.size(), 20u);
    // Without this check twenty identical links would pass the loop below, which compares each
    // link only with the first one of the same parity, such as link 7 with link 1.
    EXPECT_NE(links[0].link_url, links[1].link_url);
    for (size_t i = 2; i < 20; ++i) EXPECT_EQ(links[i].link_url, links[i % 2].link_url);
}

TEST_F(SamplesTest, PresentsAreCostumesThenCurrenciesThenTheConfiguredOnes) {
    const List<PresentDataP> presents = Samples::Presents();
    const OfflineConfig& config = MngOfflineConfig::Data();
    // The fixed part is 25 costumes and 25 currencies. The item and card presents come on top in
    // the numbers the configuration names, so the total must be computed from it and not written
    // as a constant.
    ASSERT_EQ(presents.size(), 50u + config.m_itemPresentCount + config.m_cardPresentCount);
    // The ids do not follow the positions: the costumes at 0 to 24 have ids 26 to 50 and the
    // currencies at 25 to 49 have ids 1 to 25. One index i therefore checks a costume and the
    // currency 25 places after it.
    for (u64 i = 0; i < 25; ++i) {
        EXPECT_EQ(presents[i].present_uniqid, 26 + i);
        EXPECT_EQ(presents[i].message_body, fmt::format("Costume {}", 26 + i));
        EXPECT_EQ(presents[i].reward_data.reward_type, REWARD_TYPE::COSTUME);
        EXPECT_EQ(presents[25 + i].present_uniqid, 1 + i);
        EXPECT_EQ(presents[25 + i].reward_data.reward_type, REWARD_TYPE::CURRENCY);
    }
    // The currency differs from present to present: present 1 at index 25 holds currency 2, while
    // present 4 at index 28 holds currency 1. The message is the currency's text followed by the
    // present's number, hence the 4 at its end.
    EXPECT_EQ(presents[25].reward_data.reward_id, 2u);
    EXPECT_EQ(presents[28].reward_data.reward_id, 1u);
    EXPECT_EQ(presents[28].message_body, ToText(CURRENCY_TYPE(1)) + " 4");
    // Ids must be unique over the whole box, the configured presents included; one repeated id
    // would make the distinct list shorter than the box.
    EXPECT_EQ(ToList(Distinct(presents, &PresentDataP::present_uniqid)).size(), presents.size());
    EXPECT_TRUE(All(presents, [](const PresentDataP& present) {
        return present.reward_data.reward_amount == 1 && present.receive_flag == 0;
    }));
}

// Without item or card presents configured the box is the fifty costumes and currencies alone.
TEST_F(SamplesTest, WithoutConfiguredPresentsTheBoxHoldsFifty) {
    OfflineConfig config = MngOfflineConfig::Data();
    config.m_itemPresentCount = config.m_cardPresentCount = 0;
    // The changed configuration has to be in force before the box is generated, since the
    // generator takes the two counts from it.
    MngOfflineConfig::Init(config);
    PtrList<PresentData> box;
    Protocol::CreateDummyData(box);
    ASSERT_EQ(box.size(), 50u);
    // The four ids mark the edges of both blocks: 26 to 50 fill places 0 to 24, and 1 to 25 fill
    // places 25 to 49.
    EXPECT_EQ(box.front()->Data().present_uniqid, 26u);
    EXPECT_EQ(box[24]->Data().present_uniqid, 50u);
    EXPECT_EQ(box[25]->Data().present_uniqid, 1u);
    EXPECT_EQ(box.back()->Data().present_uniqid, 25u);
}

// Offline the check answers with today's bonuses: the 31st names no date row, so only the count and the time
// bonus are offered; a count row whose bonus is not in the table offers none either.
TEST_F(SamplesTest, ALoginBonusIsOfferedOnlyForRowsOfTodayThatNameAKnownBonus) {
    // Which rows count as today's depends on the server time, so it is set to a fixed day first.
    // The date row below is for day 30 and cannot match the 31st.
    ASSERT_TRUE(MngServerInfo::SetServerTime("2026/01/31 12:00:00"));
    LoginBonusTable::LoadFromCsv("8,COUNT,0,0,1,,1\n9,TIME,0,0,0,,1\n10,DATE,0,0,0,,1\n");
    LoginCountRewardTable::LoadFromCsv("8,1,1\n");
    LoginDateRewardTable::LoadFromCsv("10,30,1\n");
    LoginTimeRewardTable::LoadFromCsv("9,1,2,,,0,0,1\n");
    LoginBonusDataP bonus;
    // The callback fills the variable before the call returns, which is why the checks can follow
    // directly without any waiting.
    Protocol::SendLoginBonusCheck([&](const LoginBonusDataP& answer) { bonus = answer; });
    EXPECT_TRUE(bonus.date_login_bonus_list.empty());
    ASSERT_EQ(bonus.count_login_bonus_list.size(), 1u);
    EXPECT_EQ(std::tuple(bonus.count_login_bonus_list[0].login_bonus_id,
                         bonus.count_login_bonus_list[0].receive_count),
              std::tuple(8u, u8{1}));
    ASSERT_EQ(bonus.time_login_bonus_list.size(), 1u);
    EXPECT_EQ(std::tuple(bonus.time_login_bonus_list[0].login_bonus_id,
                         bonus.time_login_bonus_list[0].last_time_bonus_id),
              std::tuple(9u, 0u));

    // The new row names bonus 7, but the bonus table holds 8, 9 and 10. The row itself would suit
    // today as before, so only the unknown bonus can keep it out.
    LoginCountRewardTable::LoadFromCsv("7,1,1\n");
    // The assignment inside the call empties the answer left from the request above. Without it
    // the old entry for bonus 8 could still be in the list that is checked next.
    Protocol::CreateDummyData(bonus = {});
    EXPECT_TRUE(bonus.count_login_bonus_list.empty());
}

// Without a server receiving takes nothing out of a box, even one of samples.
TEST_F(SamplesTest, AnOfflineReceiveTakesNoPresent) {
    const PtrList<PresentData> box = ToWithMst<PresentData>(Samples::Presents());
    // The request below takes the first two presents, so the box must hold at least that many
    // before they are read.
    ASSERT_GE(box.size(), 2u);
    Ptr<PresentReceiveData> received;
    Protocol::SendPresentReceive({box[0], box[1]},
                                 [&](const Ptr<PresentReceiveData>& answer) { received = answer; });
    // The pointer starts out null, so this proves that an answer came at all. The answer is a real
    // object with empty lists, not a null pointer, and it does not report that receiving was
    // impossible.
    ASSERT_TRUE(received);
    EXPECT_TRUE(received->m_receivePresentUniqIdList.empty());
    EXPECT_FALSE(received->m_isUnableReceive);
    EXPECT_TRUE(received->m_alreadyGetCostumeList.empty());
}

TEST_F(SamplesTest, ElectionRanksRunFromTheMostVotes) {
    const List<ElectionRankingDataP> lines = Samples::ElectionRanking();
    ASSERT_EQ(lines.size(), CharaTable::MainList().size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // Ranks are plain positions counted from 1. Two idols with equal votes still get different
        // ranks, as the comparison below allows a tie but no rise.
        EXPECT_EQ(lines[i].rank, i + 1);
        if (i > 0) {
            EXPECT_GE(lines[i - 1].votes, lines[i].votes);
        }
    }
}

TEST_F(SamplesTest, ShopLineUps) {
    const List<ShopCostumeDataP> costumes = Samples::ShopCostumes();
    const size_t costumeRows = CostumeTable::List().size();
    // Every main idol is offered every costume. With an empty costume table both sides would be 0
    // and the loop would not run, so the division by costumeRows below never meets a zero.
    ASSERT_EQ(costumes.size(), CharaTable::MainList().size() * costumeRows);
    for (size_t i = 0; i < costumes.size(); ++i) {
        EXPECT_EQ(costumes[i].goods_id, i + 1);
        // Goods are grouped by idol: with three costume rows, goods 1 to 3 belong to the first
        // main idol and goods 4, at i = 3, to the second, since 3 / 3 = 1.
        EXPECT_EQ(costumes[i].chara_id, CharaTable::MainList()[i / costumeRows]->CharaId());
        EXPECT_TRUE(costumes[i].consume_type == CONSUME_TYPE::FREE ||
                    costumes[i].consume_type == CONSUME_TYPE::BILLING)
            << static_cast<int>(costumes[i].consume_type);
    }

    const List<ShopGoodsDataP> goods = Samples::ShopGoods();
    ASSERT_EQ(goods.size(), 100u);
    // Ids count from 1 but names from 0, so goods 1 is called "Goods 0".
    EXPECT_EQ(goods[0].goods_id, 1u);
    EXPECT_EQ(goods[0].goods_name, "Goods 0");
    EXPECT_EQ(goods[0].goods_detail, "About Goods 0");
    for (const ShopGoodsDataP& line : goods) {
        const RewardDataP& reward = *line.reward_data;
        const bool isCard = reward.reward_type == REWARD_TYPE::CARD;
        // A card is sold singly, whereas anything else on offer must be an item in an amount of at
        // least one.
        EXPECT_TRUE(isCard ? reward.reward_amount == 1
                           : reward.reward_type == REWARD_TYPE::ITEM && reward.reward_amount >= 1);
        EXPECT_TRUE(line.consume_type == CONSUME_TYPE::FREE || line.consume_type == CONSUME_TYPE::BILLING ||
                    line.consume_type == CONSUME_TYPE::BATTLE_MEDAL)
            << static_cast<int>(line.consume_type);
    }
}

TEST_F(SamplesTest, SupportUsersComeInStepsOfTenPoints) {
    const List<SupportUserDataP> users = Samples::SupportUsers();
    ASSERT_EQ(users.size(), 100u);
    for (const SupportUserDataP& user : users) {
        // The allowed values are 0, 10, 20, 30, 40 and 50; the remainder test rules out everything
        // between the steps.
        EXPECT_TRUE(user.support_point <= 50 && user.support_point % 10 == 0) << user.support_point;
        EXPECT_EQ(user.player_summary_data->total_param, 0u);
    }
}

TEST_F(SamplesTest, TheHomeHasTenFriends) {
    const LoadHomeDataP home = Samples::Home();
    ASSERT_EQ(home.new_friend_list.size(), 10u);
    EXPECT_TRUE(All(home.new_friend_list,
                    [](const auto& friendData) { return friendData.status == FRIEND_STATUS::FRIEND; }));
    EXPECT_TRUE(home.present_count < 100 && home.friend_pending_count < 100 &&
                home.mission_receivable_count < 100);
}

// The generators write into what they are given: some add to it, the others replace it, and online all but
// the two rankings leave it alone.
TEST_F(SamplesTest, GeneratorsAppendOrReplaceAndLeaveTheirListAloneOnline) {
    // One entry that is not a sample: an empty one.
    const auto one = [](auto& list) {
        list.assign(1, nullptr);
        return &list;
    };
    // The two expected lengths belong to the same generator, once with the server type offline and
    // once online.
    struct Case {
        const char* name;
        Func<size_t()> generate; ///< The list's length afterwards, starting from one entry.
        size_t offline;
        size_t online;
    };
    PtrList<CostumeSetData> sets;
    PtrList<RankingData> ranking;
    PtrList<ProducerRankingData> producers;
    PtrList<FriendData> friends;
    PtrList<LinkData> links;
    PtrList<ShopGoodsData> goods;
    PtrList<SupportUserData> supporters;
    PtrList<PresentData> presents;
    PtrList<IElectionRankingData> election;
    PtrList<ExpeditionMst> expeditions;
    const size_t presentCount =
        50 + MngOfflineConfig::Data().m_itemPresentCount + MngOfflineConfig::Data().m_cardPresentCount;
    // Each function runs the generator and then gives the list's length through the comma
    // operator. Adding ten sets to the one entry makes 11, while the links replace it and make 20.
    // An online length of 1 means that the entry was left alone; the two rankings reach 101 either
    // way.
    const Case cases[] = {
        {"costume sets", [&] { return (Protocol::CreateDummyData(*one(sets), 5), sets.size()); }, 11, 1},
        {"event ranking", [&] { return (Protocol::CreateDummyData(*one(ranking), 1), ranking.size()); }, 101,
         101},
        {"producer ranking",
         [&] { return (Protocol::CreateDummyData(*one(producers), 1), producers.size()); }, 101, 101},
        {"friends",
         [&] { return (Protocol::CreateDummyData(*one(friends), {FRIEND_STATUS::FRIEND}), friends.size()); },
         100, 1},
        {"links", [&] { return (Protocol::CreateDummyData(*one(links)), links.size()); }, 20, 1},
        {"shop goods", [&] { return (Protocol::CreateDummyData(*one(goods)), goods.size()); }, 101, 1},
        {"support users", [&] { return (Protocol::CreateDummyData(*one(supporters)), supporters.size()); },
         101, 1},
        {"presents", [&] { return (Protocol::CreateDummyData(*one(presents)), presents.size()); },
         presentCount, 1},
        {"election", [&] { return (Protocol::CreateDummyData(*one(election)), election.size()); },
         CharaTable::MainList().size(), 1},
        {"expeditions", [&] { return (Protocol::CreateDummyData(*one(expeditions)), expeditions.size()); },
         ExpeditionTable::List().size(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These checks must not end the test early: after a failure the loop still has to reach
        // the line that sets the type back, or the next case would run its offline half online.
        EXPECT_EQ(c.generate(), c.offline);
        ConfigManager::SetServerType(SERVER_TYPE::VELDRASK);
        // The list is set back to one entry inside the call, so this length does not build on the
        // offline run before it.
        EXPECT_EQ(c.generate(), c.online);
        ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    }

    // The co-op lives are the table's, in its order; online the list stays as it was.
    CoopLiveTable::LoadFromCsv("3\n7\n");
    PtrList<CoopLiveData> lives;
    Protocol::CreateDummyData(*one(lives));
    // The ids are read from every entry, so the null one from before has to be gone: these lives
    // replace the list and do not add to it.
    EXPECT_EQ(Select(lives, &CoopLiveData::LiveId), List<u32>({3, 7}));
    ConfigManager::SetServerType(SERVER_TYPE::VELDRASK);
    Protocol::CreateDummyData(*one(lives));
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    // A list of length one built this way holds one null pointer, exactly what the online call was
    // given.
    EXPECT_EQ(lives, PtrList<CoopLiveData>(1));

    // Two calls of the costume sets give twenty, numbered 1 to 10 twice.
    sets.clear();
    Protocol::CreateDummyData(sets, 5);
    Protocol::CreateDummyData(sets, 5);
    ASSERT_EQ(sets.size(), 20u);
    // Index 10 is the first entry of the second call. Its name shows that numbering starts again
    // and does not go on from the list's length.
    EXPECT_EQ(sets[10]->Data().set_name, "Set 01");
    EXPECT_EQ(sets[19]->Data().set_num, 10);
}

TEST_F(SamplesTest, RecordGeneratorsFillOnlyTheirFields) {
    // The ranking table decides the event's ranking flag: event 7 is listed and gets 1, event 8
    // further down is not and gets 0.
    EventRankingTable::LoadFromCsv("7\n");
    const EventDataP event = Protocol::CreateDummyEventDataP(7, EVENT_TYPE::LIVE);
    EXPECT_EQ(
        ToJson(event),
        R"({"e":7,"evn":"","evt":2,"erf":1,"es":0,"sn":"banner_weekevent_001","bt":0,"et":0,"cbt":0,"cet":0})");
    EXPECT_EQ(Protocol::CreateDummyEventDataP(8, EVENT_TYPE::COOP_LIVE).event_ranking_flag, 0);

    // The count of 500 lies outside the sample range, which ends below 100. It thus shows whether
    // the generator wrote: unchanged after the call with false, below 100 after the call with
    // true.
    LoadHomeDataP home{.present_count = 500};
    Protocol::CreateDummyData(false, home);
    EXPECT_EQ(home.present_count, 500u);
    EXPECT_TRUE(home.new_friend_list.empty());
    Protocol::CreateDummyData(true, home);
    EXPECT_LT(home.present_count, 100u);
    EXPECT_EQ(home.new_friend_list.size(), 10u);

    const GachaData friendGacha(GachaDataP{.gacha_id = 1});
    // The expected items depend on gacha 1 being a friend gacha, so the test stops here if the
    // table says otherwise.
    ASSERT_TRUE(friendGacha.IsFriend());
    Ptr<GachaResultData> result;
    // Zero draws still create a result, one with empty lists, so a caller gets an object and not a
    // null pointer.
    Protocol::GachaRunForOffline(0, friendGacha, result);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Data().card_list.empty() && result->Data().item_list.empty());
    Protocol::GachaRunForOffline(10, friendGacha, result);
    EXPECT_EQ(result->Data().item_list.size(), 10u);
    EXPECT_TRUE(result->Data().card_list.empty());

    ConfigManager::SetServerType(SERVER_TYPE::VELDRASK);
    // Online the generator must leave the caller's result in place, so the earlier pointer is kept
    // for comparison.
    const Ptr<GachaResultData> kept = result;
    Protocol::GachaRunForOffline(10, friendGacha, result);
    EXPECT_EQ(result, kept);
    LoginBonusDataP bonus;
    Protocol::CreateDummyData(bonus);
    // The assignment clears the ten friends from the offline call first; otherwise the empty list
    // expected below could not show that nothing was written.
    Protocol::CreateDummyData(true, home = {});
    EXPECT_EQ(ToJson(bonus), ToJson(LoginBonusDataP{}));
    EXPECT_TRUE(home.new_friend_list.empty());
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
}

#ifdef DISABLE_RELEASE
// The player's own line does not depend on the first rank asked for: it is rank 1 with 999999
// points even though the other lines start at 51. A hundred of those end at 51 + 99 = 150.
TEST_F(SamplesTest, RankingChainsAnswerAtOnceOffline) {
    Ptr<RankingData> own;
    PtrList<RankingData> lines;
    Protocol::SendEventRankingGetInfo(1, 51,
                                      [&](const Ptr<RankingData>& line, const PtrList<RankingData>& all) {
                                          own = line;
                                          lines = all;
                                      });
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Rank(), 1u);
    EXPECT_EQ(own->Point(), 999999u);
    ASSERT_EQ(lines.size(), 100u) << "the others are samples ranked from the first rank asked for";
    EXPECT_EQ(lines.front()->Rank(), 51u);
    EXPECT_EQ(lines.back()->Rank(), 150u);

    RecvElectionGetInfoR election;
    Protocol::SendElectionGet([&](const RecvElectionGetInfoR& info) { election = info; });
    EXPECT_EQ(election.ranking_id, OrEmpty(RankingElectionTable::First()).RankingId());
    EXPECT_EQ(election.event_status, EVENT_STATUS::RUNNING);
}

// Offline, each list request of a development build is answered with samples of its shape, at once.
TEST_F(SamplesTest, OfflineRequestsAnswerWithSamples) {
    using namespace Protocol;
    size_t got = 0;
    // Serves as the callback of every request that hands over a plain list. It notes the length in
    // the shared counter, which the loop below compares after each request.
    const auto size = [&got](const auto& list) { got = list.size(); };
    // A friend gacha gives items, any other cards.
    const auto drawn = [&got](const Ptr<GachaResultData>& result) {
        // Adding both lists lets one callback serve either kind of gacha, because a draw fills one
        // list and leaves the other empty.
        got = result->Data().card_list.size() + result->Data().item_list.size();
    };
    const GachaData gacha(GachaDataP{.gacha_id = GachaTable::List().at(0)->GachaId()});
    const size_t presents =
        50 + MngOfflineConfig::Data().m_itemPresentCount + MngOfflineConfig::Data().m_cardPresentCount;
    // The callbacks wrapped in lambdas pick one part out of an answer with several, such as the
    // list or the history of the gacha request. Looking for friends by id gets the same hundred
    // samples as the plain list.
    const std::tuple<const char*, Action<>, size_t> cases[] = {
        {"costume sets", [&] { SendGetCostumeSetList(5, size); }, 10},
        {"expeditions", [&] { SendExpeditionGetList(size); }, ExpeditionTable::List().size()},
        {"battle opponents", [&] { SendFreeLiveBattleGetUser(size); }, 100},
        {"friends", [&] { SendFriendGetList(size); }, 100},
        {"friends found", [&] { SendFriendSearchId("7", size); }, 100},
        {"gachas", [&] { SendGachaGetList([&](const auto& list, const auto&) { size(list); }); },
         GachaTable::List().size()},
        {"gacha history", [&] { SendGachaGetList([&](const auto&, const auto& history) { size(history); }); },
         100},
        {"draw", [&] { SendGachaRun(gacha, 10, drawn, {}); }, 10},
        {"draw once", [&] { SendGachaRunOnce(gacha, drawn, {}); }, 1},
        {"links", [&] { SendLinkGetList(size); }, 20},
        {"presents", [&] { SendPresentGetList(size); }, presents},
        {"present history", [&] { SendPresentGetHistory(size); }, presents},
        {"co-op lives", [&] { SendGetCoopLiveList(size); }, CoopLiveTable::List().size()},
        {"goods", [&] { SendShopGetLineup(1, size); }, 100},
        {"costume goods", [&] { SendShopGetCostumeLineup(size); },
         CharaTable::MainList().size() * CostumeTable::List().size()},
        {"supporters", [&] { SendPlayerGetSupportList([&](const SupportUserList& users) { size(*users); }); },
         100},
        {"producer ranking",
         [&] { SendRankingCharaProducerGetList(1, 1, [&](const auto&, const auto& lines) { size(lines); }); },
         100},
        {"new friends",
         [&] { SendLoadHome(true, [&](const LoadHomeDataP& home) { size(home.new_friend_list); }); }, 10},
        {"no new friends unasked",
         [&] { SendLoadHome(false, [&](const LoadHomeDataP& home) { size(home.new_friend_list); }); }, 0},
    };
    for (const auto& [name, send, expected] : cases) {
        // A value that no case expects is put in first. Without it a request that never answers
        // could pass on the length of the request before, or on 0 in the last case.
        got = 9999;
        send();
        EXPECT_EQ(got, expected) << name;
    }
}
#endif

TEST_F(SamplesTest, AFriendRequestIsOfferedToAPlayerWhoIsNoFriendYet) {
    // As the server sends a supporter: "p" her summary with user id "u", "f" the friend flag.
    const std::pair<const char*, bool> cases[] = {
        {R"({})", false},
        {R"({"p":{"u":"7"},"f":0})", true},
        {R"({"p":{"u":"7"},"f":1})", false},
        {R"({"p":{"u":"7"},"f":2})", true},
    };
    // The answer needs a summary and a friend flag other than 1: flags 0 and 2 both allow a
    // request, while an empty record does not, although its flag is not 1 either.
    for (const auto& [json, canRequest] : cases)
        EXPECT_EQ(SupportUserData(JsonManager::FromJson<SupportUserDataP>(json)).CanRequest(), canRequest)
            << json;
    EXPECT_FALSE(SupportUserData().CanRequest()) << "no supporter";
    // Whether she can be asked is read from her user id; the entry's own invalid flag plays no part in it.
    EXPECT_TRUE(
        SupportUserData(JsonManager::FromJson<SupportUserDataP>(R"({"p":{"u":"7"}})"), true).CanRequest());

    // "ff": her first support of the player; only 1 says so.
    for (const auto& [json, isFirst] :
         {std::pair{R"({"p":{"u":"7"},"ff":2})", false}, std::pair{R"({"p":{"u":"7"},"ff":1})", true}})
        EXPECT_EQ(SupportUserData(JsonManager::FromJson<SupportUserDataP>(json)).IsFirst(), isFirst) << json;
}

// Her points are written out on the first read and kept; her card is the record's own, shared by its copies.
TEST_F(SamplesTest, ASupporterKeepsHerPointTextAndLendsTheRecordsOwnCard) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("COMMON,POINT,{0} pt\n");
    const auto record =
        New<SupportUserDataP>(JsonManager::FromJson<SupportUserDataP>(R"({"s":30,"c":{"l":4}})"));
    const SupportUserData supporter(record);
    EXPECT_EQ(supporter.SupportPointText(), "30 pt");
    // The record is shared with the supporter, but the text was made by the read above, so the new
    // value of 40 does not show in it.
    record->support_point = 40;
    EXPECT_EQ(supporter.SupportPointText(), "30 pt");

    // Copying the record copies the handle to the card and not the card itself. Level 9 written
    // through the copy therefore shows up in the supporter, whose card came with level 4.
    const SupportUserDataP copy = *record;
    copy.support_card_data->level = 9;
    EXPECT_EQ(supporter.CardData()->Level(), 9);
    SystemTextIdExt::Clear();
}

} // namespace
} // namespace kelm
