/*
 * Builds the records under which producers lend a card, from two sources: stored accounts and a
 * fixed table of samples. Both paths end in `Lend`, which fills the common fields and turns the
 * owned card into its finished form. `FindSupporter` picks the path by user id and then sets the
 * friend flag, and `ListSupporters` runs a list of candidate ids through it, dropping those that
 * yield nothing. The samples are not stored: their cards, power and play times are worked out
 * again from the id on each call.
 */
#include "server/supporters.h"

#include "live_rules/unit_info.h"
#include "master/player/const.h"
#include "master/player/title.h"
#include "server/friends.h"
#include "server/player.h"
#include "userdata/cards/card_data.h"

namespace kelm::server {
namespace {

// The row index plus 1 is the user id, so moving a row changes who an id stands for.
struct Sample {
    string_view name;
    string_view comment;
    // Serves both as the producer's level and as the level of her cards, where their own maximum
    // allows it.
    u16 level;
};

/// Their user ids count from 1.
constexpr std::array<Sample, 5> SAMPLES{{{"Aoba", "Just starting out!", 8},
                                         {"Koharu", "Lessons every day.", 14},
                                         {"Shigure", "Dance comes first.", 21},
                                         {"Tsubame", "Aiming for the top!", 27},
                                         {"Yuzuriha", "Borrow my centre any time.", 35}}};

// Takes the card as its owner holds it, since `Finished` is applied here. The friend flag starts
// at 0 because the borrower is not known here; `FindSupporter` sets it.
SupportUserDataP Lend(PlayerSummaryDataP player, const CardDataP& card, u32 lastPlayTime) {
    const auto point = static_cast<u16>(GetValue(CONST_ID::SUPPORT_POINT));
    return {.player_summary_data = std::move(player),
            .support_card_data = Finished(card),
            .support_point = point,
            .friend_flag = 0,
            .first_flag = 1,
            .last_play_time = lastPlayTime};
}

// The unique id holds the user id in its upper 32 bits and the slot, counted from 1, in the lower:
// user 2, slot 0 gives 0x200000001. The experience is looked up after the level is capped, so that
// the two agree.
CardDataP SampleCard(const CardMst& row, u64 userId, int slot, u16 level) {
    CardDataP card = CreateCardDataP(row.CardId());
    card.card_uniqid = userId << 32 | (slot + 1);
    card.level = std::min(level, card.max_level);
    card.exp = CardLevelTable::GetExp(row.GrowthTableId(), card.level);
    return card;
}

/// The card a sample producer lends, as she owns it.
CardDataP SampleLeader(u32 userId) {
    const CardTable::Rows& cards = CardTable::ListWithoutTutorial();
    // Spreads the leaders evenly, the last sample taking the last row. With 100 cards, ids 1 to 5
    // get rows 19, 39, 59, 79 and 99; without the -1, id 5 would index row 100, past the end.
    const Ptr<CardMst> row = cards[(userId * cards.size() - 1) / SAMPLES.size()];
    return SampleCard(*row, userId, 0, SAMPLES.at(userId - 1).level);
}

// Expects an id from 1 to the sample count, as `at` throws for others. Fans and play time follow
// from the row and the id: level 8 gives 9600 fans, and id 3 last played 7200 before `call.now`.
SupportUserDataP SampleSupporter(Call& call, u32 userId) {
    const Sample& sample = SAMPLES.at(userId - 1);
    const CardDataP card = SampleLeader(userId);
    // Her power is that of the unit she plays.
    u32 power = 0;
    for (const CardDataP& each : SampleUnit(userId)) power += CardData(each).TotalParam();

    return Lend({.user_id = userId,
                 .player_id = GameIdOf(userId),
                 .name = string(sample.name),
                 .level = sample.level,
                 .title_id = OrEmpty(TitleTable::First()).TitleId(),
                 .favorite_chara_id = CardData(card).CharaId(),
                 .free_comment = string(sample.comment),
                 .total_fan = sample.level * 1200u,
                 .total_param = power},
                card, call.now - userId * 2400);
}

} // namespace

// The leader comes first, and the others follow at equal steps through the same table, wrapping at
// its end. With 100 rows and, say, 5 positions, a leader at row 99 is joined by rows 19, 39, 59
// and 79.
List<CardDataP> SampleUnit(u32 userId) {
    const CardDataP leader = SampleLeader(userId);
    const u16 level = SAMPLES.at(userId - 1).level;
    const CardTable::Rows& rows = CardTable::ListWithoutTutorial();
    const int first =
        FindIndex(rows, [&](const Ptr<CardMst>& row) { return row->CardId() == leader.card_id; });
    List<CardDataP> unit = {leader};
    for (int slot = 1; slot < UnitInfo::NUMBER_OF_POSITION; ++slot)
        unit.push_back(
            SampleCard(*rows[(first + slot * rows.Count() / UnitInfo::NUMBER_OF_POSITION) % rows.Count()],
                       userId, slot, level));
    return unit;
}

// Works on its own copy, so the owner's card keeps its additions. Pass an owned card, not a
// finished one, or the growth would be counted twice.
CardDataP Finished(CardDataP card) {
    const CardData grown(card);
    card.vocal = grown.Vocal();
    card.dance = grown.Dance();
    card.style = grown.Style();
    return card;
}

// Sample ids are tested first and never reach the store. The caller's own id falls through both
// branches and leaves the result empty, as does an account for which `SupporterOf` finds no card.
optional<SupportUserDataP> FindSupporter(Call& call, u64 userId) {
    optional<SupportUserDataP> supporter;
    if (IsSampleProducer(userId)) {
        supporter = SampleSupporter(call, static_cast<u32>(userId));
    } else if (userId != call.account.userId) {
        if (const optional<Account> other = call.store.Load(userId)) supporter = SupporterOf(*other);
    }
    // After a course with a friend's card, the game offers no friend request.
    if (supporter) supporter->friend_flag = IsFriendOf(call.account, userId);
    return supporter;
}

bool IsSampleProducer(u64 userId) {
    return userId >= 1 && userId <= SAMPLES.size();
}

u64 SampleProducerCount() {
    return SAMPLES.size();
}

// The support card is looked up by unique id in the account's card list, so an id that matches no
// card there also yields nothing.
optional<SupportUserDataP> SupporterOf(const Account& account) {
    const PlayerDataP& player = account.state.player_data;
    const CardDataP* card =
        FindBy(account.state.card_list, &CardDataP::card_uniqid, player.support_card_uniqid);
    if (!card) return {};
    // The player's record keeps the power that her unit had when she began; cards and units change since.
    PlayerSummaryDataP summary = PlayerSummaryOf(player);
    summary.total_param = MainDeckTotalParam(account.state);
    return Lend(std::move(summary), *card, account.lastPlayTime);
}

// Both the summary and the card are dereferenced unchecked, so the producer must have them set, as
// those from `Lend` do.
UserSummaryDataP UserSummaryOf(const SupportUserDataP& producer) {
    return {.player_summary_data = *producer.player_summary_data,
            .card_data = *producer.support_card_data,
            .last_play_time = producer.last_play_time};
}

// The samples come after the recent players and on top of the requested count, so a new server
// still has cards to lend. The caller may be among the recent ids; `FindSupporter` drops her.
List<SupportUserDataP> ListSupporters(Call& call) {
    List<u64> userIds = call.store.RecentPlayers(static_cast<int>(GetValue(CONST_ID::MAX_SUPPORT_COUNT)));
    for (u64 id = 1; id <= SampleProducerCount(); ++id) userIds.push_back(id);
    List<SupportUserDataP> supporters;
    for (const u64 id : userIds)
        if (optional<SupportUserDataP> supporter = FindSupporter(call, id)) supporters.push_back(*supporter);
    return supporters;
}

} // namespace kelm::server
