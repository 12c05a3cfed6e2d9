/*
 * Tests the gacha at two levels. The rates and the guaranteed card are checked by calling Draw
 * directly with a seeded generator, thousands of times and without paying. Payment, delivery,
 * history, refusals and the daily draw go through the client's messages. Amounts follow from the
 * sample prices: 3,000 gems less a ten draw of 2,500 leave the 500 that several checks expect.
 */
#include "core/sequence.h"
#include "master/cards/card.h"
#include "protocol/messages/card.h"
#include "protocol/messages/gacha.h"
#include "protocol/messages/item.h"
#include "protocol/messages/login_bonus.h"
#include "protocol/messages/player.h"
#include "server/gacha.h"
#include "server/test_client.h"

#include <cmath>

namespace kelm::server {
namespace {

using enum RESULT_CODE;

// The sample premium gacha: one draw of one card for 250 gems, ten for 2,500 with the last of them SR or
// better. A new player has 3,000 gems.
constexpr u32 SINGLE = 11;
constexpr u32 TEN = 12;
// Paid with a ticket through RecvGachaRunTicket; the ordinary run message refuses it.
constexpr u32 TICKET = 13;
// Costs 100 friend points a card, and its result may list items as well as cards.
constexpr u32 FRIEND = 1;

// Reads the pick's reward id as a card id, so it suits the premium gachas and not a pick that is
// an item.
RARITY RarityOf(const GachaLineupMst& pick) {
    return CardTable::FindOrEmpty(&CardMst::CardId, pick.RewardId())->Rarity();
}

class GachaTest : public ServerTest {
protected:
    GachaTest() { client.SignUp(); }

    // An item that is not in the reply gives the size of the list, so a missing one also fails the
    // checks that it comes before something else.
    size_t IndexOf(i32 itemId) const {
        return std::ranges::find(client.Items, itemId, &WireFormat::Item::Id) - client.Items.begin();
    }

    /// The third day's login bonus brings 300 friend points.
    void EarnFriendPoints() {
        client.Do(RecvLoadHome{});
        // The comma keeps both steps in the loop: the day passes first and the bonus is checked
        // after it, once for the second day and once for the third.
        for (int day = 0; day < 2; ++day) now += 24 * 3600, client.Do(RecvLoginBonusCheck{});
    }

    TestClient client = Device("a");
};

// Each rarity's share of 100,000 single draws with one seed lies within five standard deviations of its rate,
// sqrt(p(1-p)/n): 0.27 points for SSR at 3%, 0.51 for SR at 12%, 0.56 for R at 85%. A fair draw leaves that
// band about once in 1.7 million runs, and a rate that is wrong by a tenth of itself for SR or R leaves it.
TEST_F(GachaTest, DrawsEachRarityAtItsRate) {
    constexpr int DRAWS = 100'000;
    // A fixed seed gives the same draws at each run, so the result does not change from one run to
    // the next.
    RandomGenerator random(20261228);
    std::map<RARITY, int> counts;
    const GachaMst& gacha = *GachaTable::FindAtGachaId(SINGLE);
    for (int i = 0; i < DRAWS; ++i)
        for (const Ptr<GachaLineupMst>& pick : Draw(gacha, 1, random)) ++counts[RarityOf(*pick)];

    const GachaRateDataP rates = RatesOf(gacha.LineupId());
    EXPECT_EQ(std::tie(rates.ssr_rate, rates.sr_rate, rates.r_rate, rates.n_rate),
              std::make_tuple("3", "12", "85", "0"));
    for (const auto& [rarity, rate] : {std::pair{RARITY::SSR, 0.03}, {RARITY::SR, 0.12}, {RARITY::R, 0.85}}) {
        const double bound = 5 * std::sqrt(rate * (1 - rate) / DRAWS);
        // A rarity that was not drawn at all reads as 0 from the map and so falls outside its
        // band.
        EXPECT_NEAR(counts[rarity] / double(DRAWS), rate, bound) << EnumName(rarity);
    }
    // At a rate of 0 the band would have no width, so N is checked for an exact zero.
    EXPECT_EQ(counts[RARITY::N], 0);
}

TEST_F(GachaTest, TheLastCardOfATenDrawIsSrOrBetter) {
    RandomGenerator random(7);
    const GachaMst& gacha = *GachaTable::FindAtGachaId(TEN);
    // At the single gacha's 85% for R, a last card without the guarantee would soon fall below SR,
    // long before 2,000 draws.
    for (int draw = 0; draw < 2'000; ++draw) {
        const auto picks = Draw(gacha, 1, random);
        ASSERT_EQ(picks.size(), 10u);
        // The comparison relies on the RARITY values rising from N to SSR.
        EXPECT_GE(RarityOf(*picks.back()), RARITY::SR);
    }
}

TEST_F(GachaTest, ATenDrawPaysDeliversAndIsKept) {
    const LoadDataP before = client.State();
    // The message carries the number of cards, 10, while Draw above takes the number of draws, 1,
    // for the same ten.
    const HttpRequest draw = client.Compose(RecvGachaRun::Id, JsonManager::ToJson(RecvGachaRun{TEN, 10}));
    ASSERT_EQ(client.Post(draw), SUCCESS);

    const auto result = client.Got<RecvGachaResultInfoR>();
    ASSERT_EQ(result.card_list.size(), 10u);
    EXPECT_EQ(client.Got<RecvCardInsertR>().card_list.size(), 10u);
    EXPECT_EQ(client.Got<RecvCurrencyUpdateAmountR>().amount, 500u);
    EXPECT_LT(IndexOf(RecvCardInsertR::Id), IndexOf(RecvGachaResultInfoR::Id)) << "pushes come first";
    // The history is a push too, so something must still follow it in the reply.
    EXPECT_LT(IndexOf(RecvGachaHistoryInsertR::Id), client.Items.size() - 1);
    EXPECT_EQ(client.Got<RecvGachaHistoryInsertR>().gacha_history_list.size(), 10u);

    ASSERT_EQ(client.Post(draw), SUCCESS) << "a resend";
    const LoadDataP after = client.State();
    // Ten more cards and not twenty: the resend was answered without drawing again.
    EXPECT_EQ(after.card_list.size(), before.card_list.size() + 10);
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::BILLING), 500u);

    const auto list = client.Do(RecvGachaGetList{}).Got<RecvGachaGetListInfoR>();
    // Counts draws, so ten cards make 1 here and ten entries in the history.
    EXPECT_EQ(FindBy(list.gacha_list, &GachaDataP::gacha_id, TEN)->count, 1u);
    ASSERT_EQ(list.gacha_history_list.size(), 10u);
    EXPECT_EQ(list.gacha_history_list[9].reward_data->reward_id, result.card_list[9].card_data->card_id);
    EXPECT_EQ(client.Try(RecvGachaRun{TEN, 10}), ERROR_SHORTAGE_ITEM) << "500 gems left";
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::BILLING), 500u);
}

TEST_F(GachaTest, RefusesWhatCannotBePaidOrIsNotOffered) {
    const string before = JsonManager::ToJson(client.State());
    // The cases are functions so that their requests go out in the loop, after the state has been
    // recorded, and not while the array is built.
    const std::pair<std::function<RESULT_CODE()>, RESULT_CODE> cases[] = {
        {[&] {
             return client.Try(RecvGachaRun{FRIEND, 1});
         },
         ERROR_SHORTAGE_ITEM},
        {[&] {
             return client.Try(RecvGachaRunTicket{TICKET, 1});
         },
         ERROR_SHORTAGE_ITEM},
        {[&] {
             // The ten draw takes its ten cards or nothing; a count of 1 does not fit it.
             return client.Try(RecvGachaRun{TEN, 1});
         },
         ERROR_DATA_MISMATCH},
        {[&] {
             return client.Try(RecvGachaRun{TICKET, 1});
         },
         ERROR_DATA_MISMATCH},
        {[&] {
             return client.Try(RecvGachaRun{12345, 1});
         },
         ERROR_GACHA_NOT_OPEN},
        {[&] { return client.Try(RecvGachaRunOnce{TEN}); }, ERROR_DATA_MISMATCH},
    };
    for (const auto& [send, code] : cases) EXPECT_EQ(send(), code);
    EXPECT_EQ(JsonManager::ToJson(client.State()), before);
}

TEST_F(GachaTest, FriendPointsPayPerCardAndTheFreeDrawOpensOnceADay) {
    EarnFriendPoints();
    const u32 points = client.Balance(CURRENCY_TYPE::FRIEND);
    // Whole cards that the points pay for: 350 points would buy 3 and leave 50.
    const u8 paid = static_cast<u8>(points / 100);
    // Below 10, so that one card more is still within the bulk limit and is refused for want of
    // points, not for its number.
    ASSERT_TRUE(paid >= 3 && paid < 10) << points;
    EXPECT_EQ(client.Try(RecvGachaRun{FRIEND, u8(paid + 1)}), ERROR_SHORTAGE_ITEM);
    EXPECT_EQ(client.Try(RecvGachaRun{FRIEND, 11}), ERROR_DATA_MISMATCH) << "above the bulk limit";
    client.Do(RecvGachaRun{FRIEND, paid});
    const auto result = client.Got<RecvGachaResultInfoR>();
    EXPECT_EQ(result.card_list.size() + result.item_list.size(), paid);
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FRIEND), points % 100);

    const auto isOpen = [&](u32 gachaId) {
        const auto list = client.Do(RecvGachaGetList{}).Got<RecvGachaGetListInfoR>();
        return FindBy(list.gacha_list, &GachaDataP::gacha_id, gachaId)->daily_once_flag;
    };
    EXPECT_EQ(isOpen(FRIEND), 1);
    client.Do(RecvGachaRunOnce{FRIEND});
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FRIEND), points % 100) << "free";
    EXPECT_EQ(isOpen(FRIEND), 0);
    EXPECT_EQ(client.Try(RecvGachaRunOnce{FRIEND}), ERROR_ALREADY_DO);
    now += 24 * 3600;
    EXPECT_EQ(isOpen(FRIEND), 1);

    EXPECT_EQ(isOpen(SINGLE), 1);
    // The daily flag says that the draw has not been used today, not that it is free: this one is
    // open and still has to be paid for.
    EXPECT_EQ(client.Try(RecvGachaRunOnce{SINGLE}), ERROR_SHORTAGE_ITEM) << "only paid gems buy it";
}

} // namespace
} // namespace kelm::server
