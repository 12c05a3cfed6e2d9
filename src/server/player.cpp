/*
 * Changes and checks the state of the account that a call belongs to: stamina, levels, currencies,
 * items, cards, costumes, memorials and stories. Gains stop at the limits of the master's
 * constants and mostly pass over ids that the master lacks, while spending refuses with a result
 * code before it changes anything. `GainReward` sends a reward of any type to the function that
 * credits it, and `HasRoomFor` answers beforehand whether it would fit. Stamina is brought up to
 * date only when `RecoverStamina` runs, so that has to come before it is read or spent.
 */
#include "server/player.h"

#include "core/date_time.h"
#include "core/sequence.h"
#include "master/cards/card.h"
#include "master/cards/card_memorial.h"
#include "master/cards/costume.h"
#include "master/cards/initial.h"
#include "master/items/billing.h"
#include "master/items/item.h"
#include "master/player/const.h"
#include "master/player/player_level.h"
#include "master/story/story.h"
#include "userdata/cards/card_data_base.h"
#include "userdata/cards/card_list.h"

namespace kelm::server {
namespace {

// A limit of 0 marks a currency that is not kept here: `GainCurrency` drops it and `HasRoomFor`
// finds nothing to object to.
u32 LimitOf(CURRENCY_TYPE type) {
    switch (type) {
    case CURRENCY_TYPE::FREE: return GetValue(CONST_ID::MAX_FREE);
    case CURRENCY_TYPE::FRIEND: return GetValue(CONST_ID::MAX_FRIEND_POINT);
    case CURRENCY_TYPE::BILLING: return GetValue(CONST_ID::MAX_BILLING);
    case CURRENCY_TYPE::BATTLE_MEDAL: return GetValue(CONST_ID::MAX_BATTLE_MEDAL);
    default: return 0;
    }
}

// Makes an entry of 0 for a currency not held yet, so even a query through this can lengthen the
// list. The reference holds until another entry is added.
u32& Balance(Call& call, CURRENCY_TYPE type) {
    List<CurrencyDataP>& balances = call.State().currency_list;
    CurrencyDataP* balance = FindBy(balances, &CurrencyDataP::currency_type, type);
    return (balance ? *balance : balances.emplace_back(CurrencyDataP{type, 0})).amount;
}

} // namespace

// Applies no limit; callers cap the amount first. Billing changes must come through here, or the
// point details would no longer match the balance.
void SetBalance(Call& call, CURRENCY_TYPE type, u32 amount) {
    Balance(call, type) = amount;
    // Nothing is sold here, so every gem is a free one.
    if (type == CURRENCY_TYPE::BILLING) call.State().point_details_data = {amount, 0, amount};
}

namespace {

/// One point for each interval since `since`, up to `full`.
void Regain(const Call& call, u16& points, u32& since, u32 full, CONST_ID interval) {
    // An interval of 0 in the master would otherwise divide by zero.
    const u32 seconds = std::max(1u, GetValue(interval));
    // A `since` that lies ahead of the clock counts as no time passed, where the plain unsigned
    // difference would wrap to a huge gain.
    const u32 gained = (call.now - std::min(call.now, since)) / seconds;
    points = static_cast<u16>(AddUpTo(points, gained, full));
    // The unused part of an interval is kept. With an interval of 300, `since` 1000 and now 1700,
    // 2 points are gained and `since` becomes 1600, leaving 100 seconds towards the next. At full
    // the clock restarts, so time spent full earns nothing later.
    since = points >= full ? call.now : since + gained * seconds;
}

} // namespace

void RecoverStamina(Call& call) {
    PlayerDataP& player = call.Player();
    Regain(call, player.stamina, player.stamina_recovery_time, PlayerLevelTable::GetMaxStamina(player.level),
           CONST_ID::STAMINA_RECOVERY_TIME);
    Regain(call, player.battle_point, player.battle_point_recovery_time, GetValue(CONST_ID::MAX_BATTLE_POINT),
           CONST_ID::BATTLE_POINT_RECOVERY_TIME);
}

// Checks the stored stamina alone; points regained since the last `RecoverStamina` do not count
// yet.
void SpendStamina(Call& call, u32 amount) {
    Require(call.Player().stamina >= amount, RESULT_CODE::ERROR_SHORTAGE_STAMINA);
    call.Player().stamina -= static_cast<u16>(amount);
}

bool IsToday(const Call& call, u32 time) {
    const auto dayOf = [](u32 time) { return DateManager::DateTimeFromUnixTime(time).Date(); };
    // Also true for a time later than today, so a clock set back does not open a daily limit
    // again. A time of 0 lies in 1970 and is not today.
    return dayOf(time) >= dayOf(call.now);
}

bool HasSharedToday(const Call& call) {
    return IsToday(call, call.account.lastShareTime);
}

// The user id sits above the account's roll count, so user 5 on her third roll starts from 5 << 32
// | 3. The count goes up with each call, which gives each roll its own seed; the same id and count
// repeat the same dice. The first generator only mixes that seed for the second.
RandomGenerator Dice(Call& call) {
    return RandomGenerator(RandomGenerator(call.account.userId << 32 | ++call.account.rollCount).NextBits());
}

// The cap is the overall maximum, not the full stamina of the producer's level, so a gain can go
// beyond what recovery fills up to.
void GainStamina(Call& call, u32 amount) {
    u16& stamina = call.Player().stamina;
    stamina = static_cast<u16>(AddUpTo(stamina, amount, GetValue(CONST_ID::MAX_STAMINA)));
}

void GainExp(Call& call, u32 exp) {
    PlayerDataP& player = call.Player();
    const u32 maxLevel = PlayerLevelTable::MaxLevel();
    player.exp = AddUpTo(player.exp, exp, PlayerLevelTable::GetExp(maxLevel));
    // Experience is a running total that levels do not use up. One gain can pass several levels,
    // and each adds its own full stamina: from level 4 to 6, that of 5 and that of 6.
    while (player.level < maxLevel && player.exp >= PlayerLevelTable::GetExp(player.level + 1))
        GainStamina(call, PlayerLevelTable::GetMaxStamina(++player.level));
}

void GainStars(Call& call, const StarDataP& stars) {
    StarDataP& owned = call.Player().star_data;
    for (const auto kind : {&StarDataP::vocal_star, &StarDataP::dance_star, &StarDataP::style_star})
        owned.*kind = AddUpTo(owned.*kind, stars.*kind, GetValue(CONST_ID::MAX_STAR));
}

void GainCurrency(Call& call, CURRENCY_TYPE type, u32 amount) {
    if (LimitOf(type) != 0) SetBalance(call, type, AddUpTo(Balance(call, type), amount, LimitOf(type)));
}

// The balance is checked before the subtraction, which is unsigned and would wrap.
void SpendCurrency(Call& call, CURRENCY_TYPE type, u32 amount) {
    const u32 balance = Balance(call, type);
    Require(balance >= amount, RESULT_CODE::ERROR_SHORTAGE_ITEM);
    SetBalance(call, type, balance - amount);
}

void SpendCurrency(Call& call, CONSUME_TYPE type, u32 amount) {
    // Paid gems are a part of the billing balance, so this type needs enough of them besides the
    // ordinary check of the whole.
    if (type == CONSUME_TYPE::BILLING_PAY)
        Require(call.State().point_details_data.has_paid_coins >= amount, RESULT_CODE::ERROR_SHORTAGE_ITEM);
    const CURRENCY_TYPE currency = ToCurrencyType(type);
    // A price of 0 passes even for a type that has no currency.
    Require(currency != CURRENCY_TYPE::NONE || amount == 0, RESULT_CODE::ERROR_DATA_MISMATCH);
    if (amount != 0) SpendCurrency(call, currency, amount);
}

void PayGems(Call& call, BILLING_ACTION_ID action) {
    SpendCurrency(call, CURRENCY_TYPE::BILLING, GetPrice(action));
}

void GainItem(Call& call, u32 itemId, u32 amount) {
    if (amount == 0 || !ItemTable::FindAtItemId(itemId)) return;
    List<ItemDataP>& items = call.State().item_list;
    ItemDataP* stack = FindBy(items, &ItemDataP::item_id, itemId);
    // A new stack starts at 0, so that the line below caps first and later gains alike.
    if (!stack) stack = &items.emplace_back(ItemDataP{call.account.NextUniqId(), itemId, 0, call.now});
    stack->amount = AddUpTo(stack->amount, amount, GetValue(CONST_ID::MAX_STACK));
}

void SpendItems(Call& call, u32 itemId, u32 amount) {
    List<ItemDataP>& items = call.State().item_list;
    ItemDataP& stack = Required(FindBy(items, &ItemDataP::item_id, itemId), RESULT_CODE::ERROR_SHORTAGE_ITEM);
    Require(stack.amount >= amount, RESULT_CODE::ERROR_SHORTAGE_ITEM);
    stack.amount -= amount;
    // Empty stacks are removed, which `SpendItem` relies on when it takes one without checking the
    // amount. The reference is no longer valid after the removal.
    if (stack.amount == 0) items.RemoveAt(&stack - items.data());
}

u32 SpendItem(Call& call, u64 itemUniqId) {
    List<ItemDataP>& items = call.State().item_list;
    ItemDataP& stack =
        Required(FindBy(items, &ItemDataP::item_uniqid, itemUniqId), RESULT_CODE::ERROR_SHORTAGE_ITEM);
    // Copied first, because removing the stack would leave the reference pointing at another item
    // or past the end.
    const u32 itemId = stack.item_id;
    if (--stack.amount == 0) items.RemoveAt(&stack - items.data());
    return itemId;
}

// Does not look at the size of the card box; ask `HasRoomFor` first where that matters. Adding to
// the list may move the cards, so references from `OwnCard` must not be kept across this.
RewardCardDataP GainCard(Call& call, u32 cardId) {
    LoadDataP& state = call.State();
    // The card as its reward showed it: the record for its id.
    CardDataP card = CreateCardDataP(cardId);
    card.card_uniqid = call.account.NextUniqId();
    card.created = call.now;
    card.new_flag = 1;
    card.main_position = static_cast<u8>(GetMainPositionType(OrEmpty(InitialTable::FindAtCardId(cardId))));
    state.card_list.push_back(card);

    const u32 charaId = CharaIdOf(card);
    if (!FindBy(state.chara_list, &CharaDataP::chara_id, charaId))
        state.chara_list.push_back({.chara_id = charaId, .costume_bodyid = card.costume_bodyid});
    for (const u32 id : {card.costume_bodyid, card.costume_headid, card.costume_faceid, card.costume_backid})
        GainCostume(call, charaId, id);
    // The album decides, not the card list, so a card whose earlier copies have been spent is not
    // a first one again.
    const bool isFirst = !FindBy(state.card_album_list, &CardAlbumDataP::card_id, cardId);
    if (isFirst) state.card_album_list.push_back({cardId, 0});
    UnlockMemorials(call, card);
    return {card, isFirst};
}

// Can be called again whenever a card has grown: memorials already owned are skipped, and those
// whose terms are now met are added.
void UnlockMemorials(Call& call, const CardDataP& card) {
    const auto isMet = [&card](const CardMemorialMst& row) {
        using enum CARD_MEMORIAL_TERMS;
        const CARD_MEMORIAL_TERMS terms = row.CardMemorialTerms();
        return terms == NONE || (terms == DEAR && card.dear >= row.TermsValue()) ||
               (terms == AWAKE && card.awake);
    };
    List<CardMemorialDataP>& memorials = call.State().card_memorial_list;
    for (const Ptr<CardMemorialMst>& row : CardMemorialTable::FindAllAtCardId(card.card_id)) {
        const bool isOwned = Any(memorials, [&](const CardMemorialDataP& memorial) {
            return memorial.card_id == row->CardId() && memorial.memorial_id == row->MemorialId();
        });
        if (!isOwned && isMet(*row)) memorials.push_back({row->CardId(), row->MemorialId(), 0});
    }
}

void FinishTutorialStep(Call& call, TUTORIAL_FLAG step) {
    List<TUTORIAL_FLAG>& flags = call.Player().tutorial_flag_list;
    if (!Contains(flags, step)) flags.push_back(step);
}

CardDataP& OwnCard(Call& call, u64 cardUniqId) {
    return Required(FindBy(call.State().card_list, &CardDataP::card_uniqid, cardUniqId),
                    RESULT_CODE::ERROR_CARD_NOT_FOUND);
}

// Saved decks count as well as the main one. Empty places hold 0, so an id of 0 would be found in
// any deck with a gap.
bool IsInAnyDeck(const LoadDataP& state, u64 cardUniqId) {
    const auto holds = [cardUniqId](const List<u64>& main, const List<u64>& under) {
        return Contains(main, cardUniqId) || Contains(under, cardUniqId);
    };
    return holds(state.main_deck_data.card_uniqid_list, state.main_deck_data.under_card_uniqid_list) ||
           Any(state.save_deck_data_list, [&](const SaveDeckDataP& deck) {
               return holds(deck.card_uniqid_list, deck.under_card_uniqid_list);
           });
}

u32 MainDeckTotalParam(const LoadDataP& state) {
    const MainDeckDataP& deck = state.main_deck_data;
    return GetTotalParam(
        ToListFromCardUniqIdList(ToWithMst<CardData>(state.card_list),
                                 ToList(Concat(deck.card_uniqid_list, deck.under_card_uniqid_list))));
}

bool IsAway(const LoadDataP& state, u64 cardUniqId) {
    return Any(state.expedition_data, [&](const ExpeditionDataP& trip) {
        // A trip with status `NONE` does not hold its cards, even if its list still names them.
        return trip.status != EXPEDITION_STATUS::NONE && Contains(trip.card_uniqid_list, cardUniqId);
    });
}

// The order of the checks decides which error is reported: not owned, locked, in use, then away.
// The support card counts as being in a deck.
void RequireSpendable(Call& call, u64 cardUniqId) {
    const LoadDataP& state = call.State();
    Require(OwnCard(call, cardUniqId).lock_flag == 0, RESULT_CODE::ERROR_CARD_IS_LOCKED);
    Require(!IsInAnyDeck(state, cardUniqId) && call.Player().support_card_uniqid != cardUniqId,
            RESULT_CODE::ERROR_CARD_IN_DECK);
    Require(!IsAway(state, cardUniqId), RESULT_CODE::ERROR_CARD_EXPEDITION_RUNNING);
}

u32 CharaIdOf(const CardDataP& card) {
    return CardTable::FindOrEmpty(&CardMst::CardId, card.card_id)->CharaId();
}

// Matches on both ids, since the same costume id can be owned for several characters.
CostumeDataP* FindCostume(Call& call, u32 charaId, u32 costumeId) {
    for (CostumeDataP& costume : call.State().costume_list)
        if (costume.chara_id == charaId && costume.costume_id == costumeId) return &costume;
    return nullptr;
}

void GainCostume(Call& call, u32 charaId, u32 costumeId) {
    if (costumeId != 0 && CostumeTable::FindAtCostumeId(costumeId) && !FindCostume(call, charaId, costumeId))
        call.State().costume_list.push_back({costumeId, charaId, 0});
}

void UnlockStory(Call& call, u32 storyId) {
    List<StoryDataP>& stories = call.State().story_list;
    if (storyId != 0 && StoryTable::FindAtStoryId(storyId) &&
        !FindBy(stories, &StoryDataP::story_id, storyId))
        stories.push_back({storyId, 1});
}

void GainReward(Call& call, REWARD_TYPE type, u64 rewardId, u32 amount) {
    const u32 id = static_cast<u32>(rewardId);
    switch (type) {
    case REWARD_TYPE::CURRENCY: return GainCurrency(call, CURRENCY_TYPE(id), amount);
    case REWARD_TYPE::ITEM: return GainItem(call, id, amount);
    // A costume reward names no character, so it goes to the favourite one; the amount has no
    // effect.
    case REWARD_TYPE::COSTUME: return GainCostume(call, call.Player().favorite_chara_id, id);
    case REWARD_TYPE::CARD:
        for (u32 i = 0; i < amount && CardTable::FindAtCardId(id); ++i) GainCard(call, id);
        return;
    case REWARD_TYPE::NONE:
    case REWARD_TYPE::SIZEOF: return;
    }
}

// Nothing in `GainReward` refuses for lack of room, so a caller that must not lose part of a
// reward asks here first. With a limit of 100 and a balance of 90, an amount of 10 fits and 11
// does not.
bool HasRoomFor(Call& call, REWARD_TYPE type, u64 rewardId, u32 amount) {
    const u32 id = static_cast<u32>(rewardId);
    switch (type) {
    case REWARD_TYPE::CURRENCY:
        return LimitOf(CURRENCY_TYPE(id)) == 0 ||
               u64{Balance(call, CURRENCY_TYPE(id))} + amount <= LimitOf(CURRENCY_TYPE(id));
    case REWARD_TYPE::ITEM: {
        const ItemDataP* stack = FindBy(call.State().item_list, &ItemDataP::item_id, id);
        return u64{stack ? stack->amount : 0} + amount <= GetValue(CONST_ID::MAX_STACK);
    }
    case REWARD_TYPE::CARD: return call.State().card_list.size() + amount <= call.Player().max_card;
    case REWARD_TYPE::COSTUME:
    case REWARD_TYPE::NONE:
    case REWARD_TYPE::SIZEOF: return true;
    }
    return true;
}

} // namespace kelm::server
