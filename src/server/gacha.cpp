/*
 * Draws rewards from weighted lineups, hands them to the player and states the chances.
 * DeliverDraw leads: it checks for room, lets Draw make all picks through DrawFrom, and only then
 * gives them out one by one while it fills the result and the history. RatesOf works from the same
 * weights as DrawFrom, so that the chances shown are those of an unfiltered pick.
 */
#include "server/gacha.h"

#include "core/sequence.h"
#include "master/cards/card.h"
#include "master/items/item.h"
#include "protocol/messages/gacha.h"
#include "server/missions.h"
#include "server/player.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

/// The newest draws that the history keeps.
constexpr size_t HISTORY_LENGTH = 100;

// Summed in 64 bits, since many 32-bit weights together could exceed 32 bits.
u64 TotalWeight(const List<Ptr<GachaLineupMst>>& rows) {
    return Sum(rows, [](const Ptr<GachaLineupMst>& row) { return u64{row->Weight()}; });
}

string Percent(u64 weight, u64 total) {
    // Three decimals are always printed, so the point stops the loop below before it reaches the
    // zeros of the whole part: 100.000 becomes "100", 12.500 becomes "12.5" and 0.000 becomes "0".
    string text = fmt::format("{:.3f}", total == 0 ? 0.0 : 100.0 * static_cast<double>(weight) / total);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

/// The rate class of a reward: a card's rarity, or the item or currency share.
string GachaRateDataP::*ClassOf(const GachaLineupMst& row) {
    switch (row.RewardType()) {
    case REWARD_TYPE::CARD:
        switch (CardTable::FindOrEmpty(&CardMst::CardId, row.RewardId())->Rarity()) {
        case RARITY::SSR: return &GachaRateDataP::ssr_rate;
        case RARITY::SR: return &GachaRateDataP::sr_rate;
        case RARITY::R: return &GachaRateDataP::r_rate;
        case RARITY::N: return &GachaRateDataP::n_rate;
        default: return nullptr;
        }
    case REWARD_TYPE::ITEM: return &GachaRateDataP::item_rate;
    case REWARD_TYPE::CURRENCY: return &GachaRateDataP::currency_rate;
    default: return nullptr;
    }
}

} // namespace

Ptr<GachaLineupMst> DrawFrom(u32 lineupId, RandomGenerator& random, const LineupFilter& isDrawn) {
    List<Ptr<GachaLineupMst>> rows = GachaLineupTable::FindAllAtLineupId(lineupId);
    if (isDrawn) std::erase_if(rows, [&](const Ptr<GachaLineupMst>& row) { return !isDrawn(*row); });
    const u64 total = TotalWeight(rows);
    // Also keeps the remainder below from dividing by zero.
    if (total == 0) return nullptr;
    // The bias of a 64-bit remainder is far below what any sum of weights can show.
    u64 point = random.NextBits() % total;
    // Each row owns a stretch as long as its weight. With weights 70, 25 and 5, a point of 80
    // passes the first row, becomes 10 and falls in the second. A row of weight 0 can never be
    // picked.
    for (const Ptr<GachaLineupMst>& row : rows) {
        if (point < row->Weight()) return row;
        point -= row->Weight();
    }
    return nullptr;
}

List<Ptr<GachaLineupMst>> Draw(const GachaMst& gacha, u32 sets, RandomGenerator& random,
                               const LineupFilter& isDrawn) {
    // With 10 picks and 1 promised, only the last index, 9, satisfies `i + promised >= 10`.
    // Without a second lineup `promised` is 0 and the test never holds.
    const u32 promised =
        gacha.SrDecisionLineupId() == 0 ? 0 : std::min(gacha.SrOverNum(), gacha.DischargeNum());
    List<Ptr<GachaLineupMst>> picks;
    for (u32 set = 0; set < sets; ++set)
        for (u32 i = 0; i < gacha.DischargeNum(); ++i)
            if (const auto pick = DrawFrom(i + promised >= gacha.DischargeNum() ? gacha.SrDecisionLineupId()
                                                                                : gacha.LineupId(),
                                           random, isDrawn))
                picks.push_back(pick);
    return picks;
}

GachaRateDataP RatesOf(u32 lineupId) {
    const List<Ptr<GachaLineupMst>> rows = GachaLineupTable::FindAllAtLineupId(lineupId);
    const u64 total = TotalWeight(rows);
    GachaRateDataP rates;
    for (const auto rate :
         {&GachaRateDataP::ssr_rate, &GachaRateDataP::sr_rate, &GachaRateDataP::r_rate,
          &GachaRateDataP::n_rate, &GachaRateDataP::item_rate, &GachaRateDataP::currency_rate})
        rates.*rate = Percent(Sum(rows,
                                  [&](const Ptr<GachaLineupMst>& row) {
                                      // A row whose class is null counts in the total but in none
                                      // of the six rates, which then add up to less than 100.
                                      return ClassOf(*row) == rate ? u64{row->Weight()} : 0;
                                  }),
                              total);
    for (const Ptr<GachaLineupMst>& row : rows)
        rates.gacha_rate_detail_list.push_back(
            {{row->RewardType(), row->RewardId(), row->RewardAmount()}, Percent(row->Weight(), total)});
    return rates;
}

// The reference points into the account's list, and a later call that adds a tally may move it:
// use it at once and don't keep it.
GachaTally& TallyOf(Call& call, u32 gachaId) {
    GachaTally* tally = FindBy(call.account.gachas, &GachaTally::gachaId, gachaId);
    return tally ? *tally : call.account.gachas.emplace_back(GachaTally{gachaId});
}

void DeliverDraw(Call& call, const GachaMst& gacha, u32 sets) {
    // Every pick counts as a card, though some may turn out to be items or currency, because
    // nothing is drawn yet. The product is taken in 64 bits so that a large `sets` can't wrap
    // round and pass.
    Require(call.State().card_list.size() + u64{sets} * gacha.DischargeNum() <= call.Player().max_card,
            ERROR_CARD_IS_MAX);
    RandomGenerator dice = Dice(call);
    LineupFilter isDrawn;
    if (gacha.IsTutorial()) {
        const List<u32> owned = Select(call.State().card_list, &CardDataP::card_id);
        isDrawn = [owned](const GachaLineupMst& row) {
            // Rewards other than cards pass the filter. If it leaves no row with weight, the pick
            // is dropped and the draw comes out shorter.
            return row.RewardType() != REWARD_TYPE::CARD || !Contains(owned, row.RewardId());
        };
    }
    RecvGachaResultInfoR result;
    RecvGachaHistoryInsertR history;
    for (const Ptr<GachaLineupMst>& pick : Draw(gacha, sets, dice, isDrawn)) {
        RewardDataP reward{pick->RewardType(), pick->RewardId(), pick->RewardAmount()};
        switch (pick->RewardType()) {
        case REWARD_TYPE::CARD: {
            const RewardCardDataP card = GainCard(call, pick->RewardId());
            reward.reward_card_data = {*card.card_data};
            result.card_list.push_back(card);
            break;
        }
        case REWARD_TYPE::ITEM:
            GainItem(call, pick->RewardId(), pick->RewardAmount());
            // The message holds the amount in 8 bits, so it is capped: 300 is shown as 255, where
            // a bare cast would give 44. The player still gets the full amount above.
            result.item_list.push_back(
                {pick->RewardId(), static_cast<u8>(std::min(pick->RewardAmount(), 255u))});
            break;
        case REWARD_TYPE::CURRENCY:
            GainCurrency(call, CURRENCY_TYPE(pick->RewardId()), pick->RewardAmount());
            result.currency_list.push_back({CURRENCY_TYPE(pick->RewardId()), pick->RewardAmount()});
            break;
        default: GainReward(call, pick->RewardType(), pick->RewardId(), pick->RewardAmount());
        }
        history.gacha_history_list.push_back({gacha.GachaId(), reward, call.now});
    }
    // Both counts rise by one for each call, whatever the number of sets.
    ++TallyOf(call, gacha.GachaId()).count;
    CountMission(call, MISSION_GOAL::GACHA);
    // The tutorial's draw is its last step; offline the game marks both itself.
    if (gacha.IsTutorial())
        for (const TUTORIAL_FLAG step : {TUTORIAL_FLAG::GACHA_PLAY, TUTORIAL_FLAG::TUTORIAL_END})
            FinishTutorialStep(call, step);

    List<GachaHistoryDataP>& kept = call.account.gachaHistory;
    kept.insert(kept.end(), history.gacha_history_list.begin(), history.gacha_history_list.end());
    // New entries join at the end, so the oldest are at the front: 95 kept and 10 new make 105,
    // and the first 5 go. The message still carries all entries of this draw.
    if (kept.size() > HISTORY_LENGTH) kept.erase(kept.begin(), kept.end() - HISTORY_LENGTH);
    call.Send(result);
    call.Send(history);
}

} // namespace kelm::server
