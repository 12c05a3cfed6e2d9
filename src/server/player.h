#pragma once

#include "core/enums/billing_action_id.h"
#include "core/enums/consume_type.h"
#include "core/enums/tutorial_flag.h"
#include "master/items/reward.h"
#include "platform/scene/random.h"
#include "server/call.h"

// Giving to and taking from the caller's player. Gains stop at the game's limits, and a cost that cannot be
// met refuses the request.
namespace kelm::server {

/// Fills the account with a producer at level 1: one plain card of each idol, the first of them in the
/// centre. She begins the tutorial, without a favourite, unless the server starts players past it.
void CreatePlayer(Call& call, const string& name);

/// Stamina and battle points come back one at a time, each at its own pace.
void RecoverStamina(Call& call);
void SpendStamina(Call& call, u32 amount);
/// May go above the level's maximum.
void GainStamina(Call& call, u32 amount);
/// Whether a time falls on the caller's game day; a day begins at midnight, UTC+9.
bool IsToday(const Call& call, u32 time);
/// Sharing a post refills stamina once a day.
bool HasSharedToday(const Call& call);
/// A generator of the account's own, seeded afresh on every call: the same requests always bring the same
/// luck.
RandomGenerator Dice(Call& call);
/// Each level gained refills stamina.
void GainExp(Call& call, u32 exp);
void GainStars(Call& call, const StarDataP& stars);

void GainCurrency(Call& call, CURRENCY_TYPE type, u32 amount);
/// Sets a balance as it stands, past the limit too.
void SetBalance(Call& call, CURRENCY_TYPE type, u32 amount);
void SpendCurrency(Call& call, CURRENCY_TYPE type, u32 amount);
/// In the currency of a way of paying. Paid coins are the gems that were bought, and nothing is sold here.
void SpendCurrency(Call& call, CONSUME_TYPE type, u32 amount);
void PayGems(Call& call, BILLING_ACTION_ID action);

void GainItem(Call& call, u32 itemId, u32 amount);
/// Uses up `amount` of an item, which the player must own.
void SpendItems(Call& call, u32 itemId, u32 amount);
/// Uses up one of a stack, and gives its item id.
u32 SpendItem(Call& call, u64 itemUniqId);

/// The card comes with its idol, its costumes and its album entry.
RewardCardDataP GainCard(Call& call, u32 cardId);
CardDataP& OwnCard(Call& call, u64 cardUniqId);
/// Adds experience and affection to a card, up to its limits, and the memorials that the affection opens.
void GrowCard(Call& call, CardDataP& card, u32 exp, u32 dear);
/// Opens the card's memorials whose terms she now meets: her first story comes with the card, an affection
/// story once her affection reaches its value, the awakening's once she has awakened.
void UnlockMemorials(Call& call, const CardDataP& card);
/// Refuses a card that may not be given away: locked, in a unit, lent out as support or on an expedition.
void RequireSpendable(Call& call, u64 cardUniqId);
u32 CharaIdOf(const CardDataP& card);
/// Whether the card is in the main deck, under it, or in a saved deck.
bool IsInAnyDeck(const LoadDataP& state, u64 cardUniqId);
/// The unit power that others see: the parameters of the main unit's cards, added as the game adds them.
u32 MainDeckTotalParam(const LoadDataP& state);
/// Whether the card is on an expedition whose rewards have not been received.
bool IsAway(const LoadDataP& state, u64 cardUniqId);
/// Adds experience and affection up to the card's limits, with the memorials that its affection opens.
void GrowCard(Call& call, CardDataP& card, u32 exp, u32 dear);
/// What a growth push tells of the card: its level, experience, parameters and affection.
CardParamDataP ParamsOf(const CardDataP& card);
/// Null if that idol does not own it.
CostumeDataP* FindCostume(Call& call, u32 charaId, u32 costumeId);
void GainCostume(Call& call, u32 charaId, u32 costumeId);

/// A step of the tutorial that the player has done; the client hears of it by a push.
void FinishTutorialStep(Call& call, TUTORIAL_FLAG step);

/// Does nothing for a story that the album has no page for.
void UnlockStory(Call& call, u32 storyId);

void GainReward(Call& call, REWARD_TYPE type, u64 rewardId, u32 amount);
/// Whether the whole of such a reward would be kept: no balance, stack or card box would overflow.
bool HasRoomFor(Call& call, REWARD_TYPE type, u64 rewardId, u32 amount);

/// Gives every one of these rows of a reward table.
template <class Row>
void GainRewards(Call& call, const List<Ptr<Row>>& rows) {
    for (const Ptr<Row>& row : rows)
        GainReward(call, row->RewardType(), ToRewardId(row->RewardId()), row->RewardAmount());
}

/// `value` plus `gain`, but no higher than `limit` unless it already is.
inline u32 AddUpTo(u32 value, u32 gain, u32 limit) {
    return std::max(value, static_cast<u32>(std::min<u64>(u64{value} + gain, limit)));
}

} // namespace kelm::server
