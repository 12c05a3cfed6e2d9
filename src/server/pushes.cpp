/*
 * Compares a snapshot of the player's state with the account as it now stands and sends a push for
 * what differs. PushChanges runs through the parts of the state in a fixed order; lists are
 * matched record by record through their keys, single values are compared whole. Equality comes
 * from the type descriptions, so a field added to a record is compared with no code written for
 * it. The snapshot has to be taken before the request changes the account, or no difference is
 * left to find.
 */
#include "server/pushes.h"

#include "core/sequence.h"
#include "protocol/messages/album.h"
#include "protocol/messages/card.h"
#include "protocol/messages/costume.h"
#include "protocol/messages/deck.h"
#include "protocol/messages/item.h"
#include "protocol/messages/player.h"
#include "protocol/messages/quest.h"
#include "protocol/messages/title.h"

namespace kelm::server {
namespace {

// Walks both values by their type description: records field by field, lists and optionals element
// by element, down to strings and integers. Both pointers must point to values of the described
// type, as nothing here can check them.
bool AreEqual(const TypeInfo& type, const void* a, const void* b) {
    switch (type.kind) {
    case TypeKind::String: return *static_cast<const string*>(a) == *static_cast<const string*>(b);
    case TypeKind::Record:
        return std::ranges::all_of(type.fields(), [&](const FieldInfo& field) {
            return AreEqual(*field.type, field.In(a), field.In(b));
        });
    case TypeKind::List:
    case TypeKind::Optional:
        // Comparing the counts first keeps the loop within both lists, and tells an empty optional
        // from a filled one.
        if (type.count(a) != type.count(b)) return false;
        for (size_t i = 0; i < type.count(a); ++i)
            if (!AreEqual(type.element(), type.At(a, i), type.At(b, i))) return false;
        return true;
    default: return type.GetInteger(a) == type.GetInteger(b);
    }
}

// The typed way in: it takes the description from T, so both sides are sure to have the type that
// the walk expects.
template <class T>
bool AreEqual(const T& a, const T& b) {
    return AreEqual(TypeOf<T>(), &a, &b);
}

template <class Push, class T>
void PushValue(Call& call, const T& before, const T& after) {
    if (!AreEqual(before, after)) call.Send(Push{after});
}

/// How two lists differ. Records are the same one where all their `keys` agree.
template <class T>
struct Changes {
    // Looks up each new record in the old list, so the cost grows with the product of the two
    // lengths. From old {1: a, 2: b} and new {1: a, 2: c, 3: d}, record 2 is updated and record 3
    // is inserted. Records that vanished are not noted; a list that can shrink needs its own
    // check, as items and titles have.
    template <class... Key>
    Changes(const List<T>& before, const List<T>& after, Key T::*... keys) {
        for (const T& record : after) {
            // With several keys all must agree: costume 7 of idol 1 and costume 7 of idol 2 are
            // two records.
            const auto old = std::ranges::find_if(
                before, [&](const T& other) { return ((other.*keys == record.*keys) && ...); });
            if (old == before.end())
                inserted.push_back(record);
            else if (!AreEqual(*old, record))
                updated.push_back(record);
        }
    }

    List<T> inserted;
    List<T> updated;
};

// Sends at most one push of each kind, holding all the records concerned. Without an Update type,
// a record that changed in place is passed over in silence.
template <class Insert, class Update = void, class T, class... Key>
void PushList(Call& call, const LoadDataP& before, List<T> LoadDataP::*list, Key T::*... keys) {
    const Changes<T> changes(before.*list, call.State().*list, keys...);
    if (!changes.inserted.empty()) call.Send(Insert{changes.inserted});
    if constexpr (!std::is_void_v<Update>)
        if (!changes.updated.empty()) call.Send(Update{changes.updated});
}

/// The fields of the player that have pushes of their own, below.
template <class F>
void ForEachPushedField(F f) {
    // A field listed here no longer causes the whole record to be sent, so PushPlayer must have a
    // push for it; otherwise its changes would not reach the client.
    f(&PlayerDataP::level);
    f(&PlayerDataP::exp);
    f(&PlayerDataP::star_data);
    f(&PlayerDataP::total_fan);
    f(&PlayerDataP::tutorial_flag_list);
    f(&PlayerDataP::max_card);
    f(&PlayerDataP::multi_coop_data);
    f(&PlayerDataP::multi_battle_data);
    f(&PlayerDataP::battle_point);
    f(&PlayerDataP::battle_point_recovery_time);
    f(&PlayerDataP::stamina);
    f(&PlayerDataP::stamina_recovery_time);
}

/// Whether a field that has no push of its own changed: then the whole record goes, so that a new field of
/// the player reaches the client with no push written for it.
bool OtherFieldChanged(const PlayerDataP& before, const PlayerDataP& after) {
    PlayerDataP rest = before;
    // Levels the listed fields in the copy, so that only the others can still differ. If just the
    // level went from 4 to 5, the copy equals the new record and the level's own push is enough.
    ForEachPushedField([&](auto field) { rest.*field = after.*field; });
    return !AreEqual(rest, after);
}

void PushPlayer(Call& call, const PlayerDataP& before) {
    const PlayerDataP& after = call.Player();
    if (OtherFieldChanged(before, after)) call.Send(RecvPlayerUpdateR{after});
    PushValue<RecvPlayerUpdateLevelR>(call, before.level, after.level);
    PushValue<RecvPlayerUpdateExpR>(call, before.exp, after.exp);
    PushValue<RecvPlayerUpdateStarR>(call, before.star_data, after.star_data);
    PushValue<RecvPlayerUpdateTotalFanR>(call, before.total_fan, after.total_fan);
    PushValue<RecvPlayerUpdateTutorialFlagR>(call, before.tutorial_flag_list, after.tutorial_flag_list);
    PushValue<RecvPlayerUpdateMaxCardR>(call, before.max_card, after.max_card);
    PushValue<RecvPlayerUpdateMultiCoopInfoR>(call, before.multi_coop_data, after.multi_coop_data);
    PushValue<RecvPlayerUpdateMultiBattleInfoR>(call, before.multi_battle_data, after.multi_battle_data);
    // The recovery time travels with the points it belongs to, right after them; stamina below
    // works the same way.
    if (before.battle_point != after.battle_point) {
        call.Send(RecvPlayerUpdateBattlePointR{after.battle_point});
        call.Send(RecvPlayerUpdateBattlePointRecoveryTimeR{after.battle_point_recovery_time});
    }
    if (before.stamina != after.stamina) {
        call.Send(RecvPlayerUpdateStaminaR{after.stamina});
        call.Send(RecvPlayerUpdateStaminaRecoveryTimeR{after.stamina_recovery_time});
    }
}

void PushBalances(Call& call, const LoadDataP& before) {
    const Changes changes(before.currency_list, call.State().currency_list, &CurrencyDataP::currency_type);
    // New and changed balances are told alike, one push for each currency, because the push
    // carries the type and the resulting amount and not the difference.
    for (const List<CurrencyDataP>& balances : {changes.inserted, changes.updated})
        for (const CurrencyDataP& balance : balances)
            call.Send(RecvCurrencyUpdateAmountR{balance.currency_type, balance.amount});
    PushValue<RecvBillingUpdatePointDetailsR>(call, before.point_details_data,
                                              call.State().point_details_data);
}

void PushItems(Call& call, const List<ItemDataP>& before) {
    const Changes changes(before, call.State().item_list, &ItemDataP::item_uniqid);
    RecvItemUpdateAmountR amounts;
    // A stack that is already known to the client needs only its unique id and new amount; new
    // stacks go out as whole records.
    for (const ItemDataP& item : changes.updated)
        amounts.item_list.push_back({.item_uniqid = item.item_uniqid, .amount = item.amount});
    RecvItemRemoveR removed;
    // Changes does not report what is gone, so the old list is searched for stacks that the
    // account no longer holds.
    for (const ItemDataP& item : before)
        if (!FindBy(call.State().item_list, &ItemDataP::item_uniqid, item.item_uniqid))
            removed.item_uniqid_list.push_back(item.item_uniqid);

    // Removals go first, so a client that applies the pushes in order drops used-up stacks before
    // it adds new ones.
    if (!removed.item_uniqid_list.empty()) call.Send(removed);
    if (!changes.inserted.empty()) call.Send(RecvItemInsertR{changes.inserted});
    if (!amounts.item_list.empty()) call.Send(amounts);
}

/// Titles are bare ids.
void PushTitles(Call& call, const List<u32>& before) {
    const List<u32>& after = call.State().title_list;
    RecvTitleInsertR inserted;
    RecvTitleRemoveR removed;
    // With bare ids there is nothing to update, so two passes are enough: ids only in the new list
    // were gained, ids only in the old one were lost.
    for (const u32 id : after)
        if (!Contains(before, id)) inserted.title_list.push_back(id);
    for (const u32 id : before)
        if (!Contains(after, id)) removed.title_list.push_back(id);
    if (!removed.title_list.empty()) call.Send(removed);
    if (!inserted.title_list.empty()) call.Send(inserted);
}

} // namespace

void PushChanges(Call& call, const LoadDataP& before) {
    using State = LoadDataP;
    PushPlayer(call, before.player_data);
    PushBalances(call, before);
    PushItems(call, before.item_list);

    // What a card refers to comes before the card.
    PushList<RecvCharaInsertR, RecvCharaUpdateR>(call, before, &State::chara_list, &CharaDataP::chara_id);
    PushList<RecvCostumeInsertR, RecvCostumeUpdateR>(call, before, &State::costume_list,
                                                     &CostumeDataP::chara_id, &CostumeDataP::costume_id);
    PushList<RecvAbilityInsertR, RecvAbilityUpdateR>(call, before, &State::ability_list,
                                                     &AbilityDataP::chara_id, &AbilityDataP::ability_id);
    PushList<RecvMasterSkillInsertR, RecvMasterSkillUpdateR>(call, before, &State::master_skill_list,
                                                             &MasterSkillDataP::chara_id,
                                                             &MasterSkillDataP::master_skill_id);
    PushList<RecvCardInsertR, RecvCardUpdateR>(call, before, &State::card_list, &CardDataP::card_uniqid);
    // Follows the cards, because the deck names them by unique id and may hold one gained in this
    // very request.
    PushValue<RecvMainDeckUpdateR>(call, before.main_deck_data, call.State().main_deck_data);

    PushList<RecvAlbumCardInsertR, RecvAlbumCardUpdateR>(call, before, &State::card_album_list,
                                                         &CardAlbumDataP::card_id);
    // From here on only new records are sent: an entry already known that changes in one of these
    // lists brings no push.
    PushList<RecvAlbumCardMemorialInsertR>(call, before, &State::card_memorial_list,
                                           &CardMemorialDataP::card_id, &CardMemorialDataP::memorial_id);
    PushList<RecvAlbumStoryInsertR>(call, before, &State::story_list, &StoryDataP::story_id);
    PushList<RecvAlbumTopicInsertR>(call, before, &State::topic_list, &TopicDataP::topic_id);
    PushList<RecvQuestOccurR>(call, before, &State::quest_list, &QuestDataP::quest_id);
    PushTitles(call, before.title_list);
}

} // namespace kelm::server
