#include "shop/gacha/gacha_dialogs.h"
#include "shop/gacha/gacha_group_data.h"

#include "core/sequence.h"
#include "support/player_test.h"

#include <gmock/gmock.h>

namespace kelm::gacha {
namespace {

using testing::ElementsAre;

using GachaGroupTest = SampleTablesTest;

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

TEST_F(GachaGroupTest, GroupsComeBySortIdAndThenInTheOrderOfTheirFirstRecord) {
    GachaTable::LoadFromCsv(ROWS);
    const auto ids = [](bool isTutorial) {
        return Select(GachaGroupData::Build(Offers({1, 2, 3, 4, 5}), isTutorial),
                      &GachaGroupData::GachaGroupId);
    };
    EXPECT_THAT(ids(false), ElementsAre(9, 3, 7, 5));
    EXPECT_THAT(ids(true), ElementsAre(9));
    EXPECT_THAT(Select(GachaGroupData::Build(Offers({1, 2}), true), &GachaGroupData::GachaGroupId),
                ElementsAre());
}

TEST_F(GachaGroupTest, AGroupFindsEachWayToDrawAmongItsRecords) {
    GachaTable::LoadFromCsv(ROWS);
    const GachaGroupData five(5, Offers({1, 3}));
    EXPECT_EQ(five.NormalGachaData->GachaId(), 1u);
    EXPECT_EQ(five.PremiumMultiGachaData->GachaId(), 3u);
    EXPECT_EQ(five.FreeGachaData->GachaId(), 1u);
    EXPECT_FALSE(five.PremiumSingleGachaData);
    EXPECT_EQ(std::tie(five.SinglePrice, five.MultiPrice, five.TicketPrice),
              std::make_tuple(100u, 2500u, 0u));
    EXPECT_TRUE(five.IsUseFriendPoint() && five.IsUseBilling() && !five.IsUseTicket());
    EXPECT_EQ(five.BannerSpriteNameL, "Textures/Banner/Gacha/L/l.png");

    // A ten-draw row that the player holds no record of still names the group's promised lineup.
    const GachaGroupData seven(7, Offers({4}));
    ASSERT_TRUE(seven.MultiMst);
    EXPECT_EQ(seven.MultiMst->GachaId, 4u);
    EXPECT_EQ(seven.MultiTicketGachaData->GachaId(), 4u);
    EXPECT_THAT(seven.MultiTicketIdList, ElementsAre(801));
    EXPECT_TRUE(seven.SingleTicketIdList.empty());

    const GachaGroupData welcome(9, Offers({5}));
    EXPECT_TRUE(welcome.IsTutorial && welcome.IsPremium && welcome.IsNormal);
}

GachaRateDetailDataP Detail(REWARD_TYPE type, u64 id, string rate) {
    return {{type, id, 1}, std::move(rate)};
}

TEST_F(GachaGroupTest, TheOddsListEachClassLowestRateFirstAndSayWhenAClassIsEmpty) {
    GachaRateDataP rates;
    rates.gacha_rate_detail_list = {Detail(REWARD_TYPE::CARD, 103, "0.5"),
                                    Detail(REWARD_TYPE::CARD, 203, "0.25"),
                                    Detail(REWARD_TYPE::CARD, 104, "1"), Detail(REWARD_TYPE::ITEM, 601, "x"),
                                    Detail(REWARD_TYPE::COSTUME, 1, "9")};
    const List<RateItemUIData> rows = GachaRateUI::Rows(GachaRateData(rates));
    const auto line = [](const RateItemUIData& row) {
        return (row.m_isHeader ? "# " : "") + row.m_name + " " + row.m_rate;
    };
    EXPECT_THAT(Select(rows, line),
                ElementsAre("# SSR cards ", "[Prism Heart] Mio Harusaki 1", "# SR cards ",
                            "[Perfect Form] Sana Kiritani 0.25", "[Opening Bell] Mio Harusaki 0.5",
                            "# R cards ", "None ", "# N cards ", "None ", "# Items ", "Throat Drops x",
                            "# Currency ", "None "));
}

} // namespace
} // namespace kelm::gacha
