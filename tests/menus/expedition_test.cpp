#include "menus/expedition_edit/run_task.h"
#include "menus/expedition_list/expedition_detail_ui.h"
#include "ui/buttons/count_slider.h"
#include "userdata/decks/save_deck_data.h"
#include "userdata/managers/mng_deck_data.h"

#include "support/player_test.h"

namespace kelm {
namespace {

using ExpeditionTest = SampleTablesTest;

/// Paging wraps at both ends, and Decide hands back what paging reached: the list is the shown, sorted one.
TEST_F(ExpeditionTest, PagingGoesRoundTheShownList) {
    const PtrList<ExpeditionMst> shown = ExpeditionTable::List();
    ASSERT_GE(shown.Count(), 3);
    const auto idAt = [&](int index) { return shown[index]->ExpeditionId(); };
    const int last = shown.Count() - 1;
    const std::tuple<int, int, int> cases[] = {{0, -1, last}, {last, 1, 0}, {1, 1, 2}, {1, -1, 0}};
    for (const auto& [from, offset, to] : cases)
        EXPECT_EQ(expedition_list::PageOf(shown, *shown[from], offset)->ExpeditionId(), idAt(to))
            << from << offset;
}

/// From a row that is no longer in the list (filtered out, say), paging starts before the first row.
TEST_F(ExpeditionTest, PagingFromARowOutsideTheListStartsBeforeTheFirst) {
    const PtrList<ExpeditionMst> shown = ExpeditionTable::List();
    ASSERT_GE(shown.Count(), 3);
    ExpeditionMst gone{};
    for (const Ptr<ExpeditionMst>& row : shown)
        gone.m_expeditionId = std::max(gone.ExpeditionId(), row->ExpeditionId() + 1);
    EXPECT_EQ(expedition_list::PageOf(shown, gone, 1), shown[0]);
    EXPECT_EQ(expedition_list::PageOf(shown, gone, -1), shown[shown.Count() - 2]);
}

TEST_F(ExpeditionTest, CorrectionsScaleEachParameterInTenThousandths) {
    ExpeditionMst mst{};
    mst.m_vocalCorrection = 12000;
    mst.m_danceCorrection = 10000;
    mst.m_styleCorrection = 0;
    EXPECT_EQ(mst.GetVocalParam(1000), 1200u) << "a fifth more";
    EXPECT_EQ(mst.GetDanceParam(1001), 1001u);
    EXPECT_EQ(mst.GetStyleParam(1000), 0u);
    EXPECT_EQ(mst.GetVocalParam(7), 8u) << "the product first, the quotient truncated";
}

/// Cards of the sample tables: two of one idol, and one each of five others.
class ExpeditionPartyTest : public SampleTablesTest {
protected:
    void SetUp() override {
        SampleTablesTest::SetUp();
        std::map<u32, List<u32>> cardsByIdol;
        for (const Ptr<CardMst>& mst : CardTable::ListWithoutTutorial())
            cardsByIdol[mst->CharaId()].push_back(mst->CardId());
        ASSERT_GE(cardsByIdol.size(), 6u);
        const auto twice =
            std::ranges::find_if(cardsByIdol, [](const auto& idol) { return idol.second.size() >= 2; });
        ASSERT_NE(twice, cardsByIdol.end());
        u64 uniqId = 1;
        const auto add = [&](u32 cardId) {
            cards.push_back(New<CardData>(CardDataP{.card_uniqid = uniqId++, .card_id = cardId, .level = 1}));
        };
        add(twice->second[0]);
        add(twice->second[1]);
        for (const auto& [idol, ids] : cardsByIdol)
            if (idol != twice->first && cards.Count() < 7) add(ids[0]);
    }

    /// The unique ids of `list`, 0 for an empty slot.
    static List<u64> Ids(const PtrList<CardData>& list) {
        return Select(list, [](const Ptr<CardData>& card) { return card ? card->UniqId() : 0; });
    }

    /// 1 and 2 are of one idol; 3 to 7 of five others.
    PtrList<CardData> cards;
};

/// What a slot may take: no idol twice, save that the slots' own cards may change places; the idol of the
/// card replaced comes free again; the replaced card is never offered, nor a card outside the free ones.
TEST_F(ExpeditionPartyTest, CandidatesKeepFiveDifferentIdols) {
    const PtrList<CardData> slots = {cards[0], nullptr, cards[2], nullptr, nullptr};
    const PtrList<CardData> free = {cards[0], cards[1], cards[2], cards[3], cards[4]};
    const std::tuple<Ptr<CardData>, List<u64>, const char*> cases[] = {
        {nullptr, {1, 3, 4, 5}, "the other card of idol 1 is out; the slot cards may swap"},
        {cards[0], {2, 3, 4, 5}, "replacing card 1 frees its idol, and card 1 itself is not offered"},
        {cards[2], {1, 4, 5}, "card 3 is not offered for its own slot"},
    };
    for (const auto& [before, expected, why] : cases)
        EXPECT_EQ(Ids(expedition_edit::Candidates(slots, before, free)), expected) << why;
    EXPECT_EQ(Ids(expedition_edit::Candidates(slots, nullptr, {cards[3]})), List<u64>{4})
        << "a card in a saved deck is not among the free ones, so never offered";
}

TEST_F(ExpeditionPartyTest, PlacingASlotCardSwapsTheTwo) {
    PtrList<CardData> slots = {cards[0], nullptr, cards[2], nullptr, nullptr};
    expedition_edit::PlaceCard(slots, 0, cards[2]);
    EXPECT_EQ(Ids(slots), (List<u64>{3, 0, 1, 0, 0})) << "slot 1's card goes to slot 3";
    expedition_edit::PlaceCard(slots, 1, cards[2]);
    EXPECT_EQ(Ids(slots), (List<u64>{0, 3, 1, 0, 0})) << "an empty slot takes a card's place as well";
    expedition_edit::PlaceCard(slots, 3, cards[5]);
    EXPECT_EQ(Ids(slots), (List<u64>{0, 3, 1, 6, 0}));
}

/// A recommendation fills the slots in order, one card an idol; those it cannot fill stay empty and the party
/// cannot set off.
TEST_F(ExpeditionPartyTest, ARecommendationOfFewerThanFiveLeavesTheRestEmpty) {
    const PtrList<CardData> three = {cards[0], cards[1], cards[2], cards[3]};
    const PtrList<CardData> slots =
        expedition_edit::RecommendSlots(three, RecommendEditData(POSITION_PATTERN_TYPE::NONE));
    ASSERT_EQ(slots.Count(), 5);
    EXPECT_EQ(Count(slots, [](const Ptr<CardData>& card) { return bool(card); }), 3);
    EXPECT_FALSE(slots[3]);
    EXPECT_FALSE(slots[4]);
    EXPECT_FALSE(expedition_edit::IsFull(slots));
    EXPECT_EQ(ToList(Distinct(Select(NotNull(slots), &CardData::CharaId))).Count(), 3);
    EXPECT_TRUE(expedition_edit::IsFull(
        expedition_edit::RecommendSlots(cards, RecommendEditData(POSITION_PATTERN_TYPE::NONE))));
}

/// A party needs five different idols among the free cards, however many cards the player has.
TEST_F(ExpeditionPartyTest, APartyNeedsFiveDifferentIdols) {
    const PtrList<CardData> fourIdols = {cards[0], cards[1], cards[2], cards[3], cards[4]};
    EXPECT_FALSE(expedition_list::HasEnoughFreeCards(fourIdols)) << "five cards of four idols";
    EXPECT_TRUE(expedition_list::HasEnoughFreeCards({cards[0], cards[2], cards[3], cards[4], cards[5]}));
    EXPECT_TRUE(expedition_list::HasEnoughFreeCards(cards));
    EXPECT_FALSE(expedition_list::HasEnoughFreeCards({}));
}

using ExpeditionFreeCardsTest = OfflinePlayerTest;

/// A card under the main unit or in any saved unit is not free for an expedition; only one in no unit is.
TEST_F(ExpeditionFreeCardsTest, CardsInAnyUnitAreNotFree) {
    const Ptr<MainDeckData> main = MngDeckData::MainDeckData();
    const List<u64> outside = Select(expedition_list::FreeCards(), &CardData::UniqId);
    ASSERT_GE(outside.size(), 3u);
    ASSERT_FALSE(main->UnderCardUniqIdList().empty());
    const u64 under = outside[0], saved = outside[1], free = outside[2];
    MainDeckData other = *main;
    other.EditMainCard(0, other.CardUniqIdList()[0], saved);
    MngDeckData::SetSaveDeckData(CreateSaveDeckDataP(1, other));
    main->EditUnderCard(0, main->UnderCardUniqIdList()[0], under);

    const List<u64> freeNow = Select(expedition_list::FreeCards(), &CardData::UniqId);
    EXPECT_FALSE(Contains(freeNow, under)) << "under the main unit";
    EXPECT_FALSE(Contains(freeNow, saved)) << "in a saved unit";
    EXPECT_TRUE(Contains(freeNow, free));
    EXPECT_FALSE(Contains(freeNow, main->CardUniqIdList()[0])) << "in the main unit";
}

/// The count of a slider's position: each count has an equal stretch, and the far end is the maximum.
TEST_F(ExpeditionTest, ASliderPositionGivesAWholeCount) {
    const std::tuple<float, u32, u32> cases[] = {
        {0, 99, 1}, {1, 99, 99}, {0.5f, 99, 50}, {1, 1, 1}, {0.999f, 3, 3}};
    for (const auto& [position, max, count] : cases)
        EXPECT_EQ(CountAt(position, max), count) << position << " " << max;
}

} // namespace
} // namespace kelm
