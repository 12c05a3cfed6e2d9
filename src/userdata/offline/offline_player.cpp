/*
 * Builds the complete login payload of a made-up player from the tables and a configuration, and
 * delivers it through the handler for a received load reply. `BuildOfflinePlayer` fills one
 * `LoadDataP` in stages: profile and currencies, cards, the deck made from them, then the idols,
 * outfits and album entries the cards imply. The order matters, because the unlocking helpers walk
 * the idols and album entries that the cards brought, and the tutorial's course is added last,
 * when the quest and story lists can be checked for duplicates. `LogInOfflinePlayer` sets the
 * clock and the shared configuration before it builds and delivers the payload.
 */
#include "userdata/offline/offline_player.h"

#include "core/game_id.h"
#include "core/random_utils.h"
#include "core/sequence.h"
#include "core/settings/mng_server_info.h"
#include "master/cards/card_memorial.h"
#include "master/items/item.h"
#include "master/live/music.h"
#include "master/player/const.h"
#include "master/player/player_level.h"
#include "master/player/title.h"
#include "master/player/topic.h"
#include "master/quests/quest.h"
#include "master/story/story.h"
#include "platform/device/wall_clock.h"
#include "protocol/messages/load.h"
#include "userdata/cards/card_list.h"
#include "userdata/decks/deck_edit.h"
#include "userdata/managers/mng_campus_event_data.h"
#include "userdata/managers/mng_native_tag_name.h"

namespace kelm {

namespace {

// An upper limit, not a fixed level: a level table that ends at 20 makes a veteran of level 20.
constexpr u32 VETERAN_LEVEL = 30;
constexpr u32 VETERAN_STACK = 20;
/// How many cards a new account's box begins with: three of every idol's and a few more, so that the rarest
/// are among them.
constexpr u32 NEW_ACCOUNT_CARDS = 64;

/// The cards that players can own, dealt one to each idol in turn and the centre idol first, so that even
/// five of them make a main deck.
PtrList<CardMst> DealingOrder(u32 centerCharaId) {
    // A card needs both a rival flag other than 1 and an idol among the selectable ones; the
    // result can be empty, which `BuildOfflinePlayer` checks.
    auto cards = FindAll(CardTable::ListWithoutTutorial(), [](const Ptr<CardMst>& card) {
        return card->RivalFlag() != 1 && FindAtId(CharaTable::SelectableList(), card->CharaId());
    });
    // Sorting by rarity first means that each idol's plainest card is counted first below and so
    // dealt in the first round.
    SortBy(cards, &CardMst::Rarity);
    std::map<u32, int> dealt;
    // The key is the round in which a card is dealt, then whether its idol is not the centre one,
    // as false sorts before true. With B in the centre, A1 A2 B1 C1 get the rounds 0 1 0 0 and
    // come out as B1 A1 C1 A2. The key function counts as it goes, so it must run exactly once for
    // each card and in rarity order.
    return SortedByKey(cards, [&](const CardMst& card) {
        return std::pair(dealt[card.CharaId()]++, card.CharaId() != centerCharaId);
    });
}

// Nothing is drawn at random here and no configuration is read, so a beginner's card is the same
// each time and keeps the outfit it came with.
CardDataP NewCard(const CardMst& mst, int index) {
    CardDataP card = CreateCardDataP(mst.CardId());
    card.card_uniqid = index + 1;
    // A card without a row in the initial table gets the position that an empty row yields.
    card.main_position =
        static_cast<u8>(GetMainPositionType(OrEmpty(InitialTable::FindAtCardId(mst.CardId()))));
    return card;
}

/// The strongest deck that has the centre idol's best card in the centre.
MainDeckDataP BuildDeck(PtrList<CardData> cards, u32 centerCharaId) {
    // Null when the player has no card of the centre idol. `cards` is taken by value because the
    // list is cut down below.
    const auto center =
        ElementAtOrDefault(OrderByAtParamType(FindAllAtCharaId(cards, centerCharaId), PARAM_TYPE::NONE), 0);
    if (!center) return RecommendEdit(cards, RecommendEditData(POSITION_PATTERN_TYPE::NONE));
    // All her cards go, not just the chosen one, so that the recommendation cannot put her in the
    // deck a second time.
    RemoveWhere(cards, [=](const Ptr<CardData>& card) { return card->CharaId() == centerCharaId; });
    MainDeckDataP deck = RecommendEdit(cards, RecommendEditData(POSITION_PATTERN_TYPE::NONE));
    // The front row briefly has six places, and the sixth is taken out again. A recommended 11 12
    // 13 14 15 with centre 7 becomes 7 11 12 13 14, and 15 is displaced.
    InsertAt(deck.card_uniqid_list, 0, center->UniqId());
    const u64 displaced = TakeAt(deck.card_uniqid_list, 5);
    // 0 is an empty place: with only four other cards in front nothing is pushed out, and the row
    // behind stays as it was.
    if (displaced != 0) {
        // The displaced card leads the row behind, and the last entry there drops off to keep the
        // row's length. Inserting first also means there is always an entry to remove.
        InsertAt(deck.under_card_uniqid_list, 0, displaced);
        deck.under_card_uniqid_list.pop_back();
    }
    return deck;
}

/// The idols, outfits and album entries that come with owning the cards.
void AddWhatCardsBring(LoadDataP& data, const PtrList<CardData>& cards) {
    // The set drops the pairs that several cards share, so each idol owns a costume once, and it
    // sorts the entries by idol.
    std::set<std::pair<u32, u32>> costumes;
    for (const Ptr<CardData>& card : cards)
        for (COSTUME_TYPE type : EnumValues<COSTUME_TYPE>())
            if (const u32 id = card->GetCostumeId(type)) costumes.insert({card->CharaId(), id});
    // The pair holds the idol first, while the record takes the costume first.
    for (const auto& [charaId, costumeId] : costumes) data.costume_list.push_back({costumeId, charaId});
    // One entry for each idol, dressed as the first of her cards in the box.
    for (const Ptr<CardData>& card : OrderBy(Distinct(cards, &CardData::CharaId), &CardData::CharaId))
        data.chara_list.push_back({card->CharaId(), 0, card->CostumeBodyId(), card->CostumeHeadId(),
                                   card->CostumeFaceId(), card->CostumeBackId()});
    // A box larger than the number of kinds holds some kinds more than once, but the album lists
    // each once.
    for (u32 cardId : Distinct(SelectId(cards))) data.card_album_list.push_back({cardId});
}

/// From 1 to the ability's highest level, both included.
u16 RandomLevel(const AbilityMst& ability) {
    // The limit keeps the cast back to `u16` from wrapping: a highest level of 70000 counts as
    // 65535. The addition below is done in `int`, so 65536 still fits as the exclusive bound.
    const int highest = static_cast<int>(std::min<u32>(ability.MaxLevel(), UINT16_MAX));
    return static_cast<u16>(RandomUtils::Range(1, highest + 1));
}

void UnlockFirstSteps(LoadDataP& data) {
    if (const auto quest = QuestTable::FindAtQuestType(QUEST_TYPE::NORMAL))
        data.quest_list.push_back({quest->QuestId(), 1});
    // The title comes from the profile, which must be filled in by now. It is the only one the
    // beginner owns.
    data.title_list = {data.player_data.title_id};
}

// Expects the idols and album entries from `AddWhatCardsBring`; without them no costumes, skills
// or memorials would be added.
void UnlockEverything(LoadDataP& data) {
    // Every idol gets every costume below, so the outfits that came with the cards would otherwise
    // be listed twice.
    data.costume_list.clear();
    for (CharaDataP& chara : data.chara_list) {
        chara.sum_fan_number = RandomUtils::Range(1000, 50000);
        // The player's total is summed from the idols' numbers, so the two always agree.
        data.player_data.total_fan += chara.sum_fan_number;
        // The list grows as idols times costumes: 10 idols and 40 costumes make 400 entries.
        for (const auto& row : CostumeTable::List())
            data.costume_list.push_back(
                {row->CostumeId(), chara.chara_id, RandomUtils::Range(row->CostumeExpMax())});
        if (const auto row = ElementAtRandom(MasterSkillTable::List()))
            data.master_skill_list.push_back({row->MasterSkillId(), chara.chara_id, 1});
    }
    // Memorials are limited to the cards in the album, not to all in the table.
    for (const CardAlbumDataP& entry : data.card_album_list)
        for (const auto& row : CardMemorialTable::FindAllAtCardId(entry.card_id))
            data.card_memorial_list.push_back({row->CardId(), row->MemorialId(), 1});
    // The size is read before the entry is added, so the stacks count 1, 2, 3 and so on.
    for (const auto& row : ItemTable::List())
        data.item_list.push_back({data.item_list.size() + 1, row->ItemId(), VETERAN_STACK});
    // The tutorial's quest is left to `AddTutorialCourse`, which sets its flags by how far the
    // tutorial has come.
    for (const auto& row : QuestTable::List())
        if (row->QuestType() != QUEST_TYPE::TUTORIAL) data.quest_list.push_back({row->QuestId()});
    for (const auto& row : StoryTable::List()) data.story_list.push_back({row->StoryId()});
    for (const auto& row : TopicTable::List()) data.topic_list.push_back({row->TopicId()});
    data.title_list = Select(TitleTable::List(), &TitleMst::TitleId);
}

// Sets only what follows from the configuration and the level. The support card, favourite card
// and deck strength need the deck and are set by `BuildOfflinePlayer`; the fan total is added by
// `UnlockEverything`.
PlayerDataP BuildProfile(const OfflineConfig& config, u32 level) {
    return {
        .user_id = 1,
        .player_id = GameIdOf(1),
        .name = "Producer",
        .level = static_cast<u16>(level),
        .exp = PlayerLevelTable::GetExp(level),
        .stamina = static_cast<u16>(PlayerLevelTable::GetMaxStamina(level)),
        .battle_point = static_cast<u16>(GetValue(CONST_ID::MAX_BATTLE_POINT)),
        .star_data = config.m_starData,
        .multi_battle_data = {.rank = 1},
        .title_id = 1,
        .favorite_chara_id = config.m_favoriteCharaId,
        .free_comment = "Nice to meet you!",
        .max_card = config.m_maxCard,
        .tutorial_flag_list = FindAll(TutorialFlagUtils::ListWithoutNone(),
                                      [&](TUTORIAL_FLAG flag) { return flag <= config.m_tutorialFlag; }),
        // The first bonus, as for a player who has spent gems before.
        .billing_buff_id = 1,
    };
}

} // namespace

OfflineConfig NewAccountConfig() {
    // The list must not be empty, since its first idol is taken without a check.
    const CharaTable::Rows& idols = CharaTable::SelectableList();
    // The costume ids stay 0. `Resolved` then draws a body, but `NewCard` does not use it, so it
    // never shows on a beginner's cards.
    OfflineConfig config;
    config.m_favoriteCharaId = config.m_centerCharaId = idols.front()->CharaId();
    config.m_cardCount = NEW_ACCOUNT_CARDS;
    // The trainings of the three parameters, for every idol that she meets.
    config.m_abilityCount = 3;
    config.m_maxCard = GetValue(CONST_ID::INIT_MAX_CARD);
    config.m_starData = {GetValue(CONST_ID::INIT_VOCAL_STAR), GetValue(CONST_ID::INIT_DANCE_STAR),
                         GetValue(CONST_ID::INIT_STYLE_STAR)};
    config.m_freeCurrencyAmount = GetValue(CONST_ID::INIT_FREE);
    config.m_billingCurrencyAmount = GetValue(CONST_ID::INIT_BILLING);
    config.m_friendCurrencyAmount = config.m_battleMedalCurrencyAmount = 0;
    // With the highest flag, `BuildProfile` finds every flag at or below it and marks the whole
    // tutorial as finished.
    config.m_tutorialFlag = MaxOf(TutorialFlagUtils::List());
    return config;
}

LoadDataP BuildOfflinePlayer(const OfflineConfig& unresolved, PlayerProgress progress) {
    // An unresolved configuration is accepted too. From here on only the resolved copy is used, so
    // that the profile, the deck's centre and the cards' costumes rest on the same choices.
    const OfflineConfig config = unresolved.Resolved();
    const bool isVeteran = progress == PlayerProgress::Veteran;
    LoadDataP data{.user_data = {1},
                   .player_data = BuildProfile(
                       config, isVeteran ? std::min(VETERAN_LEVEL, PlayerLevelTable::MaxLevel()) : 1)};
    data.currency_list = {{CURRENCY_TYPE::FREE, config.m_freeCurrencyAmount},
                          {CURRENCY_TYPE::FRIEND, config.m_friendCurrencyAmount},
                          {CURRENCY_TYPE::BILLING, config.m_billingCurrencyAmount},
                          {CURRENCY_TYPE::BATTLE_MEDAL, config.m_battleMedalCurrencyAmount}};
    // Both repeat the amount in the billing entry above, so a change to that one has to be made
    // here as well.
    data.point_details_data = {.has_coins = config.m_billingCurrencyAmount,
                               .has_free_coins = config.m_billingCurrencyAmount};

    const PtrList<CardMst> kinds = DealingOrder(config.m_centerCharaId);
    // Checked before the loop, where the remainder by `kinds.Count()` would divide by zero.
    if (kinds.empty()) Throw(ErrorKind::KeyNotFound, "the card table has no card that a player can own");
    // When the cards outnumber the kinds the dealing starts over: with 50 kinds, card 51 is of the
    // first kind again.
    for (int i = 0; i < static_cast<int>(config.m_cardCount); ++i)
        data.card_list.push_back(isVeteran ? CreateDummyCardDataP(kinds, i, config)
                                           : NewCard(*kinds[i % kinds.Count()], i));
    const auto cards = ToWithMst<CardData>(data.card_list);
    // A beginner's unit is made of the first card dealt to each idol; the rarer ones are hers to put in.
    const size_t dealt =
        isVeteran ? cards.size() : std::min(cards.size(), ToList(Distinct(kinds, &CardMst::CharaId)).size());
    // The first round of `DealingOrder` has one card of each idol, so cutting the list there
    // leaves the plainest of each. With 18 idols and a box of 64, a beginner's deck is chosen from
    // the first 18 cards and a veteran's from all 64.
    data.main_deck_data =
        BuildDeck(PtrList<CardData>(cards.begin(), cards.begin() + dealt), config.m_centerCharaId);
    // A new player's tutorial has her fill the empty place behind the centre from the rest of her box.
    if (!isVeteran && config.m_tutorialFlag == TUTORIAL_FLAG::NONE &&
        !data.main_deck_data.under_card_uniqid_list.empty())
        data.main_deck_data.under_card_uniqid_list.front() = 0;
    // Taken after the place behind the centre may have been emptied, so that the total below
    // leaves that card out. The front row comes first.
    const List<u64> inDeck =
        ToList(Concat(data.main_deck_data.card_uniqid_list, data.main_deck_data.under_card_uniqid_list));
    // The first place is the centre, so the centre card also serves as support and favourite card.
    data.player_data.support_card_uniqid = data.player_data.favorite_card_uniqid = inDeck[0];
    data.player_data.total_param = GetTotalParam(ToListFromCardUniqIdList(cards, inDeck));

    AddWhatCardsBring(data, cards);
    // Every idol learns the same top rows, but each at a level drawn for herself: 3 abilities and
    // 18 idols make 54 entries.
    for (const CharaDataP& chara : data.chara_list)
        for (const auto& row : AbilityTable::List() | std::views::take(config.m_abilityCount))
            data.ability_list.push_back({row->AbilityId(), chara.chara_id, RandomLevel(*row)});
    for (const auto& row : MusicTable::FindAllAtNonPlayableFlag(0))
        data.music_list.push_back({row->MusicId()});
    for (const auto& row : StageTable::List()) data.stage_list.push_back({row->StageId()});
    if (isVeteran)
        UnlockEverything(data);
    else
        UnlockFirstSteps(data);
    // Runs after the unlocking so that it sees the quests and stories already listed.
    AddTutorialCourse(data);
    return data;
}

void AddTutorialCourse(LoadDataP& data) {
    const auto quest = QuestTable::FindAtQuestType(QUEST_TYPE::TUTORIAL);
    // An already listed course is left as it is, so a second call changes nothing.
    if (!quest ||
        std::ranges::find(data.quest_list, quest->QuestId(), &QuestDataP::quest_id) != data.quest_list.end())
        return;
    // One value of 0 or 1 drives both flags below: a lesson still to be played gives new 1 and
    // clear 0, a played one the reverse.
    const u8 isPlayed = Contains(data.player_data.tutorial_flag_list, TUTORIAL_FLAG::LESSON_PLAY);
    data.quest_list.push_back({.quest_id = quest->QuestId(), .new_flag = !isPlayed, .clear_flag = isPlayed});
    // A course that has not been played brings no stories into the album.
    if (!isPlayed) return;
    // Its stories are the album's, as the first clear of a course leaves them.
    for (const u32 id : Concat(List<u32>{quest->LessonBeforeStoryId()}, quest->StoryIdList(),
                               quest->LiveBeforeStoryIdList(), quest->LiveAfterStoryIdList()))
        if (id != 0 && StoryTable::FindAtStoryId(id) &&
            std::ranges::find(data.story_list, id, &StoryDataP::story_id) == data.story_list.end())
            data.story_list.push_back({id, 1});
}

void LogInOfflinePlayer(const OfflineConfig& config) {
    // The device's own wall time, read as the game's: offline, the player's day is the device's.
    MngServerInfo::SetServerTime(DateTime::FromUnixTime(WallClock::UnixTime()).ToString());
    // Must precede the next line, which reads `Data()`: before this it holds no idols or costumes.
    // The random choices are made here and survive the second resolving in `BuildOfflinePlayer`.
    MngOfflineConfig::Init(config);
    const auto data = New<LoadDataP>(BuildOfflinePlayer(MngOfflineConfig::Data()));
    // No link service stands behind a made-up login: it carries the tag name the device keeps, so that the
    // login's save of it keeps it too.
    data->native_tag_name = SaveDataManager::Load(MngNativeTagName::SAVE_DATA_TYPE);
    // The payload has to be complete at this point, the tag name included, since this call
    // delivers it.
    Protocol::recv_load_data_r(RecvLoadDataR{.load_data = data});
    MngCampusEventData::CreateDummyData();
}

} // namespace kelm
