/*
 * Makes random but table-based sample data for lists and replies such as friends, rankings,
 * presents, the shop and gacha draws. `Generate` calls a maker for each index, and most made-up
 * players come from `User`, which pairs a random summary with a card from `CreateDummyCardDataP`.
 * The shared state is the offline configuration, which decides the cards' costumes and abilities
 * and the number of presents, so `MngOfflineConfig::Init` should come first. Battle opponents also
 * borrow the player's own main deck from `MngDeckData`, which must be filled by then. Where one
 * draw depends on another, or the order is stated, statements are kept apart to fix the sequence.
 */
#include "userdata/offline/samples.h"

#include "core/enums/currency_type.h"
#include "core/format.h"
#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "master/events/event.h"
#include "master/events/login_bonus.h"
#include "master/items/gacha.h"
#include "master/items/item.h"
#include "master/player/title.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/offline/dummy_data.h"
#include "userdata/offline/mng_offline_config.h"
#include "userdata/server_dates.h"

namespace kelm::Samples {

namespace {

using RandomUtils::BoolValue;
using RandomUtils::Flag;
using RandomUtils::Range;

// Shared by supporters, rankings, battle opponents, gacha history and shop goods, so a change here
// resizes all of them.
constexpr int LIST_LENGTH = 100;

/// `make` for each index from 0.
template <class F>
auto Generate(int count, F make) {
    // The element type follows from what `make` returns. A count of 0 gives an empty list.
    return Select(std::views::iota(0, count), make);
}

template <class Row>
u32 RandomId(const PtrList<Row>& rows) {
    return GetIdIfNotNull(ElementAtRandom(rows));
}

/// Counted round and round; an empty row of an empty table.
template <class Row>
const Row& RowAt(const PtrList<Row>& rows, int index) {
    // The maximum keeps the remainder from dividing by zero when the table is empty. With 3 rows,
    // index 7 gives the row at 1.
    return OrEmpty(ElementAtOrDefault(rows, index % std::max(1, rows.Count())));
}

// `Left` skips the draw and does not merely clear its result, so everything drawn afterwards takes
// different values from the same random sequence.
enum class TotalParam { Drawn, Left };

/// Another player; the draws run in field order, the summary's before the card's. A supporter's summary goes
/// without `total_param`, and draws none.
UserSummaryDataP User(int index, const PtrList<CharaMst>& favourites = CharaTable::MainList(),
                      TotalParam totalParam = TotalParam::Drawn) {
    // Index 0 becomes user 1, "Player 1". The card made below gets the same number as its unique
    // id.
    const u32 number = index + 1;
    PlayerSummaryDataP player{.user_id = number,
                              .player_id = std::to_string(number),
                              .name = fmt::format("Player {}", number),
                              .free_comment = fmt::format("I am Player {}.", number)};
    player.level = Range<u16>(100);
    player.favorite_chara_id = RandomId(favourites);
    player.title_id = OrEmpty(ElementAtRandom(TitleTable::List())).TitleId();
    // This draw has to stay between the title and the card to keep the field order.
    if (totalParam == TotalParam::Drawn) player.total_param = Range(99999u);
    CardDataP card = CreateDummyCardDataP(index);
    // `CreateDummyCardDataP` leaves these three at 0, so they are drawn here, after all the card's
    // own draws. `ap` stays 0.
    for (u32* value : {&card.vocal, &card.dance, &card.style}) *value = Range(99999u);
    return {.player_summary_data = player, .card_data = card};
}

/// The score is drawn first.
template <class Line>
List<Line> Ranking(u32 firstRank, const PtrList<CharaMst>& favourites) {
    return Generate(LIST_LENGTH, [&](int i) {
        // A statement of its own, because inside the braces the score would be drawn only after
        // the whole user. The rank does not depend on it: a first rank of 101 gives 101 to 200 in
        // list order.
        const u64 score = Range(999999u);
        return Line{.rank = firstRank + i, .user_summary_data = User(i, favourites), .point = score};
    });
}

/// A battle deck carries the cards as their owner holds them; a live grows them.
CardDataP AsOwned(const Ptr<CardData>& card) {
    return card->Data();
}

template <class Table>
void AddEvents(List<EventDataP>& events, EVENT_TYPE type) {
    // Works for any table whose rows have an `EventId`. The type is passed in because the row is
    // not asked for it.
    for (const auto& row : Table::List())
        events.push_back(Protocol::CreateDummyEventDataP(row->EventId(), type));
}

PresentDataP Present(u64 id, string_view kind, const RewardDataP& reward) {
    // The flag is drawn here, before the two times, which are independent of each other. The text
    // joins kind and id, as in "Costume 26".
    PresentDataP present{id, reward, fmt::format("{} {}", kind, id), Flag()};
    present.created = static_cast<u32>(DateManager::GetLongTimeAtRandom());
    present.receive_time = static_cast<u32>(DateManager::GetLongTimeAtRandom());
    return present;
}

/// 0 unless the row exists and names a bonus that does.
template <class Row>
u32 BonusIdOf(const Ptr<Row>& reward) {
    // The id is read back from the bonus's own row and not from the reward, so an id that the
    // bonus table lacks comes out like a missing reward. `OrEmpty` at both steps spares the null
    // checks.
    return OrEmpty(LoginBonusTable::FindAtLoginBonusId(OrEmpty(reward).LoginBonusId())).LoginBonusId();
}

} // namespace

// The ten sets are numbered from 1, and their names carry the number with two digits, from "01" to
// "10".
List<CostumeSetDataP> CostumeSets(u32 charaId) {
    const auto any = [](COSTUME_TYPE type) {
        return ElementAtRandom(CostumeTable::IdListAtCostumeType(type));
    };
    // The coin is tossed first, and a costume is drawn only when it falls on the other side. About
    // half the accessories are therefore 0, while the body is always drawn.
    const auto anyOrNone = [&](COSTUME_TYPE type) { return BoolValue() ? 0 : any(type); };
    return Generate(10, [&](int i) {
        return CostumeSetDataP{charaId,
                               static_cast<u8>(i + 1),
                               FormatWith(SYSTEM_TEXT_ID::COSTUME_SAVE_DEFAULT_SET_NAME, ZeroFill(i + 1, 2)),
                               any(COSTUME_TYPE::BODY),
                               anyOrNone(COSTUME_TYPE::HEAD),
                               anyOrNone(COSTUME_TYPE::FACE),
                               anyOrNone(COSTUME_TYPE::BACK)};
    });
}

List<EventDataP> Events() {
    List<EventDataP> events;
    AddEvents<EventQuestTable>(events, EVENT_TYPE::QUEST);
    AddEvents<EventLiveTable>(events, EVENT_TYPE::LIVE);
    AddEvents<EventCoopLiveTable>(events, EVENT_TYPE::COOP_LIVE);
    // One event id can stand in several tables. The first entry is kept, so the order above gives
    // the quest table precedence over the live table, and that over the co-op one.
    return ToList(Distinct(events, &EventDataP::event_id));
}

List<LinkDataP> Links() {
    // Even indices give the first link and odd ones the second, ten of each.
    return Generate(20, [](int i) {
        return i % 2 == 0 ? LinkDataP{"Official site", "https://example.com/"}
                          : LinkDataP{"Fan club", "https://example.org/"};
    });
}

LoadHomeDataP Home() {
    LoadHomeDataP home{.new_friend_list = Friends(10, {FRIEND_STATUS::FRIEND})};
    // The counts are drawn on their own and do not follow from the lengths of any list made here.
    home.present_count = Range(100u);
    home.friend_pending_count = Range(100u);
    home.mission_receivable_count = Range(100u);
    return home;
}

LoginBonusDataP LoginBonus() {
    LoginBonusDataP bonus;
    // An id of 0 fails the condition, so a reward without a valid bonus adds no entry. The two
    // checks below work the same way.
    if (const u32 id = BonusIdOf(LoginCountRewardTable::First()))
        bonus.count_login_bonus_list.push_back({id, 1});
    // Picked by the current day, so this list can be filled on one day and empty on another.
    if (const u32 id = BonusIdOf(LoginDateRewardTable::FindAtLoginDay(DateManager::Today())))
        bonus.date_login_bonus_list.push_back({id, {1, 2, 3}});
    if (const u32 id = BonusIdOf(LoginTimeRewardTable::First()))
        bonus.time_login_bonus_list.push_back({id, 0});
    return bonus;
}

List<PresentDataP> Presents() {
    List<PresentDataP> presents;
    // Costumes take the ids 26 to 50 and the currencies below 1 to 25. Together they are exactly
    // 50 entries, which lets the later loops number on from the list's size. Changing either range
    // without the other would make ids repeat or leave gaps.
    for (u64 id = 26; id <= 50; ++id) {
        const u32 costumeId = RandomId(CostumeTable::List());
        const u32 charaId = RandomId(CharaTable::MainList());
        presents.push_back(Present(id, "Costume", {REWARD_TYPE::COSTUME, costumeId, 1, {}, charaId}));
    }
    for (u32 id = 1; id <= 25; ++id) {
        // Runs through the currencies on the assumption that their values count up from 1. With
        // four of them, id 1 gives 2, id 3 gives 4, and id 4 comes round to 1.
        const u32 currency = id % CurrencyTypeUtils::ListWithoutNone().Count() + 1;
        presents.push_back(
            Present(id, ToText(static_cast<CURRENCY_TYPE>(currency)), {REWARD_TYPE::CURRENCY, currency, 1}));
    }
    const OfflineConfig& config = MngOfflineConfig::Data();
    // The first item gets id 51, as 50 presents are already listed. With the default counts the
    // items end at 75 and the cards at 100.
    for (u32 i = 0; i < config.m_itemPresentCount; ++i)
        presents.push_back(Present(presents.size() + 1, "Item",
                                   {REWARD_TYPE::ITEM, RowAt(ItemTable::List(), i).ItemId(), 1}));
    for (u32 i = 0; i < config.m_cardPresentCount; ++i)
        presents.push_back(
            Present(presents.size() + 1, "Card",
                    {REWARD_TYPE::CARD, RowAt(CardTable::ListWithoutTutorial(), i).CardId(), 1}));
    return presents;
}

List<FriendDataP> Friends(int count, const List<FRIEND_STATUS>& states) {
    return Generate(count, [&](int i) { return FriendDataExt::CreateDummyFriendDataP(i, states); });
}

List<SupportUserDataP> SupportUsers() {
    return Generate(LIST_LENGTH, [](int i) {
        // The user is made first and then taken apart, since a supporter's record holds the
        // summary and the card as separate fields.
        const UserSummaryDataP user = User(i, CharaTable::MainList(), TotalParam::Left);
        return SupportUserDataP{.player_summary_data = user.player_summary_data,
                                .support_card_data = user.card_data,
                                .support_point = static_cast<u16>(10 * Range(6)),
                                .friend_flag = Flag(),
                                .first_flag = Flag()};
    });
}

List<FreeLiveBattleUserDataP> FreeLiveBattleUsers() {
    // Each opponent reads the player's main deck anew, so all of them carry the same cards and
    // differ in user and friend flag.
    return Generate(LIST_LENGTH, FreeLiveBattleUserDataExt::CreateDummyFreeLiveBattleUserDataP);
}

List<RankingDataP> EventRanking(u32 firstRank) {
    // The favourites come from the selectable idols here, but from the main ones in
    // `ProducerRanking`.
    return Ranking<RankingDataP>(firstRank, CharaTable::SelectableList());
}

List<ProducerRankingDataP> ProducerRanking(u32 firstRank) {
    return Ranking<ProducerRankingDataP>(firstRank, CharaTable::MainList());
}

List<ElectionRankingDataP> ElectionRanking() {
    auto lines = Select(CharaTable::MainList(), [](const Ptr<CharaMst>& chara) {
        // The rank is a placeholder until all votes are drawn and sorted.
        return ElectionRankingDataP{0, chara->CharaId(), Range(999999u)};
    });
    SortByDescending(lines, &ElectionRankingDataP::votes);
    u32 rank = 0;
    // Votes of 500, 900 and 700 are ranked 900, 700, 500 as 1, 2, 3. Equal votes still get
    // different ranks, one after the other.
    for (ElectionRankingDataP& line : lines) line.rank = ++rank;
    return lines;
}

RecvGachaGetListInfoR Gachas() {
    const auto offer = [](const Ptr<GachaMst>& gacha) {
        return GachaDataP{.gacha_id = gacha->GachaId(), .daily_once_flag = 1};
    };
    const auto pastDraw = [](int i) {
        // The card is made once and used twice, so that the reward's id and the full card it
        // carries belong together.
        const CardDataP card = CreateDummyCardDataP(i);
        return GachaHistoryDataP{RowAt(GachaTable::List(), i).GachaId(),
                                 RewardDataP{REWARD_TYPE::CARD, card.card_id, 1, {card}}};
    };
    return {.gacha_list = Select(GachaTable::List(), offer),
            .gacha_history_list = Generate(LIST_LENGTH, pastDraw)};
}

// A draw fills only one of the two lists: items for the friend gacha, cards for the others. A
// number of 0 leaves both empty.
RecvGachaResultInfoR GachaDraw(u8 dischargeNum, bool isFriendGacha) {
    RecvGachaResultInfoR result;
    // Used as an exclusive bound, so the random index always falls inside the list and picks the
    // kind directly.
    const int cardCount = CardTable::ListWithoutTutorial().Count();
    for (int i = 0; i < dischargeNum; ++i) {
        if (isFriendGacha)
            result.item_list.push_back({RandomId(ItemTable::List()), 1});
        else
            result.card_list.push_back({CreateDummyCardDataP(Range(cardCount)), Flag()});
    }
    return result;
}

List<ShopGoodsDataP> ShopGoods() {
    return Generate(LIST_LENGTH, [](int i) {
        // Ids count from 1 and names from 0: the first entry has id 1 and is called "Goods 0".
        ShopGoodsDataP goods{.goods_id = i + 1u, .goods_name = fmt::format("Goods {}", i)};
        // Drawn once and kept, because the reward's id, type and amount must all agree on it.
        const bool isCard = BoolValue();
        const u32 rewardId =
            isCard ? RandomId(CardTable::ListWithoutTutorial()) : RandomId(ItemTable::List());
        goods.buy_limit = BoolValue() ? 0 : Range(100u);
        // A card is sold singly. For items the 1 is added to a draw from 0 to 98, so the amount is
        // 1 to 99 and never 0.
        goods.reward_data = {isCard ? REWARD_TYPE::CARD : REWARD_TYPE::ITEM, rewardId,
                             isCard ? 1 : 1 + Range(99u)};
        goods.goods_detail = "About " + goods.goods_name;
        goods.consume_type =
            ElementAtRandom({CONSUME_TYPE::FREE, CONSUME_TYPE::BILLING, CONSUME_TYPE::BATTLE_MEDAL});
        goods.price = Range(10000u);
        return goods;
    });
}

// Offers every costume to every main idol, with ids that run on across the idols. With 2 idols and
// 3 costumes the ids are 1 to 6, and the second idol's first offer is 4.
List<ShopCostumeDataP> ShopCostumes() {
    List<ShopCostumeDataP> offers;
    for (const Ptr<CharaMst>& chara : CharaTable::MainList())
        for (const Ptr<CostumeMst>& costume : CostumeTable::List())
            offers.push_back({offers.Count() + 1u, costume->CostumeName(), chara->CharaId(),
                              costume->CostumeId(),
                              EnumUtils<CONSUME_TYPE>::RandomAt({CONSUME_TYPE::FREE, CONSUME_TYPE::BILLING}),
                              Range(100u)});
    return offers;
}

} // namespace kelm::Samples

namespace kelm {

FriendDataP FriendDataExt::CreateDummyFriendDataP(int index, const List<FRIEND_STATUS>& statusList) {
    // `User` sits in the unnamed namespace inside `Samples`, so this definition has to stay in the
    // same source file. A list with a single status fixes the result, as `Home` does.
    return {.user_summary_data = Samples::User(index), .status = ElementAtRandom(statusList)};
}

FreeLiveBattleUserDataP FreeLiveBattleUserDataExt::CreateDummyFreeLiveBattleUserDataP(int index) {
    const Ptr<MainDeckData> own = MngDeckData::MainDeckData();
    // Empty places are dropped from the front row, so the list can be shorter than the deck.
    BattleDeckDataP deck{Select(own->CardListWithoutNull(), Samples::AsOwned)};
    // The row behind keeps its empty places as blank entries, so that each card stays at its
    // index.
    for (const Ptr<CardData>& card : own->UnderCardList())
        deck.under_card_list.push_back(card ? BattleCardDataP{{Samples::AsOwned(card)}} : BattleCardDataP());
    // The user is drawn before the friend flag, as braces evaluate in order. The deck above uses
    // no random draws.
    return {.user_summary_data = Samples::User(index), .friend_flag = RandomUtils::Flag(), .deck_data = deck};
}

} // namespace kelm
