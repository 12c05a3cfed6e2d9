#include "core/enums/currency_type.h"
#include "master/cards/card.h"
#include "master/cards/costume.h"
#include "master/charas/chara.h"
#include "master/events/login_bonus.h"
#include "master/items/item.h"
#include "master/quests/campus.h"
#include "master/quests/expedition.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "tiny_game.h"
#include "userdata/album/card_album_data.h"
#include "userdata/album/story_data.h"
#include "userdata/cards/card_list.h"
#include "userdata/items/item_data.h"
#include "userdata/items/reward_data.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/picked_records.h"
#include "userdata/quests/campus_area_data.h"
#include "userdata/quests/expedition_data.h"
#include "userdata/shop/gacha_data.h"

namespace kelm {
namespace {

using OwnedRecords = TinyGameTest;
using testing::ElementsAreArray;

TEST_F(OwnedRecords, MemorialsFindTheirRowByCardAndMemorialAndAreFoundByCardOrCondition) {
    CardMemorialTable::LoadFromCsv("10,1,100,DEAR,5\n10,2,101,awake,0\n11,1,102,DEAR,3\n10,1,999,AWAKE,0");
    StoryTable::LoadFromCsv("100,MAIN,2,3,9,0,0,a");
    const PtrList<CardMemorialData> owned = {New<CardMemorialData>(CardMemorialDataP{11, 1, 0}),
                                             New<CardMemorialData>(CardMemorialDataP{10, 2, 1}),
                                             New<CardMemorialData>(CardMemorialDataP{10, 1, 2}),
                                             New<CardMemorialData>(CardMemorialDataP{12, 1, 0})};
    // The first row of the pair wins; a record without a row has no condition.
    EXPECT_EQ(owned[2]->StoryId(), 100u);
    EXPECT_EQ(owned[1]->CardMemorialTerms(), CARD_MEMORIAL_TERMS::AWAKE);
    EXPECT_EQ(owned[3]->CardMemorialTerms(), CARD_MEMORIAL_TERMS::NONE);
    EXPECT_TRUE(owned[1]->IsPlay());
    EXPECT_TRUE(owned[2]->IsNotPlay()) << "only 1 counts as played";
    EXPECT_EQ(std::tuple(owned[0]->StoryId(), owned[0]->CardMemorialTerms(), owned[0]->TermsValue()),
              std::tuple(102u, CARD_MEMORIAL_TERMS::DEAR, 3u));
    owned[2]->Play();
    EXPECT_TRUE(owned[2]->IsPlay());
    // The story row is taken when the record is built, so a reload of the stories leaves it.
    StoryTable::LoadFromCsv("");
    ASSERT_TRUE(owned[2]->StoryMst());
    EXPECT_EQ(owned[2]->StoryMst()->StoryId(), 100u);
    EXPECT_FALSE(owned[0]->StoryMst());
    // The card's row is kept once found, across a reload of the cards.
    CardTable::LoadFromCsv("10,,,,,,7");
    EXPECT_EQ(owned[1]->CharaId(), 7u);
    CardTable::LoadFromCsv("");
    EXPECT_EQ(owned[1]->CharaId(), 7u);
    EXPECT_FALSE(owned[0]->CardMst());

    using namespace CardMemorialDataExt;
    EXPECT_EQ(FindAtCardId(owned, 10), owned[1]);
    EXPECT_THAT(FindAllAtCardId(owned, 10), ElementsAre(owned[1], owned[2]));
    EXPECT_FALSE(FindAtCardId(owned, 13));
    EXPECT_EQ(FindAtTerms(owned, CARD_MEMORIAL_TERMS::DEAR), owned[0]);
    EXPECT_THAT(FindAllAtTerms(owned, CARD_MEMORIAL_TERMS::DEAR), ElementsAre(owned[0], owned[2]));
    EXPECT_THAT(FindAllAtTerms(owned, CARD_MEMORIAL_TERMS::NONE), IsEmpty());

    // Each walk of the records builds new memorials, over the list's own records.
    const PtrList<CardMemorialDataP> records = {New<CardMemorialDataP>(CardMemorialDataP{10, 2, 0})};
    const auto walked = CardMemorialDataExt::ToWithMst(records);
    EXPECT_EQ((*walked.begin())->CardMemorialTerms(), CARD_MEMORIAL_TERMS::AWAKE);
    EXPECT_NE(*walked.begin(), *walked.begin());
    (*walked.begin())->Play();
    EXPECT_EQ(records[0]->play_flag, 1);
}

TEST_F(OwnedRecords, ItemStacksCountTheirLimitInU32AndSortFilterAndReadTheirEffects) {
    LoadConsts("MAX_STACK,999\nVR_TICKET_ITEM_ID,41\n");
    ItemTable::LoadFromCsv(
        "1,Live,a10,,,,LIVE,LIVE,[],N,1,NONE,[],5\n"
        "2,Drink,a9,,,,STAMINA_RECOVERY,STAMINA_RECOVERY,[],N,1,STAMINA_RECOVERY,[rate/50],0\n"
        "3,Star,b,,,,NONE,OTHER,[],N,0,ADD_STAR,[vocal/3],0\n"
        "4,Buff,c,,,,NONE,OTHER,[],N,0,QUEST_BUFF,[7],0\n");
    const auto stack = [](u64 uniqId, u32 itemId, u32 amount, u32 created = 0) {
        return New<ItemData>(ItemDataP{uniqId, itemId, amount, created});
    };
    const PtrList<ItemData> held = {stack(1, 1, 990, 10), stack(2, 2, 5, 30), stack(3, 1, 0, 20)};
    EXPECT_FALSE(held[0]->IsOver(9));
    EXPECT_TRUE(held[0]->IsOver(10));
    EXPECT_EQ(stack(4, 1, 1000)->FreeSpace(), -1);
    held[1]->Use();
    EXPECT_EQ(held[1]->Amount(), 4u);

    // (sort, descending, filter, unique ids in order)
    using enum ItemSortType;
    const std::tuple<ItemSortType, bool, List<ITEM_FILTER_FLAG>, List<u64>> sorts[] = {
        {DATE_TIME, false, {}, {2, 3, 1}}, {DATE_TIME, true, {}, {1, 3, 2}},
        {TYPE, false, {}, {1, 3, 2}},      {TYPE, true, {}, {2, 3, 1}},
        {NAME, false, {}, {2, 1, 3}},      {TYPE, false, {ITEM_FILTER_FLAG::LIVE}, {1, 3}}};
    for (const auto& [type, isDesc, filter, ids] : sorts)
        EXPECT_THAT(ToItemUniqIdList(SortAtData(held, {filter, type, isDesc})), ElementsAreArray(ids))
            << static_cast<int>(type) << isDesc;

    EXPECT_TRUE(held[1]->IsStaminaRecoveryRate());
    EXPECT_EQ(held[1]->StaminaRecoveryRate(), 50u);
    const auto star = stack(5, 3, 1), buff = stack(6, 4, 1), ticket = stack(7, 41, 1);
    EXPECT_EQ(star->ParamType(), PARAM_TYPE::NONE) << "a star's kind is read in upper case only";
    EXPECT_EQ(star->StarAddAmount(), 3u);
    EXPECT_EQ(buff->QuestBuffId(), 7u);
    EXPECT_EQ(buff->StarAddAmount(), 0u);
    EXPECT_EQ(held[0]->PrioritySortId(), -5);
    EXPECT_TRUE(ticket->IsVrTicket());
    EXPECT_TRUE(ticket->IsFabric());
    EXPECT_FALSE(ticket->Mst());
    EXPECT_THAT(ToMstList({held[0], ticket}), ElementsAre(ItemTable::First(), nullptr));

    // The growth rows are kept once found, across a reload of their tables.
    ItemMixTable::LoadFromCsv("3,100,40,VOCAL");
    ItemTrainingTable::LoadFromCsv("3,200,2");
    ItemTalentTable::LoadFromCsv("3,300,1,2,3,4");
    EXPECT_EQ(std::tuple(star->MixFabricExp(), star->TrainingFabricRank(), star->AddRateSsr()),
              std::tuple(40u, 2u, 4u));
    ItemMixTable::LoadFromCsv("");
    ItemTrainingTable::LoadFromCsv("");
    ItemTalentTable::LoadFromCsv("");
    EXPECT_EQ(std::tuple(star->MixFabricPrice(), star->TrainingFabricPrice(), star->TalentMixFabricPrice()),
              std::tuple(100u, 200u, 300u));
}

// An empty deck totals 0 and takes the rank whose range holds it.
TEST_F(OwnedRecords, AnEmptyListOfCardsTakesTheRankOfNoParameters) {
    EXPECT_EQ(DeckRankTable::GetRank(PtrList<CardData>{}), RANK::E);
    EXPECT_EQ(DeckRankTable::FindAtTotalParam(PtrList<CardData>{}), DeckRankTable::First());
    DeckRankTable::LoadFromCsv("D,1,99");
    EXPECT_EQ(DeckRankMstExtensions::GetRank(DeckRankTable::List(), PtrList<CardData>{}), RANK::NONE);
}

TEST_F(OwnedRecords, RewardsOfOneTypeAndIdPackTogetherAndSortCurrencyFirst) {
    const auto reward = [](REWARD_TYPE type, u64 id, u32 amount = 1, u32 charaId = 0) {
        return New<RewardData>(RewardDataP{type, id, amount, {}, charaId}, true);
    };
    using enum REWARD_TYPE;
    const PtrList<RewardData> given = {reward(CURRENCY, 1, 100), reward(ITEM, 5, 2), reward(CURRENCY, 1, 50),
                                       reward(COSTUME, 7, 1, 1), reward(COSTUME, 7, 2, 2)};
    EXPECT_EQ(JsonManager::ToJson(Pack(given)),
              R"([{"rt":3,"ri":"1","ra":150,"rcd":[],"ci":0},{"rt":2,"ri":"5","ra":2,"rcd":[],"ci":0},)"
              R"({"rt":4,"ri":"7","ra":3,"rcd":[],"ci":1}])");
    EXPECT_EQ(given[0]->Amount(), 100u) << "packing leaves the rewards as they were";

    const auto ordered = OrderByTypeAndId(
        {reward(COSTUME, 7), reward(ITEM, 3), reward(CARD, 9), reward(CURRENCY, 2), reward(ITEM, 1)});
    EXPECT_THAT(Select(ordered, &RewardData::RewardTypeSortId), ElementsAre(0, 1, 2, 2, 3));
    EXPECT_THAT(Select(ordered, &RewardData::RewardId), ElementsAre(2, 9, 1, 3, 7));

    // Item 5: 5 xor (2 x 33). A card id above 32 bits folds its halves.
    EXPECT_EQ(reward(ITEM, 5)->HashCode(), 71);
    EXPECT_EQ(reward(CARD, (u64{1} << 32) | 7)->HashCode(), 6 ^ 33);
    EXPECT_EQ(reward(CARD, 10, 1)->HashCode(), reward(CARD, 10, 9)->HashCode());

    // A reward's texts are made once: a table loaded later does not rename a reward on the screen.
    ItemTable::LoadFromCsv("101,Notes\n");
    const Ptr<RewardData> notes = reward(ITEM, 101);
    EXPECT_EQ(notes->Name(), "Notes");
    ItemTable::LoadFromCsv("101,Book\n");
    EXPECT_EQ(notes->Name(), "Notes");
    EXPECT_EQ(reward(ITEM, 101)->Name(), "Book");
    // Its item row, in contrast, is looked up on each read.
    ASSERT_TRUE(notes->ItemMst());
    EXPECT_EQ(notes->ItemMst()->ItemName(), "Book");

    // The currency tests read the whole id; the id as a master id is its low half.
    const Ptr<RewardData> wide = reward(CURRENCY, (u64{1} << 32) | 1);
    EXPECT_EQ(std::tuple(wide->IsFreeCurrency(), wide->Id()), std::tuple(false, 1u));

    const RewardData gems(CURRENCY, "BILLING", 10, false);
    EXPECT_TRUE(gems.IsBillingCurrency());
    EXPECT_FALSE(RewardData(CURRENCY, "billing", 10, false).IsCurrency(CURRENCY_TYPE::BILLING));
    EXPECT_EQ(RewardData(CURRENCY, "billing", 1, true).RewardId(), 0u) << "the currency's name is upper case";
}

// A card reward shows the card it carries, or else a new card of its reward id.
TEST_F(OwnedRecords, ACardRewardShowsTheCardItCarries) {
    const struct {
        const char* json;
        bool hasCardData;
        u32 cardId;
    } cases[] = {
        {R"({"rt":1,"ri":"9","ra":1,"rcd":[],"ci":0})", false, 9},
        {R"({"rt":1,"ri":"9","ra":1,"rcd":[{"ca":12},{"ca":13}],"ci":0})", true, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const PtrList<RewardData> rewards =
            ToWithMst<RewardData>(List<RewardDataP>{JsonManager::FromJson<RewardDataP>(c.json)});
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0]->HasCardData(), c.hasCardData);
        EXPECT_NE(rewards[0]->HasNotCardData(), c.hasCardData);
        EXPECT_EQ(rewards[0]->CardData()->CardId(), c.cardId);
        EXPECT_TRUE(rewards[0]->IsPositionFix()) << "a reward from the server is fixed in place";
    }
}

// Whether the server named a card is settled when the reward is made, so that it agrees with the card shown
// even after the shared record's list changes; the card shown outlives the list's own records.
TEST_F(OwnedRecords, ARewardKeepsWhetherItCarriedACardAsItWasMade) {
    const auto record = New<RewardDataP>(
        JsonManager::FromJson<RewardDataP>(R"({"rt":1,"ri":"9","ra":1,"rcd":[{"ca":12}],"ci":0})"));
    const RewardData carried(record, false);
    const auto bare =
        New<RewardDataP>(JsonManager::FromJson<RewardDataP>(R"({"rt":1,"ri":"9","ra":1,"ci":0})"));
    const RewardData named(bare, false);
    record->reward_card_data = {};
    bare->reward_card_data.push_back(JsonManager::FromJson<CardDataP>(R"({"ca":13})"));
    EXPECT_TRUE(carried.HasCardData());
    EXPECT_EQ(carried.CardData()->CardId(), 12u);
    EXPECT_FALSE(named.HasCardData());
    EXPECT_TRUE(named.HasNotCardData());
    EXPECT_EQ(named.CardData()->CardId(), 9u);
}

// A drawn card is new only for the flag 1; a dropped item without a row has none.
TEST_F(OwnedRecords, ADrawnCardIsNewForTheFlagOneAloneAndAnUnknownItemHasNoRow) {
    const std::pair<const char*, bool> cards[] = {{R"({"c":{"ca":12},"n":0})", false},
                                                  {R"({"c":{"ca":12},"n":1})", true},
                                                  {R"({"c":{"ca":12},"n":2})", false}};
    for (const auto& [json, isNew] : cards) {
        SCOPED_TRACE(json);
        const RewardCardData card(JsonManager::FromJson<RewardCardDataP>(json));
        EXPECT_EQ(card.IsNew(), isNew);
        EXPECT_EQ(card.CardData()->CardId(), 12u);
    }
    const RewardItemData item(JsonManager::FromJson<RewardItemDataP>(R"({"i":987654,"a":3})"));
    EXPECT_FALSE(item.Mst());
    EXPECT_EQ(item.ItemId(), 987654u);
    EXPECT_EQ(item.Amount(), 3u);
}

// An expedition's reward shows its least amount, and promises its place only where the flag is 1.
TEST_F(OwnedRecords, AnExpeditionRewardIsFixedInPlaceByTheFlagOneAlone) {
    const std::pair<const char*, bool> cases[] = {
        {"41,ITEM,5,3,1\n", true}, {"41,ITEM,5,3,2\n", false}, {"41,ITEM,5,3,0\n", false}};
    for (const auto& [line, isFixed] : cases) {
        SCOPED_TRACE(line);
        ExpeditionRewardTable::LoadFromCsv(line);
        const RewardData reward(*ExpeditionRewardTable::First());
        EXPECT_EQ(reward.IsPositionFix(), isFixed);
        EXPECT_EQ(reward.Amount(), 3u);
        EXPECT_EQ(reward.RewardId(), 5u);
    }
    ExpeditionRewardTable::LoadFromCsv("");
}

// Normal rewards 5, great rewards 6. Item 1 is in both, written 1 and 01; card 100 and item 7 share a hash
// code (69: the id against 33 times the type) and are still two rewards.
TEST_F(OwnedRecords, AnExpeditionListsEachRewardTypeAndIdOnceAndKeepsItsLists) {
    ExpeditionTable::LoadFromCsv("1,,,,,,,12000,,,5,6\n2,,,,,,,,,,8,5");
    ExpeditionRewardTable::LoadFromCsv("6,ITEM,01,10\n5,ITEM,1,20\n5,CARD,2,30\n6,ITEM,2,40\n6,CARD,1,50\n"
                                       "7,ITEM,3,60\n5,CARD,100,70\n6,ITEM,7,80");
    const ExpeditionMst& expedition = *ExpeditionTable::First();
    const PtrList<RewardData>& rewards = RewardList(expedition);
    EXPECT_THAT(Select(rewards, &RewardData::Amount), testing::ElementsAre(20, 30, 70, 40, 50, 80));
    EXPECT_EQ(rewards[2]->HashCode(), rewards[5]->HashCode());
    EXPECT_THAT(Select(NormalRewardList(expedition), &RewardData::Amount), testing::ElementsAre(20, 30, 70));
    EXPECT_THAT(Select(GreatRewardList(expedition), &RewardData::Amount),
                testing::ElementsAre(10, 40, 50, 80));
    EXPECT_EQ(rewards[0], NormalRewardList(expedition)[0]) << "the normal table's line of item 1 stays";
    EXPECT_EQ(rewards[3], GreatRewardList(expedition)[1]);

    // The lists are made once: a reload of the reward rows leaves them as they were.
    ExpeditionRewardTable::LoadFromCsv("5,ITEM,9,1");
    EXPECT_EQ(&RewardList(expedition), &rewards);
    EXPECT_EQ(RewardList(expedition).size(), 6u);
    EXPECT_EQ(NormalRewardList(expedition).size(), 3u);

    // A reward table without rows gives empty lists.
    const ExpeditionMst& second = *ExpeditionTable::List()[1];
    EXPECT_TRUE(NormalRewardList(second).empty());
    EXPECT_THAT(Select(RewardList(second), &RewardData::Amount), testing::ElementsAre(1));
    ExpeditionRewardTable::LoadFromCsv("");
}

// A login bonus and a campus event never promise a card's place, whatever the bonus's flag says; both give
// their amount as it stands. The event makes its reward once and keeps it.
TEST_F(OwnedRecords, LoginBonusAndCampusRewardsAreNeverFixedInPlace) {
    LoginBonusRewardMst bonus;
    bonus.m_rewardType = REWARD_TYPE::CARD;
    bonus.m_rewardId = "10";
    bonus.m_rewardAmount = 2;
    bonus.m_positionFixFlag = 1;
    CampusEventMst campus;
    campus.m_rewardType = REWARD_TYPE::CARD;
    campus.m_rewardId = "10";
    campus.m_rewardAmount = 3;
    for (const auto& [reward, amount] :
         {std::pair{RewardData(bonus), 2u}, std::pair{*CampusEventMstExt::RewardData(campus), 3u}}) {
        SCOPED_TRACE(amount);
        EXPECT_FALSE(reward.IsPositionFix());
        EXPECT_EQ(reward.Amount(), amount);
        EXPECT_EQ(reward.CardData()->CardId(), 10u);
    }
    const Ptr<RewardData> kept = CampusEventMstExt::RewardData(campus);
    campus.m_rewardAmount = 4;
    EXPECT_EQ(CampusEventMstExt::RewardData(campus), kept);
    EXPECT_EQ(kept->Amount(), 3u);
}

// A course buff keeps the row that its id had when it was made, and an id without a row still answers.
TEST_F(OwnedRecords, ACourseBuffKeepsTheRowOfItsIdAsItWasMade) {
    ItemBuffQuestTable::LoadFromCsv("1\r\n2\r\n");
    const ItemBuffQuestData buff(2), unknown(77);
    ItemBuffQuestTable::LoadFromCsv("3\n");
    EXPECT_FALSE(ItemBuffQuestData(2).Mst());
    ASSERT_TRUE(buff.Mst());
    EXPECT_EQ(buff.Mst()->QuestBuffId(), 2u);
    EXPECT_FALSE(unknown.Mst());
    EXPECT_EQ(static_cast<const IId&>(unknown).Id(), 77u);
    ItemBuffQuestTable::LoadFromCsv("");
}

// An item keeps its buff row once it has found one; until then it looks again.
TEST_F(OwnedRecords, AnItemKeepsItsBuffRowOnceFound) {
    ItemBuffTable::LoadFromCsv("");
    const ItemData item(ItemDataP{.item_uniqid = 1, .item_id = 5, .amount = 1});
    EXPECT_EQ(item.BuffDetail(), "");
    ItemBuffTable::LoadFromCsv("5,Vocal<br>up,VOCAL_PARAM_UP,10,ALWAYS,0\n");
    EXPECT_EQ(item.BuffDetail(), "Vocal\nup");
    ItemBuffTable::LoadFromCsv("5,Dance up,DANCE_PARAM_UP,10,ALWAYS,0\n");
    EXPECT_EQ(item.BuffDetail(), "Vocal\nup");
    ItemBuffTable::LoadFromCsv("");
}

// A reward holds the record it was handed, not a copy: what is later written into the record shows.
TEST_F(OwnedRecords, ARewardSharesTheRecordItWasGiven) {
    const auto record = New<RewardDataP>(RewardDataP{REWARD_TYPE::ITEM, 5, 2});
    const RewardData reward(record, true);
    record->reward_amount = 7;
    EXPECT_EQ(reward.Amount(), 7u);
    EXPECT_EQ(&reward.Data(), record.Get());
}

// Amounts add up in 32 bits and wrap past the top.
TEST_F(OwnedRecords, PackedAmountsWrap) {
    const PtrList<RewardData> given = ToWithMst<RewardData>(List<RewardDataP>{
        RewardDataP{REWARD_TYPE::ITEM, 5, 4294967295u}, RewardDataP{REWARD_TYPE::ITEM, 5, 2}});
    EXPECT_EQ(JsonManager::ToJson(Pack(given)), R"([{"rt":2,"ri":"5","ra":1,"rcd":[],"ci":0}])");
}

// The odds screen groups and orders its lines by the rate, which is read from the text the first time.
/// Another object of a picked card or item unpicks the one held; at the limit a new one is refused quietly.
TEST_F(OwnedRecords, PickingMatchesCardsByUniqueIdAndItemsByItemId) {
    using SelectableExtensions::AddOrRemove;
    SelectableList<Ptr<CardData>> cards({Card(1, 10), Card(2, 10), Card(3, 20)});
    int announced = 0;
    cards.mChanged = [&] { ++announced; };
    EXPECT_FALSE(AddOrRemove(cards, Card(4, 10), 3));
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(AddOrRemove(cards, Card(2, 99), 3)) << "the same unique id, another card id";
    EXPECT_EQ(announced, 1);
    EXPECT_THAT(Select(cards.Items(), &CardData::UniqId), ElementsAre(1, 3));
    EXPECT_TRUE(AddOrRemove(cards, Card(4, 10), 3));
    EXPECT_EQ(cards.Items().back()->UniqId(), 4u);

    const auto item = [](u64 uniqId, u32 itemId) {
        return New<ItemData>(ItemDataP{.item_uniqid = uniqId, .item_id = itemId, .amount = 1});
    };
    SelectableList<Ptr<ItemData>> items({item(5, 101)});
    EXPECT_FALSE(AddOrRemove(items, item(6, 102), 1));
    EXPECT_TRUE(AddOrRemove(items, item(7, 101), 1)) << "the same item id, another unique id";
    EXPECT_TRUE(items.Items().empty());
}

TEST_F(OwnedRecords, AnOddsLineReadsItsRateOnce) {
    GachaRateDetailData line({{}, "0.75"});
    EXPECT_FLOAT_EQ(line.RateFloat(), 0.75f);
    line.Data().rate = "0.5";
    EXPECT_FLOAT_EQ(line.RateFloat(), 0.75f);
    EXPECT_EQ(line.Rate(), "0.5");
    EXPECT_EQ(GachaRateDetailData({{}, "1/3"}).RateFloat(), 0.0f);
}

// Only the byte 1 is new; a story or topic keeps whatever byte it is given, and finds its lines by id.
TEST_F(OwnedRecords, StoriesAndTopicsAreNewByTheFlagOneAlone) {
    StoryData story(StoryDataP{1, 1});
    TopicData topic(TopicDataP{7, 1});
    EXPECT_TRUE(story.IsNew() && topic.IsNew());
    story.SetIsNew(2);
    topic.SetIsNew(2);
    EXPECT_EQ(std::tuple(story.Data().new_flag, topic.Data().new_flag), std::tuple(u8{2}, u8{2}));
    EXPECT_FALSE(story.IsNew() || topic.IsNew());
    topic.SetIsNew(1);
    topic.Read();
    EXPECT_TRUE(topic.IsNotNew());

    const PtrList<StoryData> stories = {New<StoryData>(StoryDataP{5}), New<StoryData>(StoryDataP{9})};
    EXPECT_THAT(Select(ToListFromAdvIdList(stories, {9, 3, 5}),
                       [](const auto& story) { return GetIdIfNotNull(story); }),
                ElementsAre(9, 0, 5));
    const PtrList<TopicData> topics = {New<TopicData>(TopicDataP{4})};
    const PtrList<TopicData> found = ToListFromTopicIdList(topics, {0, 4});
    EXPECT_EQ(found[0], nullptr);
    EXPECT_EQ(found[1], topics[0]);
}

TEST_F(OwnedRecords, TopicsCountAsNewOnlyForIdolsThePlayerHasAndTellTheirListenersWhenRead) {
    TopicTable::LoadFromCsv("4,3,Sea");
    CharaTable::LoadFromCsv("3,1,1,Mio Aoi");
    const PtrList<TopicData> topics = {New<TopicData>(TopicDataP{4, 1}), New<TopicData>(TopicDataP{5, 1})};
    CharaTable::LoadFromCsv("");
    EXPECT_EQ(topics[0]->CharaFullName(), "Mio Aoi") << "the idol's row is taken when the topic is built";
    EXPECT_EQ(std::tuple(topics[1]->CharaId(), topics[1]->CharaFullName()), std::tuple(0u, ""));
    MngCharaData::Clear();
    EXPECT_FALSE(IsNew(topics));
    MngCharaData::OnRecvCharaInsertR({{.chara_id = 3}});
    EXPECT_TRUE(IsNew(topics));

    int heard = 0;
    const EventToken token = TopicData::mChanged += [&] { ++heard; };
    topics[0]->Read();
    TopicData::mChanged.Remove(token);
    EXPECT_EQ(std::tuple(topics[0]->Data().new_flag, heard), std::tuple(u8{0}, 1));
    EXPECT_FALSE(IsNew(topics));
    MngCharaData::Clear();
}

// A story of the table alone is neither had nor new; an id without a row shows the table's first story.
TEST_F(OwnedRecords, StoriesOfTheTableAloneAreNotHadAndUnknownOnesShowTheFirstRow) {
    StoryTable::LoadFromCsv("100,MAIN,2,3,9,0,0,a\n101,CHARA,1,1,9,0,0,b");
    const StoryData locked(*StoryTable::List()[1]);
    EXPECT_EQ(std::tuple(locked.StoryId(), locked.IsHave(), locked.IsNotHave(), locked.IsNew()),
              std::tuple(101u, false, true, false));
    const StoryData unknown(StoryDataP{7, 1});
    EXPECT_EQ(unknown.Mst(), StoryTable::First());
    EXPECT_EQ(std::tuple(unknown.StoryId(), unknown.IsHave()), std::tuple(7u, true));
}

TEST_F(OwnedRecords, ARewardIsNamedByTheCardRecordItCarriesOrByItsRows) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("PRESENT_BOX,CHARA_COSTUME,{1} for {0}");
    CharaTable::LoadFromCsv("7,1,3,Mio");
    CostumeTable::LoadFromCsv("4,Star<br>light");
    EXPECT_EQ(ToName(REWARD_TYPE::COSTUME, 4, {}, 7), "Starlight for Mio");
    EXPECT_EQ(ToMultilineName(REWARD_TYPE::COSTUME, 4, {}, 8), "Star\nlight");
    // A tutorial card is in no list of cards that a reward looks in, but a record of it names it.
    CardTable::LoadFromCsv("99,,Trial Star,,,trial star,,,,,,,,,1");
    const auto trial = New<CardData>(99u);
    EXPECT_EQ(ToName(REWARD_TYPE::CARD, 99, trial), "Trial Star");
    EXPECT_EQ(ToHuriganaName(REWARD_TYPE::CARD, 99, trial), "trial star");
    EXPECT_EQ(ToName(REWARD_TYPE::CARD, 99), "");
    EXPECT_EQ(ToName(REWARD_TYPE::CARD, 98, New<CardData>(98u)), "") << "a record without its row";
    EXPECT_EQ(ToName(REWARD_TYPE::NONE, 4), "");
    CardTable::LoadFromCsv("");
}

TEST_F(OwnedRecords, ARewardGivesEachKindItsReadingAndSprite) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("PRESENT_BOX,CHARA_COSTUME,{1} for {0}");
    EnumStringExt::Clear();
    EnumStringTable::LoadFromCsv("CURRENCY_TYPE,BILLING,jemu,ToHuriganaName\n"
                                 "CURRENCY_TYPE,BILLING,icon_gem,ToIconSpriteName");
    CharaTable::LoadFromCsv("7,1,3,Mio,,,mio");
    CardTable::Clear();
    CardTable::LoadFromCsv("5,0,Card,,,kaado,7");
    ItemTable::LoadFromCsv("2,Item,aitemu,,icon_item");
    CostumeTable::LoadFromCsv("4,Dress,doresu");
    struct Case {
        REWARD_TYPE type;
        u64 id;
        u32 charaId;
        const char* reading;
        const char* sprite;
    };
    using enum REWARD_TYPE;
    const Case cases[] = {
        {CARD, 5, 0, "kaado", ""},
        {ITEM, 2, 0, "aitemu", "icon_item"},
        {ITEM, 3, 0, "", ""},                                 // no such row
        {ITEM, (u64{1} << 32) + 2, 0, "aitemu", "icon_item"}, // a master id has 32 bits
        {CURRENCY, u64(CURRENCY_TYPE::BILLING), 0, "jemu", "icon_gem"},
        {CURRENCY, u64(CURRENCY_TYPE::FREE), 0, "", ""},
        {COSTUME, 4, 0, "doresu", ""},
        {COSTUME, 4, 7, "doresu for mio", ""},
        {NONE, 2, 0, "", ""},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ToHuriganaName(each.type, each.id, {}, each.charaId), each.reading)
            << EnumName(each.type) << ' ' << each.id;
        EXPECT_EQ(ToSpriteName(each.type, each.id), each.sprite) << EnumName(each.type) << ' ' << each.id;
    }
}

} // namespace
} // namespace kelm
