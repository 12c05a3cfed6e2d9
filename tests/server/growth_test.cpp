/*
 * Follows what a player spends on a card: materials, items and coins for mixing, training and
 * talent, and coins and stars for panels. It also checks the story that comes with a new card. The
 * fixture sets the coins to 10,000, so the tests can write a cost as what is missing from that
 * sum. The helpers add cards and items by cheat and find the unique ids that the growth messages
 * take. Results are read twice where it matters, from the reply and again from the stored state.
 */
#include "protocol/messages/album.h"
#include "protocol/messages/card.h"
#include "protocol/messages/debug.h"
#include "protocol/messages/misc.h"
#include "server/test_client.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

// Of the sample cards, 101 is an N vocal card (rarity experience 100, mix price 100, training price 500) and
// 103 an SR vocal card. Item 101 gives 300 experience for 100 coins, half as much again to a vocal card; item
// 201 adds a chance rank for 3,000 coins.
constexpr u32 N_VOCAL = 101, SR_VOCAL = 103, VOCAL_NOTES = 101, TRAINING_BADGE = 201;

class GrowthTest : public ServerTest {
protected:
    GrowthTest() {
        game.AllowsCheats = true;
        client.SignUp();
        // This sets the amount and does not add to it; a later test uses the same command to leave
        // exactly 399 coins. Balance reads this currency as FREE.
        Cheat("UPDATE_CURRENCY", {"1", "10000"});
    }

    void Cheat(const string& command, List<string> args) {
        client.Do(RecvCheatCommand{command, std::move(args)});
    }

    /// Adds cards of this id, and gives their unique ids, newest last.
    List<u64> AddCards(u32 cardId, int count) {
        for (int i = 0; i < count; ++i) Cheat("ADD_CARD", {std::to_string(cardId)});
        List<u64> ids;
        for (const CardDataP& card : client.State().card_list)
            if (card.card_id == cardId) ids.push_back(card.card_uniqid);
        // The state lists older copies of the card as well, so the last ones are cut out. With one
        // copy left from before and one added, two ids are found and the second is returned. This
        // relies on new cards being listed last.
        return List<u64>(ids.end() - count, ids.end());
    }

    // Adds five units and returns the record as it is at that moment; its amount does not follow
    // later spending. Item ids are numbered apart from card ids: 101 is both an N card and the
    // vocal notes.
    ItemDataP Stack(u32 itemId) {
        Cheat("ADD_ITEM", {std::to_string(itemId), "5"});
        const LoadDataP state = client.State();
        return *FindBy(state.item_list, &ItemDataP::item_id, itemId);
    }

    /// Null once it has been spent.
    optional<CardDataP> Card(u64 uniqId) {
        // FindBy gives a pointer into this state, so the state has to stay alive until the card
        // has been copied into the optional.
        const LoadDataP state = client.State();
        const CardDataP* card = FindBy(state.card_list, &CardDataP::card_uniqid, uniqId);
        return card ? optional(*card) : std::nullopt;
    }

    TestClient client = Device("a");
};

TEST_F(GrowthTest, AMixSpendsItsMaterialsAndCoinsOnceAndGivesTheirExperience) {
    const u64 base = AddCards(SR_VOCAL, 1)[0];
    const List<u64> cards = AddCards(N_VOCAL, 2);
    const ItemDataP notes = Stack(VOCAL_NOTES);

    // An item's unique id names its stack, so naming it twice spends two units of it.
    const HttpRequest mix =
        client.Compose(RecvMixCard::Id,
                       JsonManager::ToJson(RecvMixCard{base, cards, {notes.item_uniqid, notes.item_uniqid}}));
    ASSERT_EQ(client.Post(mix), SUCCESS);
    ASSERT_TRUE(client.Has<RecvCardUpdateR>()) << "the card's push comes with the reply";
    // Read before the resend, so that the success type belongs to the mix that was actually
    // carried out.
    const RecvMixCardInfoR info = client.Got<RecvMixCardInfoR>();
    ASSERT_EQ(client.Post(mix), SUCCESS) << "a resend";

    // Each card 100 × 1.2 and each unit 300 × 1.5; a great success half as much again.
    const u32 exp = info.success_type == MIX_SUCCESS_TYPE::GREAT ? 1710 : 1140;
    EXPECT_EQ(Card(base)->exp, exp);
    EXPECT_EQ(info.card_data->exp, exp);
    EXPECT_GT(Card(base)->level, 1);
    // 100 for each of the two cards and of the two units. The resend must not charge a second 400.
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FREE), 10000u - 400);
    const LoadDataP state = client.State();
    // Five were added and two spent; a resend that was applied again would leave 1.
    EXPECT_EQ(FindBy(state.item_list, &ItemDataP::item_uniqid, notes.item_uniqid)->amount, 3u);
    EXPECT_FALSE(Card(cards[0]));
    EXPECT_FALSE(Card(cards[1]));
}

// A card comes with its first story, told to the game by a push: the new player's R card 102 has its story,
// and the SSR card 204, which she has not been dealt, brings its own.
TEST_F(GrowthTest, ACardComesWithItsFirstMemorialStory) {
    constexpr u32 FIRST_R = 102, SECOND_SSR = 204;
    const auto memorialsOf = [this](u32 cardId) {
        // ToList copies the matches while the state, a temporary, still exists; it is gone at the
        // end of this statement.
        return ToList(FindAll(client.State().card_memorial_list, [cardId](const CardMemorialDataP& memorial) {
            return memorial.card_id == cardId;
        }));
    };
    EXPECT_EQ(memorialsOf(FIRST_R).size(), 1u);
    EXPECT_TRUE(memorialsOf(SECOND_SSR).empty());

    Cheat("ADD_CARD", {std::to_string(SECOND_SSR)});
    // Checked right after the first copy, since the push is expected with that one.
    ASSERT_TRUE(client.Has<RecvAlbumCardMemorialInsertR>());
    Cheat("ADD_CARD", {std::to_string(SECOND_SSR)});
    const List<CardMemorialDataP> memorials = memorialsOf(SECOND_SSR);
    ASSERT_EQ(memorials.size(), 1u) << "a second copy opens nothing more";
    EXPECT_EQ(memorials[0].memorial_id, 1u);
    EXPECT_EQ(memorials[0].play_flag, 0);
}

TEST_F(GrowthTest, AGrowthThatCannotBePaidForOrNamesWhatIsNotThereChangesNothing) {
    const u64 base = AddCards(SR_VOCAL, 1)[0];
    const List<u64> cards = AddCards(N_VOCAL, 2);
    const ItemDataP notes = Stack(VOCAL_NOTES);
    const ItemDataP badge = Stack(TRAINING_BADGE);
    // Locks one of the two cards for the case that needs it; the other stays free for the rest.
    client.Do(RecvUpdateCardLock{cards[1], 1});

    const string before = JsonManager::ToJson(client.State());
    // The requests go out while this list is being built, from top to bottom, and each case relies
    // on the ones before it having changed nothing. Six units are one more than the stack holds,
    // the badge is an item for training and not for mixing, and the N card is no copy of the SR
    // base. The talent test below raises the player to level 5 before it mixes; here that step is
    // left out.
    const List<std::pair<RESULT_CODE, RESULT_CODE>> results = {
        {client.Try(RecvMixCard{base, {}, {}}), ERROR_DATA_MISMATCH},
        {client.Try(RecvMixCard{base, {base}, {}}), ERROR_CARD_UNIQID_DUPLICATE},
        {client.Try(RecvMixCard{base, {cards[0], cards[0]}, {}}), ERROR_CARD_UNIQID_DUPLICATE},
        {client.Try(RecvMixCard{base, {cards[1]}, {}}), ERROR_CARD_IS_LOCKED},
        {client.Try(RecvMixCard{base, {}, List<u64>(6, notes.item_uniqid)}), ERROR_SHORTAGE_ITEM},
        {client.Try(RecvMixCard{base, {}, {badge.item_uniqid}}), ERROR_ITEM_USE_UNABLE},
        {client.Try(RecvTrainingCard{base, {cards[0]}, {}}), ERROR_DATA_MISMATCH},
        {client.Try(RecvTalentMix{base, {cards[0]}, {}}), ERROR_NOT_COMPLIANT},
        {client.Try(RecvMixCard{base, {999}, {}}), ERROR_CARD_NOT_FOUND},
    };
    for (const auto& [got, expected] : results) EXPECT_EQ(got, expected);

    // The mix below costs 100 for the card and 3 × 100 for the units, so 399 is one coin short.
    Cheat("UPDATE_CURRENCY", {"1", "399"});
    const string poor = JsonManager::ToJson(client.State());
    EXPECT_EQ(
        client.Try(RecvMixCard{base, {cards[0]}, {notes.item_uniqid, notes.item_uniqid, notes.item_uniqid}}),
        ERROR_SHORTAGE_ITEM);
    EXPECT_EQ(JsonManager::ToJson(client.State()), poor);
    // Between the two snapshots the coins were changed, and the text shows it, so comparing states
    // this way does notice money that was spent.
    EXPECT_NE(before, poor);
}

// Card 101's best position is the centre, at level 1 of 5. Floor tape raises it, a centre mark moves it
// there.
TEST_F(GrowthTest, PositionItemsRaiseTheBestPositionToItsTopAndNeverMoveItWhereItIs) {
    const u64 base = AddCards(N_VOCAL, 1)[0];
    const ItemDataP tape = Stack(111);
    const ItemDataP mark = Stack(112);
    // Five tapes would take the level from 1 to 6, past its top of 5, and the whole mix is refused
    // instead of the surplus being dropped.
    EXPECT_EQ(client.Try(RecvMixCard{base, {}, List<u64>(5, tape.item_uniqid)}), ERROR_ITEM_IS_MAX);
    // One mark is refused because the card is at the centre already; two at once get a code of
    // their own.
    EXPECT_EQ(client.Try(RecvMixCard{base, {}, {mark.item_uniqid}}), ERROR_ITEM_USE_UNABLE);
    EXPECT_EQ(client.Try(RecvMixCard{base, {}, {mark.item_uniqid, mark.item_uniqid}}),
              ERROR_MIX_ITEM_NUMBER_MORE);

    // Four tapes lead from 1 to exactly 5, at 2,000 coins each. That leaves 2,000 of the 10,000.
    client.Do(RecvMixCard{base, {}, List<u64>(4, tape.item_uniqid)});
    EXPECT_EQ(Card(base)->position_level_c, 5);
    EXPECT_EQ(Card(base)->exp, 0u) << "position items give no experience";
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FREE), 10000u - 4 * 2000);
}

TEST_F(GrowthTest, TrainingRaisesTheChanceRankByCopiesAndItemsUpToItsMaximum) {
    const List<u64> copies = AddCards(N_VOCAL, 5);
    const ItemDataP badge = Stack(TRAINING_BADGE);
    client.Do(RecvTrainingCard{copies[0], {copies[1], copies[2]}, {badge.item_uniqid}});
    EXPECT_EQ(client.Got<RecvTrainingCardInfoR>().card_data->chance_rank, 4u)
        << "from 1, two copies and a badge";
    EXPECT_EQ(Card(copies[0])->chance_rank, 4u);
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FREE), 10000u - 2 * 500 - 3000);

    // Two copies and a badge would make 4 + 3 = 7, but the rank stops at 5 and the training goes
    // through, unlike the tapes above. Once the rank is at its top, a further training is refused.
    client.Do(RecvTrainingCard{copies[0], {copies[3], copies[4]}, {badge.item_uniqid}});
    EXPECT_EQ(Card(copies[0])->chance_rank, 5u) << "the N card's maximum";
    // The five copies are used up by now, apart from the base, so another is needed for the
    // refusal.
    const List<u64> more = AddCards(N_VOCAL, 1);
    EXPECT_EQ(client.Try(RecvTrainingCard{copies[0], more, {}}), ERROR_CARD_IS_MAX);
}

TEST_F(GrowthTest, ATalentMixRollsItsChanceAndSpendsTheMaterialsEitherWay) {
    Cheat("UPDATE_LEVEL", {"5"});
    const u64 base = AddCards(SR_VOCAL, 1)[0];
    // An N material adds 156 hundredths of a percent to an SR card: the roll mostly fails.
    for (const u64 card : AddCards(N_VOCAL, 3)) {
        // The chance is 1.56%, so a success is rare but possible. The checks hold either way: the
        // reply must agree with the stored level, some result must be named, and the material must
        // be gone.
        client.Do(RecvTalentMix{base, {card}, {}});
        const RecvTalentMixInfoR info = client.Got<RecvTalentMixInfoR>();
        EXPECT_EQ(info.card_data->talent_level, Card(base)->talent_level);
        EXPECT_NE(info.success_type, TALENT_MIX_SUCCESS_TYPE::NONE);
        EXPECT_FALSE(Card(card));
    }
    // Each mix costs 1,000 coins, whether the roll succeeds or not.
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FREE), 10000u - 3 * 1000);

    // A talent seed adds 100 % to an N card.
    const u64 small = AddCards(N_VOCAL, 1)[0];
    const ItemDataP seed = Stack(301);
    // Taken before the mix, so that the rise by one can be checked. At 100% the outcome is certain
    // and can be named.
    const u32 level = Card(small)->talent_level;
    client.Do(RecvTalentMix{small, {}, {seed.item_uniqid}});
    EXPECT_EQ(client.Got<RecvTalentMixInfoR>().success_type, TALENT_MIX_SUCCESS_TYPE::NORMAL);
    EXPECT_EQ(Card(small)->talent_level, level + 1);
}

TEST_F(GrowthTest, APanelOpensAfterItsParentIsPaidForOnceAndEndsTheTutorialStep) {
    const u64 card = AddCards(N_VOCAL, 1)[0];
    Cheat("UPDATE_TUTORIAL_FLAG", {"0", "6"});
    // The vocal value and the stars are recorded before the first panel, since the checks below
    // compare differences.
    const u32 vocal = Card(card)->vocal;
    const StarDataP stars = client.State().player_data.star_data;

    // Panel 2 has panel 1 as its parent and stays shut until that one is open; the same request
    // goes through at the end of the test.
    EXPECT_EQ(client.Try(RecvPanelRelease{card, 2}), ERROR_PANEL_PARENT_NOT_RELEASE);
    const HttpRequest root =
        client.Compose(RecvPanelRelease::Id, JsonManager::ToJson(RecvPanelRelease{card, 1}));
    ASSERT_EQ(client.Post(root), SUCCESS);
    EXPECT_EQ(client.Got<RecvPanelReleaseInfoR>().panel_data.panel_id, 1u);
    ASSERT_EQ(client.Post(root), SUCCESS) << "a resend";
    // A new request for an open panel is refused, while the resent one above was answered with
    // SUCCESS.
    EXPECT_EQ(client.Try(RecvPanelRelease{card, 1}), ERROR_PANEL_ALREADY_RELEASE);

    const LoadDataP state = client.State();
    // The resend must not have stored the panel a second time.
    EXPECT_EQ(std::ranges::count(state.panel_list, card, &PanelDataP::card_uniqid), 1);
    EXPECT_TRUE(Contains(state.player_data.tutorial_flag_list, TUTORIAL_FLAG::IDOL_SPHERE_PLAY));
    // The first panel of the first board costs 200 coins and 10 vocal stars, and gives 50 vocal.
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FREE), 10000u - 200);
    EXPECT_EQ(state.player_data.star_data.vocal_star, stars.vocal_star - 10);
    EXPECT_EQ(Card(card)->vocal, vocal + 50);

    client.Do(RecvPanelRelease{card, 2});
    // The board has no panel 99, which gets another code than a panel whose parent is closed.
    EXPECT_EQ(client.Try(RecvPanelRelease{card, 99}), ERROR_PANEL_DATA_NOT_GET);
}

} // namespace
} // namespace kelm::server
