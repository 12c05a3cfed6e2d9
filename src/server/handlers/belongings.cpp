// Cards, the main deck, items and stamina.

#include "core/enums/stamina_recovery_type.h"
#include "core/parse.h"
#include "core/sequence.h"
#include "master/items/item.h"
#include "master/player/const.h"
#include "master/player/player_level.h"
#include "protocol/messages/card.h"
#include "protocol/messages/deck.h"
#include "protocol/messages/item.h"
#include "protocol/messages/player.h"
#include "protocol/messages/shop.h"
#include "server/player.h"
#include "userdata/cards/card_data.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

// The main deck has exactly this many cards, and at most as many under cards.
constexpr size_t DECK_SIZE = 5;

void UpdateCardNew(Call& call, const RecvUpdateCardNew& request) {
    for (const u64 id : request.card_uniqids) OwnCard(call, id).new_flag = 0;
}

void UpdateCardLock(Call& call, const RecvUpdateCardLock& request) {
    // Any value but 0 is stored as 1, so a request with 7 still locks the card with a plain flag.
    OwnCard(call, request.card_uniqid).lock_flag = request.lock_flag != 0;
}

/// The screen refuses the same cards; the server does not take its word for it.
void SellCard(Call& call, const RecvSellCard& request) {
    const List<u64>& ids = request.sell_card_uniqids;
    // A repeated id would be paid for twice below, though its card can be erased only once.
    Require(!ids.empty() && ToList(Distinct(ids)).size() == ids.size(), ERROR_CARD_UNIQID_DUPLICATE);
    u32 price = 0;
    for (const u64 id : ids) {
        RequireSpendable(call, id);
        price += CardData(OwnCard(call, id)).SellPrice();
    }
    // The cards go only after the loop has checked and priced them all, since the price is read
    // from the owned records.
    std::erase_if(call.State().card_list,
                  [&](const CardDataP& card) { return Contains(ids, card.card_uniqid); });
    GainCurrency(call, CURRENCY_TYPE::FREE, price);
}

void PlayerUpdateSupportCard(Call& call, const RecvPlayerUpdateSupportCard& request) {
    call.Player().support_card_uniqid = OwnCard(call, request.card_uniqid).card_uniqid;
}

void SetMainDeckData(Call& call, const RecvSetMainDeckData& request) {
    const MainDeckDataP& deck = request.main_deck_data;
    // 0 stands for an empty place, which the main row may not have.
    Require(deck.card_uniqid_list.size() == DECK_SIZE && !Contains(deck.card_uniqid_list, 0),
            ERROR_CHARA_NUMBER_LESS);
    Require(deck.under_card_uniqid_list.size() <= DECK_SIZE);
    List<u64> ids = ToList(Concat(deck.card_uniqid_list, deck.under_card_uniqid_list));
    // Under cards may leave places empty. Their zeros are dropped first, or OwnCard would look for
    // card 0 and two empty places would count as a duplicate.
    std::erase(ids, 0);
    for (const u64 id : ids) OwnCard(call, id);
    // Both rows are checked as one list, so a card cannot be a main card and an under card at
    // once.
    Require(ToList(Distinct(ids)).size() == ids.size(), ERROR_CARD_UNIQID_DUPLICATE);
    call.State().main_deck_data = deck;
    // The first unit that is set ends that part of the tutorial; offline the game marks it itself.
    FinishTutorialStep(call, TUTORIAL_FLAG::DECK_EDIT_PLAY);
}

void RecoverStaminaBy(Call& call, u32 amount) {
    // The limit is the game's constant, not the maximum of the player's level, so stamina may be
    // recovered beyond a full bar.
    Require(call.Player().stamina < GetValue(CONST_ID::MAX_STAMINA), ERROR_PLAYER_LIMIT_STAMINA);
    GainStamina(call, amount);
}

void ItemUse(Call& call, const RecvItemUse& request) {
    const Ptr<ItemMst> item = ItemTable::FindOrEmpty(&ItemMst::ItemId, SpendItem(call, request.item_uniqid));
    // The effect has two values: the kind of recovery, then the amount.
    Require(item->EffectType() == ITEM_EFFECT_TYPE::STAMINA_RECOVERY && item->EffectValue().size() == 2,
            ERROR_ITEM_USE_UNABLE);
    const u32 amount = Parse<u32>(item->EffectValue()[1]);
    const bool isRate = Parse<STAMINA_RECOVERY_TYPE>(item->EffectValue()[0]) == STAMINA_RECOVERY_TYPE::RATE;
    // A rate is a percentage of the level's maximum, multiplied before the division and rounded
    // down: 33 of a maximum of 50 is 1650 / 100, so 16.
    RecoverStaminaBy(call,
                     isRate ? PlayerLevelTable::GetMaxStamina(call.Player().level) * amount / 100 : amount);
}

void ShopBuyStaminaRecovery(Call& call, const RecvShopBuyStaminaRecovery&) {
    PayGems(call, BILLING_ACTION_ID::STAMINA_RECOVERY);
    RecoverStaminaBy(call, PlayerLevelTable::GetMaxStamina(call.Player().level));
}

/// The client's word is taken for the post.
void PlayerSnsPostStaminaRecovery(Call& call, const RecvPlayerSnsPostStaminaRecovery&) {
    Require(!HasSharedToday(call), ERROR_ALREADY_DO);
    // Remembered for the next request, which is refused if it comes on the same day.
    call.account.lastShareTime = call.now;
    RecoverStaminaBy(call, PlayerLevelTable::GetMaxStamina(call.Player().level));
}

} // namespace

void AddBelongingRoutes(Routes& routes) {
    routes.Add(UpdateCardNew);
    routes.Add(UpdateCardLock);
    routes.Add(SellCard);
    routes.Add(PlayerUpdateSupportCard);
    routes.Add(SetMainDeckData);
    routes.Add(ItemUse);
    routes.Add(ShopBuyStaminaRecovery);
    routes.Add(PlayerSnsPostStaminaRecovery);
}

} // namespace kelm::server
