#include "core/common_const.h"
#include "core/sequence.h"
#include "master/items/item.h"
#include "master/quests/quest.h"
#include "master/story/story.h"
#include "server/player.h"
#include "userdata/offline/offline_player.h"

namespace kelm::server {
namespace {

/// How many of each stamina item, live item and VR ticket a new player gets.
constexpr u32 STARTER_STACK = 3;

/// The builder numbers everyone's cards from 1. Before the tutorial the unit's cards came first, so that the
/// newest of the box, which a card list shows first, are those that the unit does not hold yet.
void RenumberCards(Call& call) {
    std::map<u64, u64> newIds{{0, 0}};
    MainDeckDataP& deck = call.State().main_deck_data;
    const List<u64> unit = ToList(Concat(deck.card_uniqid_list, deck.under_card_uniqid_list));
    for (CardDataP& card : call.State().card_list) {
        card.created = call.now - (!call.startsPastTutorial && Contains(unit, card.card_uniqid) ? 1 : 0);
        u64& newId = newIds[card.card_uniqid];
        card.card_uniqid = newId = call.account.NextUniqId();
    }
    for (List<u64>* ids : {&deck.card_uniqid_list, &deck.under_card_uniqid_list})
        for (u64& id : *ids) id = newIds.at(id);
    for (u64* id : {&call.Player().support_card_uniqid, &call.Player().favorite_card_uniqid})
        *id = newIds.at(*id);
}

} // namespace

void CreatePlayer(Call& call, const string& name) {
    OfflineConfig config = NewAccountConfig();
    if (!call.startsPastTutorial) {
        // The tutorial's course is then the only one that the chapter list shows until its lesson is played.
        config.m_tutorialFlag = TUTORIAL_FLAG::NONE;
        // She owns her unit and one card more, the plainest card of each of their idols: the tutorial's unit
        // step places a card that is not in the unit, also in the developers' automatic run, which chooses no
        // favourite. Her favourite brings her first card; the tutorial shows the unit and one more as her
        // first cards, and every card that the welcome gacha gives is new to her.
        config.m_cardCount = CommonConst::MAX_DECK_MEMBER + 1;
    }
    call.State() = BuildOfflinePlayer(config, PlayerProgress::Beginner);
    RenumberCards(call);

    PlayerDataP& player = call.Player();
    player.user_id = call.State().user_data.native_user_id = call.account.userId;
    player.player_id = GameIdOf(player.user_id);
    player.name = name;
    player.stamina_recovery_time = player.battle_point_recovery_time = call.now;
    if (!call.startsPastTutorial) player.favorite_chara_id = 0;

    for (const Ptr<ItemMst>& item : ItemTable::List())
        if (ContainsAny(item->ItemType(), ITEM_TYPE::STAMINA_RECOVERY, ITEM_TYPE::LIVE, ITEM_TYPE::VR_TICKET))
            GainItem(call, item->ItemId(), STARTER_STACK);
    for (const Ptr<StoryMst>& story : StoryTable::FindAllAtPrologueFlag(1))
        UnlockStory(call, story->StoryId());
    for (const CardDataP& card : call.State().card_list) UnlockMemorials(call, card);
}

} // namespace kelm::server
