/*
 * Compares the JSON of item, present, gacha and shop messages with literals in both directions.
 * Requests are serialised and matched as whole strings, while incoming messages are fed through
 * test::Dispatch as a batch of items and reach lambdas added to the Protocol events. Those lambdas
 * turn the parsed fields into text and append it to `heard`, so a key bound to the wrong field
 * shows up as a differing line. Handlers have to be added before the dispatch, since `heard`
 * records what arrives in order. Separate checks cover message ids and what a copied record shares
 * with its source.
 */
#include "core/json.h"
#include "protocol/answers.h"
#include "protocol/messages/gacha.h"
#include "protocol/messages/item.h"
#include "protocol/messages/player.h"
#include "protocol/messages/present.h"
#include "protocol/messages/shop.h"
#include "support/dispatch.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using JsonManager::ToJson;
using testing::ElementsAre;

// The item, present, gacha and shop families as the server reads and writes them, written out by hand.

TEST(ShopMessages, HaveTheirIdsAndNames) {
    // The id and the name are literals, while the middle column is the type's own constant, so
    // renumbering a declaration cannot move the expectation along with it. A reply has the id
    // after its request, as with 9010 and 9011, and an info item that goes with them takes the
    // next one, as 9020, 9021 and 9022 show.
    ExpectIdsAndNames({
        {7000, RecvItemInsertR::Id, "ITEM_INSERT_R"},
        {7001, RecvItemRemoveR::Id, "ITEM_REMOVE_R"},
        {7002, RecvItemUpdateAmountR::Id, "ITEM_UPDATE_AMOUNT_R"},
        {7020, RecvItemUse::Id, "ITEM_USE"},
        {7021, RecvItemUseR::Id, "ITEM_USE_R"},
        {8010, RecvPresentGetList::Id, "PRESENT_GET_LIST"},
        {8012, RecvPresentGetListInfoR::Id, "PRESENT_GET_LIST_INFO_R"},
        {8013, RecvPresentGetHistory::Id, "PRESENT_GET_HISTORY"},
        {8014, RecvPresentGetHistoryR::Id, "PRESENT_GET_HISTORY_R"},
        {8015, RecvPresentGetHistoryInfoR::Id, "PRESENT_GET_HISTORY_INFO_R"},
        {8020, RecvPresentRead::Id, "PRESENT_READ"},
        {8030, RecvPresentReceive::Id, "PRESENT_RECEIVE"},
        {8032, RecvPresentReceiveInfoR::Id, "PRESENT_RECEIVE_INFO_R"},
        {9000, RecvGachaGetList::Id, "GACHA_GET_LIST"},
        {9001, RecvGachaGetListR::Id, "GACHA_GET_LIST_R"},
        {9002, RecvGachaGetListInfoR::Id, "GACHA_GET_LIST_INFO_R"},
        {9003, RecvGachaResultInfoR::Id, "GACHA_RESULT_INFO_R"},
        {9004, RecvGachaHistoryInsertR::Id, "GACHA_HISTORY_INSERT_R"},
        {9010, RecvGachaRun::Id, "GACHA_RUN"},
        {9011, RecvGachaRunR::Id, "GACHA_RUN_R"},
        {9012, RecvGachaRunTicket::Id, "GACHA_RUN_TICKET"},
        {9013, RecvGachaRunTicketR::Id, "GACHA_RUN_TICKET_R"},
        {9014, RecvGachaRunOnce::Id, "GACHA_RUN_ONCE"},
        {9015, RecvGachaRunOnceR::Id, "GACHA_RUN_ONCE_R"},
        {9020, RecvGachaGetRate::Id, "GACHA_GET_RATE"},
        {9021, RecvGachaGetRateR::Id, "GACHA_GET_RATE_R"},
        {9022, RecvGachaGetRateInfoR::Id, "GACHA_GET_RATE_INFO_R"},
        {11000, RecvShopBuyAdditionMaxCard::Id, "SHOP_BUY_ADDITION_MAX_CARD"},
        {11002, RecvShopBuyStaminaRecovery::Id, "SHOP_BUY_STAMINA_RECOVERY"},
        {11004, RecvShopBuyBattlePointRecovery::Id, "SHOP_BUY_BATTLE_POINT_RECOVERY"},
        {11005, RecvShopBuyBattlePointRecoveryR::Id, "SHOP_BUY_BATTLE_POINT_RECOVERY_R"},
        {11020, RecvShopGetLineup::Id, "SHOP_GET_LINEUP"},
        {11022, RecvShopGetLineupInfoR::Id, "SHOP_GET_LINEUP_INFO_R"},
        {11023, RecvShopGetCostumeLineup::Id, "SHOP_GET_COSTUME_LINEUP"},
        {11024, RecvShopGetCostumeLineupR::Id, "SHOP_GET_COSTUME_LINEUP_R"},
        {11025, RecvShopGetCostumeLineupInfoR::Id, "SHOP_GET_COSTUME_LINEUP_INFO_R"},
        {11030, RecvShopBuyGoods::Id, "SHOP_BUY_GOODS"},
        {11032, RecvShopBuyCostume::Id, "SHOP_BUY_COSTUME"},
        {11040, RecvShopBuyBlackTicket::Id, "SHOP_BUY_BLACK_TICKET"},
        {11041, RecvShopBuyBlackTicketR::Id, "SHOP_BUY_BLACK_TICKET_R"},
        {12060, RecvBillingUpdatePointDetailsR::Id, "BILLING_UPDATE_POINT_DETAILS_R"},
    });
}

// Whole strings are compared, so key names, key order and the absence of further keys are checked
// together. Unique ids of 64 bits are written as quoted strings while ids such as gacha_id stay
// bare numbers. The value 9007199254740993 is 2^53 + 1, the first whole number a double cannot
// hold, so a detour through floating point would alter its digits. A request without fields gives
// {}, and an empty list still writes its key with [].
TEST(ShopMessages, RequestsWriteTheirKeys) {
    // The first half owns the text because ToJson returns a temporary; the second can be a view
    // because it points at a literal.
    const std::pair<string, string_view> cases[] = {
        {ToJson(RecvItemUse{18446744073709551615u}), R"({"item_uniqid":"18446744073709551615"})"},
        {ToJson(RecvPresentGetList{}), "{}"},
        {ToJson(RecvPresentGetHistory{}), "{}"},
        {ToJson(RecvPresentRead{{9007199254740993, 2}}),
         R"({"present_uniqid_list":["9007199254740993","2"]})"},
        {ToJson(RecvPresentReceive{{}}), R"({"present_uniqid_list":[]})"},
        {ToJson(RecvGachaGetList{}), "{}"},
        {ToJson(RecvGachaRun{301, 10}), R"({"gacha_id":301,"discharge_num":10})"},
        {ToJson(RecvGachaRunTicket{302, 1}), R"({"gacha_id":302,"discharge_num":1})"},
        {ToJson(RecvGachaRunOnce{303}), R"({"gacha_id":303})"},
        {ToJson(RecvGachaGetRate{40}), R"({"lineup_id":40})"},
        {ToJson(RecvShopBuyAdditionMaxCard{}), "{}"},
        {ToJson(RecvShopBuyStaminaRecovery{}), "{}"},
        {ToJson(RecvShopBuyBattlePointRecovery{}), "{}"},
        {ToJson(RecvShopGetLineup{1}), R"({"lineup_id":1})"},
        {ToJson(RecvShopGetCostumeLineup{}), "{}"},
        {ToJson(RecvShopBuyGoods{12, 3}), R"({"goods_id":12,"buy_amount":3})"},
        {ToJson(RecvShopBuyCostume{13}), R"({"goods_id":13})"},
        {ToJson(RecvShopBuyBlackTicket{5}), R"({"buy_amount":5})"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

/// A copy of the odds or of the coin push holds its source's record; a copy of a list record holds copies.
TEST(ShopMessages, CopiesShareTheirSingleRecordAndCopyTheirLists) {
    // The parsed record starts with "3.0%", so the value checked below can come only from the
    // write made through the copy.
    const auto rate = JsonManager::FromJson<RecvGachaGetRateInfoR>(R"({"gacha_rate_data":{"ssr":"3.0%"}})");
    const RecvGachaGetRateInfoR rateCopy = rate;
    // The copy is const and this still compiles: constness covers the holder, not the record it
    // points to.
    rateCopy.gacha_rate_data->ssr_rate = "4.0%";
    EXPECT_EQ(rate.gacha_rate_data->ssr_rate, "4.0%");

    const auto coins = JsonManager::FromJson<RecvBillingUpdatePointDetailsR>(
        R"({"point_details_data":{"c":9,"p":4,"f":5}})");
    // Paid coins start at 4, from key `p`. Writing 3 through the copy and reading 3 from the
    // source shows one record behind both.
    const RecvBillingUpdatePointDetailsR coinsCopy = coins;
    coinsCopy.point_details_data->has_paid_coins = 3;
    EXPECT_EQ(coins.point_details_data->has_paid_coins, 3u);

    const auto lineup = JsonManager::FromJson<RecvShopGetLineupInfoR>(R"({"shop_goods_list":[{"g":12}]})");
    // This copy is not const because its list elements belong to it and are changed directly.
    // Element 0 becomes 13 here while the source keeps 12.
    RecvShopGetLineupInfoR lineupCopy = lineup;
    lineupCopy.shop_goods_list[0].goods_id = 13;
    EXPECT_EQ(lineup.shop_goods_list[0].goods_id, 12u);
}

// Adds nothing to AnswersTest and just gives these tests a suite name of their own. The handlers
// reach `heard` through the captured `this`.
class ShopAnswers : public AnswersTest {};

// Renders a reward for the expected lines, with the enum cast to its number so that it can be
// compared with the JSON. For example rt 4, ri "18446744073709551615", ra 1 and ci 6 give "reward
// 4 18446744073709551615 x1 chara 6". The list under `rcd` is not part of the text.
string Reward(const RewardDataP& r) {
    return fmt::format("reward {} {} x{} chara {}", i32(r.reward_type), r.reward_id, r.reward_amount,
                       r.chara_id);
}

/// A draw's info item, the history it adds, and the rates of a line-up, ahead of the draw's own reply.
TEST_F(ShopAnswers, GachaItemsReadTheirCompactKeys) {
    // One info item produces a line for each element, cards first, then items, then currencies.
    // That order comes from these loops and not from the order of keys in the JSON.
    Protocol::recv_gacha_result_info_r += Weak(this, [this](const RecvGachaResultInfoR& info) {
        for (const RewardCardDataP& c : info.card_list)
            heard.push_back(
                fmt::format("card {} {} new {}", c.card_data->card_uniqid, c.card_data->card_id, c.new_flag));
        for (const RewardItemDataP& i : info.item_list)
            heard.push_back(fmt::format("item {} x{}", i.item_id, i.amount));
        for (const CurrencyDataP& c : info.currency_list)
            heard.push_back(fmt::format("currency {} x{}", i32(c.currency_type), c.amount));
    });
    // The reward of a history entry sits behind a holder and is dereferenced, unlike the reward of
    // a rate detail further down, which is a plain member.
    Protocol::recv_gacha_history_insert_r += Weak(this, [this](const RecvGachaHistoryInsertR& push) {
        for (const GachaHistoryDataP& h : push.gacha_history_list)
            heard.push_back(
                fmt::format("history {} at {} {}", h.gacha_id, h.created, Reward(*h.reward_data)));
    });
    // Writes its line when the reply itself is raised, which makes the position of "run 0" in
    // `heard` evidence of the order of delivery.
    Protocol::recv_gacha_run_r += Weak(this, [this](const RecvGachaRunR& reply) {
        heard.push_back(fmt::format("run {}", i32(reply.result)));
    });
    // The info and history items stand before reply 9011 in the payload, and 9010 is the request
    // it answers. The short key `c` depends on its place: a card record in card_list, the currency
    // type in currency_list and the creation time in a history entry.
    EXPECT_TRUE(test::Dispatch(
        Item(9003, R"({"card_list":[{"c":{"cu":"9007199254740993","ca":50,"l":1},"n":1}],)"
                   R"("item_list":[{"i":101,"a":2}],"currency_list":[{"c":3,"a":60}]})") +
            Item(9004, R"({"gacha_history_list":[{"gi":301,"rd":{"rt":4,"ri":"18446744073709551615","ra":1,)"
                       R"("rcd":[],"ci":6},"c":1780000000}]})") +
            Item(9011, R"({"result":0})"),
        FUNCTIONS(9010)));
    // ElementsAre fixes both the number and the order of lines, so a handler raised twice would
    // fail as surely as one that stayed silent.
    EXPECT_THAT(heard,
                ElementsAre("card 9007199254740993 50 new 1", "item 101 x2", "currency 3 x60",
                            "history 301 at 1780000000 reward 4 18446744073709551615 x1 chara 6", "run 0"));

    // Without this the five lines of the first dispatch would stand ahead of the new ones. The
    // earlier handlers stay subscribed but add nothing, as the next payload carries none of their
    // ids.
    heard.clear();
    Protocol::recv_gacha_get_list_info_r += Weak(this, [this](const RecvGachaGetListInfoR& info) {
        for (const GachaDataP& g : info.gacha_list)
            heard.push_back(fmt::format("gacha {} count {} daily {} {}..{}", g.gacha_id, g.count,
                                        g.daily_once_flag, g.begin_time, g.end_time));
    });
    // Rates are kept as text, which is why "-" comes through unchanged beside "3.0%". The summary
    // line is written first and the details follow it.
    Protocol::recv_gacha_get_rate_info_r += Weak(this, [this](const RecvGachaGetRateInfoR& info) {
        const GachaRateDataP& r = *info.gacha_rate_data;
        heard.push_back(fmt::format("rates {} {} {} {} {} {}", r.ssr_rate, r.sr_rate, r.r_rate, r.n_rate,
                                    r.item_rate, r.currency_rate));
        for (const GachaRateDetailDataP& d : r.gacha_rate_detail_list)
            heard.push_back(fmt::format("{} at {}", Reward(d.reward_data), d.rate));
    });
    // Key `r` is read at two levels: "85.0%" beside `ssr` and `sr` becomes r_rate, while "0.5%"
    // inside an entry of `l` is the rate of that single reward.
    EXPECT_TRUE(test::Dispatch(
        Item(9002, R"({"gacha_list":[{"gi":301,"c":2,"f":1,"bt":100,"et":200}],"gacha_history_list":[]})") +
            Item(9022,
                 R"({"gacha_rate_data":{"ssr":"3.0%","sr":"12.0%","r":"85.0%","n":"0%","i":"-","c":"-",)"
                 R"("l":[{"rd":{"rt":1,"ri":"50","ra":1,"rcd":[],"ci":5},"r":"0.5%"}]}})") +
            Item(9021, R"({"result":0})"),
        FUNCTIONS(9020)));
    // Two info items make three lines, because the rates add one for their single detail. Reply
    // 9021 has no handler here and leaves no trace.
    EXPECT_THAT(heard, ElementsAre("gacha 301 count 2 daily 1 100..200", "rates 3.0% 12.0% 85.0% 0% - -",
                                   "reward 1 50 x1 chara 5 at 0.5%"));
}

// Sends eight items in one dispatch and expects seven lines, since the closing reply 11021 has no
// handler. Item, billing and present messages travel here beside the shop's own.
TEST_F(ShopAnswers, ShopItemAndPresentItemsReadTheirCompactKeys) {
    Protocol::recv_shop_get_lineup_info_r += Weak(this, [this](const RecvShopGetLineupInfoR& info) {
        for (const ShopGoodsDataP& g : info.shop_goods_list)
            heard.push_back(fmt::format("goods {} {} ({}) \"{}\" pay {} {} {} bought {}/{} until {}",
                                        g.goods_id, g.goods_name, g.hurigana_name, g.goods_detail,
                                        i32(g.consume_type), g.price, Reward(*g.reward_data), g.buy_amount,
                                        g.buy_limit, g.buy_expire_time));
    });
    Protocol::recv_shop_get_costume_lineup_info_r +=
        Weak(this, [this](const RecvShopGetCostumeLineupInfoR& info) {
            // In a costume on sale `ci` is the character and `csi` the costume, so ci 4 and csi
            // 301 read "for 4 is 301". The already owned costumes of 8032 use `ci` for the costume
            // and `chi` for the character.
            for (const ShopCostumeDataP& c : info.shop_costume_list)
                heard.push_back(fmt::format("costume goods {} {} for {} is {} pay {} {}", c.goods_id,
                                            c.goods_name, c.chara_id, c.costume_id, i32(c.consume_type),
                                            c.price));
        });
    Protocol::recv_billing_update_point_details_r +=
        Weak(this, [this](const RecvBillingUpdatePointDetailsR& push) {
            const PointDetailsDataP& p = *push.point_details_data;
            heard.push_back(
                fmt::format("coins {} paid {} free {}", p.has_coins, p.has_paid_coins, p.has_free_coins));
        });
    Protocol::recv_item_insert_r += Weak(this, [this](const RecvItemInsertR& push) {
        for (const ItemDataP& i : push.item_list)
            heard.push_back(
                fmt::format("item {} is {} x{} at {}", i.item_uniqid, i.item_id, i.amount, i.created));
    });
    Protocol::recv_item_remove_r += Weak(this, [this](const RecvItemRemoveR& push) {
        heard.push_back(fmt::format("items gone {}", fmt::join(push.item_uniqid_list, "/")));
    });
    // An amount of 0 is delivered like any other, so iu "5" with a 0 reads "item 5 now 0".
    Protocol::recv_item_update_amount_r += Weak(this, [this](const RecvItemUpdateAmountR& push) {
        for (const ItemUpdateDataP& i : push.item_list)
            heard.push_back(fmt::format("item {} now {}", i.item_uniqid, i.amount));
    });
    // at(0) throws on an empty list, so the payload for this handler needs at least one entry in
    // already_get_costume_list.
    Protocol::recv_present_receive_info_r += Weak(this, [this](const RecvPresentReceiveInfoR& info) {
        heard.push_back(fmt::format("unable {} got {} already {}", info.unable_receive_flag,
                                    fmt::join(info.receive_present_uniqid_list, "/"),
                                    info.already_get_costume_list.at(0).costume_id));
    });
    EXPECT_TRUE(test::Dispatch(
        Item(11022, R"({"shop_goods_list":[{"g":12,"n":"Tea","h":"tea","d":"Hot","c":2,"p":30,)"
                    R"("rd":{"rt":2,"ri":"101","ra":3,"rcd":[],"ci":0},"ba":1,"bl":5,"bet":0}]})") +
            Item(11025, R"({"shop_costume_list":[{"g":13,"n":"Gown","ci":4,"csi":301,"c":1,"p":900}]})") +
            Item(12060, R"({"point_details_data":{"c":120,"p":100,"f":20}})") +
            Item(7000, R"({"item_list":[{"iu":"9007199254740993","ii":101,"a":3,"c":1780000000}]})") +
            Item(7001, R"({"item_uniqid_list":["18446744073709551615","4"]})") +
            Item(7002, R"({"item_list":[{"iu":"5","a":0}]})") +
            Item(8032, R"({"unable_receive_flag":1,"receive_present_uniqid_list":["7","8"],)"
                       R"("already_get_costume_list":[{"ci":301,"chi":4,"ce":0}]})") +
            Item(11021, R"({"result":0})"),
        FUNCTIONS(11020)));
    EXPECT_THAT(heard,
                ElementsAre(R"(goods 12 Tea (tea) "Hot" pay 2 30 reward 2 101 x3 chara 0 bought 1/5 until 0)",
                            "costume goods 13 Gown for 4 is 301 pay 1 900", "coins 120 paid 100 free 20",
                            "item 9007199254740993 is 101 x3 at 1780000000",
                            "items gone 18446744073709551615/4", "item 5 now 0",
                            "unable 1 got 7/8 already 301"));
}

} // namespace
} // namespace kelm
