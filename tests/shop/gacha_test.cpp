/*
 * Checks how the gacha shop turns table rows and the player's offers into groups, an odds list and
 * draw rules. Each test loads small CSV rows, so an expected value can be worked out by hand from
 * the row it came from. The group tests pass offer records to the group data, which joins them
 * with the loaded table by gacha id. The draw tests also log a player in, because the rules weigh
 * a draw against the points, gems and tickets held at that moment.
 */
#include "shop/gacha/check_dialogs.h"
#include "shop/gacha/draw_tasks.h"
#include "shop/gacha/gacha_dialogs.h"
#include "shop/gacha/gacha_group_data.h"

#include "core/sequence.h"
#include "master/cards/card.h"
#include "master/items/item.h"
#include "support/player_test.h"
#include "userdata/tiny_game.h"

#include <gmock/gmock.h>

namespace kelm::gacha {
namespace {

using testing::ElementsAre;

using GachaGroupTest = SampleTablesTest;

// Builds player records with just an id and the daily flag set; price, type and group have to come
// from the table row with the same id, so load the table first.
PtrList<GachaData> Offers(std::initializer_list<u32> gachaIds) {
    PtrList<GachaData> list;
    for (const u32 id : gachaIds)
        list.push_back(New<GachaData>(GachaDataP{.gacha_id = id, .daily_once_flag = 1}));
    return list;
}

// Rows: id, group, name, detail, type, lineup, consume, price, discharge, SR-over, SR lineup, bulk, max bulk,
// once price, tickets, step up, begin, end, sort, banner M, banner L, help, tutorial, expire.
constexpr const char* ROWS =
    "1,5,Five,,NORMAL,1,FRIEND,100,1,0,0,1,10,0,[],0,0,1,2,m,l,,0,0\n"
    "2,3,Three,,PREMIUM,2,BILLING,250,1,0,0,0,0,0,[],0,0,1,1,m,l,,0,0\n"
    "3,5,Five ten,,PREMIUM,2,BILLING,2500,10,1,3,0,0,0,[],0,0,1,2,m,l,,0,0\n"
    "4,7,Seven,,PREMIUM,2,TICKET,1,10,0,0,0,0,0,[801],0,0,1,1,m,l,,0,0\n"
    "5,9,Welcome,,NORMAL,2,BILLING,0,1,0,0,0,0,0,[],0,0,1,0,m,l,,1,0\n"
    "6,7,Seven never offered,,PREMIUM,2,BILLING,2500,10,0,4,0,0,0,[],0,0,1,1,m,l,,0,0\n";

// Sort ids are 0 for group 9, 1 for groups 3 and 7, and 2 for group 5. The tie goes to 3 because
// its record 2 comes before record 4 of group 7.
TEST_F(GachaGroupTest, GroupsComeBySortIdAndThenInTheOrderOfTheirFirstRecord) {
    GachaTable::LoadFromCsv(ROWS);
    const auto ids = [](bool isTutorial) {
        return Select(GachaGroupData::Build(Offers({1, 2, 3, 4, 5}), isTutorial),
                      &GachaGroupData::GachaGroupId);
    };
    // Outside the tutorial the tutorial group 9 is still listed; the flag narrows the list to
    // tutorial groups and does not hide them otherwise.
    EXPECT_THAT(ids(false), ElementsAre(9, 3, 7, 5));
    EXPECT_THAT(ids(true), ElementsAre(9));
    // Neither offer belongs to a tutorial group, so the result is an empty list and not a fallback
    // to the ordinary groups.
    EXPECT_THAT(Select(GachaGroupData::Build(Offers({1, 2}), true), &GachaGroupData::GachaGroupId),
                ElementsAre());
}

// A record may name a group that the table no longer has a row of: the group is still built, blank and last
// in sort order, so the list does not fail on one stale offer.
TEST_F(GachaGroupTest, AGroupWithoutAMasterRowIsBuiltBlank) {
    GachaTable::LoadFromCsv(ROWS);
    // No row has group 42 and the offer list is empty, so nothing can fill the group. Mst and
    // MultiMst stay null, and code that reads them must allow for that.
    const GachaGroupData none(42, {});
    EXPECT_FALSE(none.Mst);
    EXPECT_FALSE(none.MultiMst);
    EXPECT_EQ(none.m_name, "");
    EXPECT_EQ(none.GachaType, GACHA_TYPE::NONE);
    EXPECT_EQ(none.SortId, 0u);
    EXPECT_FALSE(none.IsExpire || none.IsTutorial || none.IsNormal || none.IsPremium);
    EXPECT_EQ(std::tie(none.SinglePrice, none.MultiPrice, none.TicketPrice), std::make_tuple(0u, 0u, 0u));
}

TEST_F(GachaGroupTest, AGroupFindsEachWayToDrawAmongItsRecords) {
    GachaTable::LoadFromCsv(ROWS);
    // Row 1 is a single draw for 100 friend points, row 3 a ten-draw for 2500 in BILLING. One
    // group can therefore mix currencies, and each record lands in the slot that fits its row.
    const GachaGroupData five(5, Offers({1, 3}));
    EXPECT_EQ(five.NormalGachaData->GachaId(), 1u);
    EXPECT_EQ(five.PremiumMultiGachaData->GachaId(), 3u);
    EXPECT_EQ(five.FreeGachaData->GachaId(), 1u);
    // Row 3 discharges ten, so it fills the multi slot alone and the single premium slot stays
    // null.
    EXPECT_FALSE(five.PremiumSingleGachaData);
    EXPECT_EQ(std::tie(five.SinglePrice, five.MultiPrice, five.TicketPrice),
              std::make_tuple(100u, 2500u, 0u));
    EXPECT_TRUE(five.IsUseFriendPoint() && five.IsUseBilling() && !five.IsUseTicket());
    // The table holds the bare name "l"; the group adds the folder and the extension.
    EXPECT_EQ(five.BannerSpriteNameL, "Textures/Banner/Gacha/L/l.png");

    // A ten-draw row that the player holds no record of still names the group's promised lineup.
    const GachaGroupData seven(7, Offers({4}));
    ASSERT_TRUE(seven.MultiMst);
    EXPECT_EQ(seven.MultiMst->GachaId(), 4u);
    // Row 4 takes ticket 801 and discharges ten, so its record and its ticket go to the multi side
    // and the single list stays empty.
    EXPECT_EQ(seven.MultiTicketGachaData->GachaId(), 4u);
    EXPECT_THAT(seven.MultiTicketIdList, ElementsAre(801));
    EXPECT_TRUE(seven.SingleTicketIdList.empty());

    // Row 5 is of type NORMAL but has lineup 2 and is paid in BILLING, and the group counts as
    // both normal and premium. Neither flag may be read as the opposite of the other.
    const GachaGroupData welcome(9, Offers({5}));
    EXPECT_TRUE(welcome.IsTutorial && welcome.IsPremium && welcome.IsNormal);
}

// The rate stays text all the way to the row, which is why a test can pass one that is not a
// number.
GachaRateDetailDataP Detail(REWARD_TYPE type, u64 id, string rate) {
    return {{type, id, 1}, std::move(rate)};
}

// Cards 103 and 203 are both SR and are given as 0.5, then 0.25, yet come out as 0.25, then 0.5.
// The rate "x" is shown as it stands, and the costume has no class here, so its row is left out.
TEST_F(GachaGroupTest, TheOddsListEachClassLowestRateFirstAndSayWhenAClassIsEmpty) {
    GachaRateDataP rates;
    rates.gacha_rate_detail_list = {Detail(REWARD_TYPE::CARD, 103, "0.5"),
                                    Detail(REWARD_TYPE::CARD, 203, "0.25"),
                                    Detail(REWARD_TYPE::CARD, 104, "1"), Detail(REWARD_TYPE::ITEM, 601, "x"),
                                    Detail(REWARD_TYPE::COSTUME, 1, "9")};
    const List<RateItemUIData> rows = GachaRateUI::Rows(GachaRateData(rates));
    // Marks headers with "# " so that the comparison tells them from entries. Headers and "None"
    // have an empty rate, hence the trailing space in the expected strings.
    const auto line = [](const RateItemUIData& row) {
        return (row.m_isHeader ? "# " : "") + row.m_name + " " + row.m_rate;
    };
    EXPECT_THAT(Select(rows, line),
                ElementsAre("# SSR cards ", "[Prism Heart] Mio Harusaki 1", "# SR cards ",
                            "[Perfect Form] Sana Kiritani 0.25", "[Opening Bell] Mio Harusaki 0.5",
                            "# R cards ", "None ", "# N cards ", "None ", "# Items ", "Throat Drops x",
                            "# Currency ", "None "));
}

// The classes take cards of their rarity exactly: a plus rarity belongs to none of them.
TEST_F(GachaGroupTest, ACardOfAPlusRarityIsInNoClass) {
    CardTable::LoadFromCsv(
        "102,102,[First Light] Mio Harusaki,[First Light],Mio Harusaki,mio harusaki first light,1,VOCAL,R,1,1,102,"
        "102,1,0,0,0,0,0,0,100,0,0,100,0,0,0,0,[],10000,R\n"
        "902,102,[Plus] Mio Harusaki,[Plus],Mio Harusaki,mio harusaki plus,1,VOCAL,SRP,1,1,102,102,1,0,0,0,0,0,0,"
        "100,0,0,100,0,0,0,0,[],10000,SRP\n");
    // These two checks guard the one below: had the second row failed to load, or loaded with
    // another rarity, card 902 would be absent from the list for the wrong reason.
    ASSERT_EQ(CardTable::List().size(), 2u);
    ASSERT_EQ(CardTable::List()[1]->Rarity(), RARITY::SRP);
    GachaRateDataP rates;
    rates.gacha_rate_detail_list = {Detail(REWARD_TYPE::CARD, 902, "0.1"),
                                    Detail(REWARD_TYPE::CARD, 102, "2")};
    const List<RateItemUIData> rows = GachaRateUI::Rows(GachaRateData(rates));
    // Card 902 was given with rate 0.1 but shows up nowhere, and SR says "None" although SRP is
    // its plus form.
    EXPECT_THAT(Select(rows, [](const RateItemUIData& row) { return row.m_name + " " + row.m_rate; }),
                ElementsAre("SSR cards ", "None ", "SR cards ", "None ", "R cards ",
                            "[First Light] Mio Harusaki 2", "N cards ", "None ", "Items ", "None ",
                            "Currency ", "None "));
}

using DrawRules = TinyGameTest;

TEST_F(DrawRules, EachWayToDrawNamesItsShortageItsRequestAndWhetherItOffersToDrawAgain) {
    using enum SYSTEM_TEXT_ID;
    using enum DrawRequest;
    // Two columns stand for null function pointers: anyonePays means the rule has no canPay,
    // keepsCountOnceAgain that it has no againCount. Callers must test both pointers before
    // calling.
    struct Row {
        DrawKind kind;
        bool anyonePays;
        SYSTEM_TEXT_ID lackMessage;
        DrawRequest request;
        bool canRunOnceAgain, drawsAgain, keepsCountOnceAgain;
    };
    // The two once-a-day kinds have no payment check, so they name no shortage. EXPIRE matches
    // PREMIUM except that canRunOnceAgain is false.
    const Row rows[] = {
        {DrawKind::NORMAL_ONCE, true, {}, RUN_ONCE, false, false, true},
        {DrawKind::NORMAL, false, GACHA_LACK_NORMAL_MESSAGE, RUN, true, true, false},
        {DrawKind::PREMIUM_ONCE, true, {}, RUN_ONCE, false, false, true},
        {DrawKind::PREMIUM, false, GACHA_LACK_PREMIUM_MESSAGE, RUN, true, true, true},
        {DrawKind::PREMIUM_TICKET, false, GACHA_LACK_PREMIUM_TICKET_MESSAGE, RUN_TICKET, true, true, true},
        {DrawKind::EVENT, false, GACHA_LACK_EVENT_MESSAGE, RUN_TICKET, true, true, false},
        {DrawKind::EXPIRE, false, GACHA_LACK_PREMIUM_MESSAGE, RUN, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("{}", row.kind));
        const DrawRule& rule = RuleOf(row.kind);
        // Catches a rule table whose order has drifted from the enum.
        EXPECT_EQ(rule.kind, row.kind);
        EXPECT_EQ(rule.canPay == nullptr, row.anyonePays);
        EXPECT_EQ(rule.lackMessage, row.lackMessage);
        EXPECT_EQ(rule.request, row.request);
        EXPECT_EQ(rule.canRunOnceAgain, row.canRunOnceAgain);
        EXPECT_EQ(rule.drawsAgain, row.drawsAgain);
        EXPECT_EQ(rule.againCount == nullptr, row.keepsCountOnceAgain);
    }
    // The count goes to the server as one byte.
    EXPECT_EQ(SentDischargeNum(10), 10);
    // 266 is 256 + 10, so one byte keeps 10: a larger count wraps and is not held at 255.
    EXPECT_EQ(SentDischargeNum(266), 10);
}

// The 4 of ticket 801 come as two entries, 3 + 1, so the owned count has to be a sum over entries.
TEST_F(DrawRules, APlayerPaysWithEnoughPointsGemsOrTicketsAndDrawsAgainAsManyAsTheyPayFor) {
    // 250 friend points, 300 gems; 4 of ticket 801 and 25 of ticket 901, none of 902.
    LogIn(R"("cud":[{"c":2,"a":250},{"c":3,"a":300}],
             "id":[{"iu":"1","ii":801,"a":3},{"iu":"2","ii":801,"a":1},{"iu":"3","ii":901,"a":25}])");
    GachaTable::LoadFromCsv("1,1,Friends,,NORMAL,1,FRIEND,100,1,0,0,1,10,0,[]\n"
                            "2,2,Single,,PREMIUM,2,BILLING,300,1,0,0,0,0,0,[]\n"
                            "3,2,Ten,,PREMIUM,2,BILLING,2500,10,0,0,0,0,0,[]\n"
                            "4,3,Tickets,,PREMIUM,2,TICKET,1,1,0,0,0,0,0,[902/801]\n"
                            "5,4,Event,,EVENT,3,TICKET,1,1,0,0,0,0,0,[801/901]\n"
                            "6,4,Event two,,EVENT,3,TICKET,1,1,0,0,0,0,0,[901]\n"
                            "7,4,Event three,,EVENT,3,TICKET,1,1,0,0,0,0,0,[902]\n");
    struct Case {
        const char* what;
        DrawKind kind;
        u32 gachaId, dischargeNum;
        bool isMulti, canPay;
        u32 againCount; ///< 0 where the count stays.
    };
    using enum DrawKind;
    // Friend draws again are 250 / 100 = 2, whatever was drawn before, and a multi of zero is
    // refused although it costs nothing. Tickets are not pooled: 25 of 901 pay for 25 event draws,
    // but 26 fail even though 4 + 25 are owned. Event draws again follow the first ticket, between
    // 1 and 10.
    const Case cases[] = {
        {"two friend draws cost 200 points", NORMAL, 1, 2, true, true, 2},
        {"three cost 300", NORMAL, 1, 3, true, false, 2},
        {"a multi that the points pay for no draw of", NORMAL, 1, 0, true, false, 2},
        {"a single friend draw again is one", NORMAL, 1, 1, false, true, 1},
        {"gems just enough", PREMIUM, 2, 1, false, true, 0},
        {"ten draws for 2500 gems", PREMIUM, 3, 10, false, false, 0},
        {"the time-limited draw pays the same way", EXPIRE, 2, 1, false, true, 0},
        {"and is refused the same way", EXPIRE, 3, 10, false, false, 0},
        {"four of the second ticket", PREMIUM_TICKET, 4, 4, false, true, 0},
        {"five", PREMIUM_TICKET, 4, 5, true, false, 0},
        {"25 of some ticket", EVENT, 5, 25, false, true, 4},
        {"26", EVENT, 5, 26, false, false, 4},
        {"again with 25 of the first ticket is ten", EVENT, 6, 1, false, true, 10},
        {"again with none of it is one", EVENT, 7, 1, false, false, 1},
        {"once a day, free", NORMAL_ONCE, 1, 1, false, true, 0},
        {"once a day, for gems", PREMIUM_ONCE, 3, 1, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Draw draw{New<GachaData>(GachaDataP{.gacha_id = c.gachaId}), c.dischargeNum, c.isMulti};
        const DrawRule& rule = RuleOf(c.kind);
        // A rule without canPay lets the draw through, so the once-a-day case on row 3 passes with
        // 300 gems against a price of 2500.
        EXPECT_EQ(!rule.canPay || rule.canPay(draw), c.canPay);
        EXPECT_EQ(rule.againCount ? rule.againCount(draw) : 0u, c.againCount);
    }
    // The event multi spends the first ticket only: 4 of 801 are owned, and 25 of 901 do not count.
    EXPECT_EQ(EventDrawCount(GachaData({5})), 4u);
    // None of ticket 902 is owned, yet the count is 1, never 0.
    EXPECT_EQ(EventDrawCount(GachaData({7})), 1u);
}

TEST_F(DrawRules, ATicketDrawShowsTheOwnedTicketOfHighestPriority) {
    // Rows: id, name, reading, detail, sprite, ticket sprite, type, filter, materials, rarity, use, effect,
    // values, priority.
    ItemTable::LoadFromCsv("801,Plain,,,s,t801,GACHA_TICKET,OTHER,[],SR,0,NONE,[],1\n"
                           "802,Silver,,,s,t802,GACHA_TICKET,OTHER,[],SR,0,NONE,[],5\n"
                           "803,Gold,,,s,t803,GACHA_TICKET,OTHER,[],SR,0,NONE,[],9\n");
    // The draw accepts all three tickets, whose priorities are 1, 5 and 9 in the last item column.
    GachaTable::LoadFromCsv("1,1,Tickets,,PREMIUM,2,TICKET,1,10,0,0,0,0,0,[801/802/803]\n");
    const GachaData gacha({1});
    // Asked before the login, while the player has no tickets; 0 stands for no ticket. The same
    // record gives another answer after the login, so the choice is made from the items held at
    // the time of the call.
    EXPECT_EQ(ShownTicket(gacha), 0u) << "none owned: no ticket";
    LogIn(R"("id":[{"iu":"1","ii":801,"a":3},{"iu":"2","ii":802,"a":2},{"iu":"3","ii":803,"a":0}])");
    // An entry for 803 exists with amount 0, so having an entry is not enough to own a ticket.
    EXPECT_EQ(ShownTicket(gacha), 802u) << "803 ranks higher but none of it is owned";
}

} // namespace
} // namespace kelm::gacha
