#include "core/ids.h"
#include "core/sequence.h"
#include "master/cards/card.h"
#include "master/charas/chara.h"
#include "protocol/messages/debug.h"
#include "protocol/messages/deck.h"
#include "protocol/messages/gacha.h"
#include "protocol/messages/mission.h"
#include "protocol/messages/player.h"
#include "protocol/messages/quest.h"
#include "protocol/messages/tutorial.h"
#include "server/gacha.h"
#include "server/player.h"
#include "server/test_client.h"
#include "userdata/cards/card_list.h"
#include "userdata/cards/card_sort_data.h"
#include "userdata/decks/deck_data.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;
using enum TUTORIAL_FLAG;

/// The sample tables' welcome gacha, which only the tutorial offers.
constexpr u32 TUTORIAL_GACHA = 91;

class TutorialTest : public ServerTest {
protected:
    TutorialTest() { game.StartsPastTutorial = false; }

    TestClient NewPlayer() {
        TestClient client = Device("new");
        client.SignUp();
        return client;
    }

    static u32 CardIdOf(const LoadDataP& state, u64 uniqId) {
        return Required(FindBy(state.card_list, &CardDataP::card_uniqid, uniqId)).card_id;
    }
};

TEST_F(TutorialTest, ANewPlayerBeginsItAndTheClientFinishesOnlyItsOwnSteps) {
    TestClient client = NewPlayer();
    EXPECT_TRUE(client.State().player_data.tutorial_flag_list.empty());
    EXPECT_EQ(client.State().player_data.favorite_chara_id, 0u);

    client.Do(RecvTutorialSetFlag{LIVE_PLAY}).Do(RecvTutorialSetFlag{ADV_AFTER_LIVE_PLAY});
    client.Do(RecvTutorialSetFlag{CARD_MIX_DETAIL});
    for (const TUTORIAL_FLAG step :
         {FAVORITE_CHARA_SELECT, DECK_EDIT_PLAY, LESSON_PLAY, GACHA_PLAY, TUTORIAL_END})
        EXPECT_EQ(client.Try(RecvTutorialSetFlag{step}), ERROR_DATA_MISMATCH) << EnumName(step);
    EXPECT_EQ(client.State().player_data.tutorial_flag_list,
              (List<TUTORIAL_FLAG>{LIVE_PLAY, ADV_AFTER_LIVE_PLAY, CARD_MIX_DETAIL}));
}

TEST_F(TutorialTest, TheFavouriteLeadsTheUnitWithHerFirstCardOnce) {
    TestClient client = NewPlayer();
    const LoadDataP before = client.State();
    const u64 oldCentre = before.main_deck_data.card_uniqid_list[0];
    // The idol on the third place of the unit.
    const u32 favorite =
        CardTable::FindAtCardId(CardIdOf(before, before.main_deck_data.card_uniqid_list[2]))->CharaId();

    EXPECT_EQ(client.Try(RecvTutorialSelectFavoriteChara{9999}), ERROR_NOT_EXISTS);
    client.Do(RecvTutorialSelectFavoriteChara{favorite});
    EXPECT_TRUE(client.Has<RecvMainDeckUpdateR>());
    const LoadDataP after = client.State();
    const List<u64>& unit = after.main_deck_data.card_uniqid_list;
    const Ptr<CardMst> centre = CardTable::FindAtCardId(CardIdOf(after, unit[0]));
    EXPECT_EQ(centre->CharaId(), favorite);
    EXPECT_EQ(centre->FirstDischargeFlag(), 1u);
    EXPECT_EQ(unit[2], oldCentre); // her plain card's place takes the old centre
    EXPECT_EQ(after.card_list.size(), before.card_list.size() + 1);
    EXPECT_EQ(after.player_data.favorite_chara_id, favorite);
    EXPECT_EQ(after.player_data.favorite_card_uniqid, unit[0]);
    EXPECT_EQ(after.player_data.support_card_uniqid, unit[0]);
    EXPECT_EQ(after.player_data.tutorial_flag_list, List<TUTORIAL_FLAG>{FAVORITE_CHARA_SELECT});

    // A second choice changes nothing.
    client.Do(RecvTutorialSelectFavoriteChara{1});
    EXPECT_EQ(client.State().card_list.size(), after.card_list.size());
    EXPECT_EQ(client.State().player_data.favorite_chara_id, favorite);
}

// The unit's step has the player tap the empty place behind the centre and take the first card of her box, as
// a card list first shows it, that stands in no main place; then it says that the unit is stronger. Whichever
// idol she chose, that card must be new to the unit, and so add its strength to it.
TEST_F(TutorialTest, WhicheverFavouriteIsChosenTheUnitsStepOffersACardThatMakesTheUnitStronger) {
    for (const Ptr<CharaMst>& chara : CharaTable::SelectableList()) {
        TestClient client = Device(fmt::format("new{}", chara->CharaId()));
        client.SignUp();
        client.Do(RecvTutorialSelectFavoriteChara{chara->CharaId()});
        const LoadDataP state = client.State();
        const MainDeckData deck(state.main_deck_data);
        PtrList<CardData> cards;
        for (const CardDataP& card : state.card_list) cards.push_back(New<CardData>(card));
        ASSERT_EQ(deck.UnderCardUniqIdList().at(0), 0u) << chara->CharaId();
        const Ptr<CardData> offered = Find(SortAtData(cards, CardSortData{}), [&](const Ptr<CardData>& card) {
            return !deck.ContainsMain(card->UniqId());
        });
        ASSERT_TRUE(offered) << chara->CharaId();
        EXPECT_FALSE(deck.Contains(offered->UniqId())) << chara->CharaId();
        EXPECT_GT(offered->TotalParam(), 0u) << chara->CharaId();
    }
}

TEST_F(TutorialTest, ItsCourseWithAllThreeChallengesClearedPaysTheirRewardAndTheOneForAllThree) {
    constexpr u32 TUTORIAL_QUEST = 100100000;
    const auto amountOf = [](const LoadDataP& state, u32 itemId) {
        const ItemDataP* stack = FindBy(state.item_list, &ItemDataP::item_id, itemId);
        return stack ? stack->amount : 0;
    };
    TestClient client = NewPlayer();
    const LoadDataP before = client.State();
    const QuestDataP* offered = FindBy(before.quest_list, &QuestDataP::quest_id, TUTORIAL_QUEST);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->new_flag, 1);
    EXPECT_EQ(offered->clear_flag, 0);
    const u32 gems = client.Balance(CURRENCY_TYPE::BILLING);

    client.Do(RecvQuestReceive{TUTORIAL_QUEST})
        .Do(RecvQuestSetLessonPolicy{LESSON_POLICY_TYPE::VOCAL_EMPHASIS, 0});
    for (int turn = 0; turn < 4; ++turn) client.Do(RecvQuestLesson{});
    // Its challenges: no continue, a score of 700000 and a special appeal.
    client.Do(RecvQuestLiveStart{111, 2})
        .Do(RecvQuestLiveEnd{700000, true, R"({"special_appeal_count":1,"card_list":[null]})"});
    const RecvQuestResultInfoR result = client.Do(RecvQuestResult{1}).Got<RecvQuestResultInfoR>();
    EXPECT_THAT(
        (std::array{result.mission1_clear_flag, result.mission2_clear_flag, result.mission3_clear_flag}),
        testing::ElementsAre(1, 1, 1));

    // Besides what the lessons dropped.
    const LoadDataP after = client.State();
    const auto gained = [&](u32 itemId) {
        const RewardItemDataP* dropped = FindBy(*result.item_list, &RewardItemDataP::item_id, itemId);
        return amountOf(after, itemId) - amountOf(before, itemId) - (dropped ? dropped->amount : 0);
    };
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::BILLING), gems + 20 + 250)
        << "a challenge's and the first clear's";
    EXPECT_EQ(gained(101), 2);
    EXPECT_EQ(gained(701), 1) << "the reward for all three";
}

// She begins with her unit and one card more, and her favourite brings its first card: seven, none rarer than
// R, and the welcome draw brings one that she has not got, even where the lineup has one card left that is
// new to her.
TEST_F(TutorialTest, SheOwnsHerFirstCardsAndTheWelcomeDrawBringsANewOne) {
    game.AllowsCheats = true;
    TestClient client = NewPlayer();
    EXPECT_EQ(client.State().card_list.size(), 6u);
    client.Do(RecvTutorialSelectFavoriteChara{1});
    const LoadDataP state = client.State();
    const List<u32> first = Select(state.card_list, &CardDataP::card_id);
    // Her favourite's card is as its preview showed it: at level 1, its initial values on top of its level's
    // base.
    const u64 favorite = state.player_data.favorite_card_uniqid;
    const CardDataP& favoriteCard = Required(FindBy(state.card_list, &CardDataP::card_uniqid, favorite));
    EXPECT_EQ(favoriteCard.card_id, 102u);
    for (const CardData& card : {CardData(favoriteCard), CardData(102)})
        EXPECT_EQ((std::array{card.Vocal(), card.Dance(), card.Style()}), (std::array{3590u, 2360u, 2460u}));
    EXPECT_EQ(first.size(), 7u);
    for (const u32 id : first)
        EXPECT_TRUE(ContainsAny(CardTable::FindAtCardId(id)->Rarity(), RARITY::N, RARITY::R)) << id;

    List<string> others;
    for (const Ptr<GachaLineupMst>& row : GachaLineupTable::FindAllAtLineupId(2))
        if (row->RewardId() != 2104 && !Contains(first, row->RewardId()))
            others.push_back(fmt::format("{}", row->RewardId()));
    client.Do(RecvCheatCommand{"ADD_CARD", others});
    const RecvGachaResultInfoR drawn = client.Do(RecvGachaRun{TUTORIAL_GACHA, 1}).Got<RecvGachaResultInfoR>();
    ASSERT_EQ(drawn.card_list.size(), 1u);
    EXPECT_EQ(drawn.card_list[0].card_data->card_id, 2104u);
}

TEST_F(TutorialTest, TheWelcomeDrawEndsItAndIsOfferedOnce) {
    TestClient client = NewPlayer();
    client.Do(RecvGachaRun{TUTORIAL_GACHA, 1});
    const RecvPlayerUpdateTutorialFlagR pushed = client.Got<RecvPlayerUpdateTutorialFlagR>();
    EXPECT_EQ(pushed.tutorial_flag_list, (List<TUTORIAL_FLAG>{GACHA_PLAY, TUTORIAL_END}));
    EXPECT_THAT(client.Got<RecvMissionAchieveR>().mission_id_list, testing::ElementsAre(103))
        << "the beginners' draw from a gacha";
    EXPECT_EQ(client.Try(RecvGachaRun{TUTORIAL_GACHA, 1}), ERROR_GACHA_NOT_OPEN);
}

} // namespace
} // namespace kelm::server
