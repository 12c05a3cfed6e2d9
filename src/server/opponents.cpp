#include "server/opponents.h"

#include "live_rules/unit_info.h"
#include "master/player/const.h"
#include "server/player.h"
#include "server/supporters.h"
#include "userdata/cards/card_data.h"

namespace kelm::server {
namespace {

constexpr int UNIT_SIZE = UnitInfo::NUMBER_OF_POSITION;

// A battle deck carries the cards as their owner holds them: the client grows them for the live.

/// A sample producer's unit, led by the card she lends.
BattleDeckDataP SampleDeck(u32 userId) {
    BattleDeckDataP deck;
    deck.main_card_list = SampleUnit(userId);
    deck.under_card_list.resize(UNIT_SIZE);
    return deck;
}

/// Empty places of the main unit are left out; those of the under unit stay, as empty slots.
BattleDeckDataP StoredDeck(const LoadDataP& state) {
    const auto card = [&](u64 uniqId) {
        return uniqId == 0 ? nullptr : FindBy(state.card_list, &CardDataP::card_uniqid, uniqId);
    };
    BattleDeckDataP deck;
    for (const u64 id : state.main_deck_data.card_uniqid_list)
        if (const CardDataP* owned = card(id)) deck.main_card_list.push_back(*owned);
    for (const u64 id : state.main_deck_data.under_card_uniqid_list) {
        BattleCardDataP& slot = deck.under_card_list.emplace_back();
        if (const CardDataP* owned = card(id)) slot.card_data.push_back(*owned);
    }
    return deck;
}

} // namespace

u16 FreeBattlePointsLeft(const Call& call) {
    const auto max = static_cast<u32>(GetValue(CONST_ID::MAX_FREE_LIVE_BATTLE_POINT));
    const FreeBattleLedger& ledger = call.account.freeBattle;
    const u32 used = IsToday(call, ledger.lastRewardTime) ? ledger.rewardCount : 0;
    return static_cast<u16>(max - std::min(used, max));
}

optional<FreeLiveBattleUserDataP> FindOpponent(Call& call, u64 userId) {
    const optional<SupportUserDataP> supporter = FindSupporter(call, userId);
    if (!supporter) return {};
    BattleDeckDataP deck;
    if (userId < AccountStore::FIRST_USER_ID) {
        deck = SampleDeck(static_cast<u32>(userId));
    } else if (const optional<Account> other = call.store.Load(userId)) {
        deck = StoredDeck(other->state);
    }
    if (deck.main_card_list.empty()) return {};
    const u32 reward = FreeBattlePointsLeft(call) > 0
                           ? static_cast<u32>(GetValue(CONST_ID::FREE_LIVE_BATTLE_FRIEND_POINT))
                           : 0;
    // She is shown with the leader of the unit she plays, not with the card she lends.
    UserSummaryDataP summary = UserSummaryOf(*supporter);
    summary.card_data = Finished(deck.main_card_list[0]);
    return FreeLiveBattleUserDataP{.user_summary_data = std::move(summary),
                                   .friend_flag = supporter->friend_flag,
                                   .friend_point = reward,
                                   .deck_data = std::move(deck)};
}

List<FreeLiveBattleUserDataP> ListOpponents(Call& call) {
    List<FreeLiveBattleUserDataP> opponents;
    for (const SupportUserDataP& supporter : ListSupporters(call))
        if (optional<FreeLiveBattleUserDataP> opponent =
                FindOpponent(call, supporter.player_summary_data->user_id))
            opponents.push_back(std::move(*opponent));
    return opponents;
}

List<MasterSkillDataP> ActiveMasterSkills(const LoadDataP& state) {
    List<MasterSkillDataP> active;
    for (const u64 id : state.main_deck_data.card_uniqid_list) {
        const CardDataP* card = id == 0 ? nullptr : FindBy(state.card_list, &CardDataP::card_uniqid, id);
        if (!card) continue;
        for (const MasterSkillDataP& skill : state.master_skill_list)
            if (skill.chara_id == CharaIdOf(*card)) active.push_back(skill);
    }
    return active;
}

} // namespace kelm::server
