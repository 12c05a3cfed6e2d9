/*
 * Builds card and costume lists from inline markup, hands them cards through SetDisp and checks
 * which places fall back to the empty frame and what their callbacks report. Each test stores the
 * shown root first, since the lookups search beneath it.
 */
#include "live/ten_idol_live_setup/item_lists.h"
#include "ui/kit_test.h"
#include "userdata/cards/card_data.h"

#include <gmock/gmock.h>

namespace kelm::ten_idol_live_setup {
namespace {

class ItemLists : public KitTest {
protected:
    // The true makes the search reach inactive objects too, so ShowsEmpty can find a frame that is
    // switched off and answer false.
    Ref<SceneObject> Cell(string_view name) const { return m_root->FindDeep(name, true); }
    Ref<SceneObject> m_root;
    bool ShowsEmpty(string_view cell) const {
        return Cell(cell)->FindDeep("unsetBaseUI", true)->IsActiveSelf();
    }
};

TEST_F(ItemLists, EveryPlaceReportsItsIndexAndCardAndBlankCardsShowTheEmptyFrame) {
    m_root = Show(R"(<CardItemUIList name="cards"><Repeat count="10">
              <CardItemUI name="place$i"><IconSlot name="unsetBaseUI" width="84"/><CardIcon width="84"/></CardItemUI>
            </Repeat></CardItemUIList>)");
    const Ref<CardItemUIList> list = Get<CardItemUIList>("cards");
    // Four blank cards for ten places: place0 to place3 get a DUMMY card, place4 to place9 get
    // none. So place3 is the last with a card and place9 lies past the end.
    const PtrList<CardData> cards(4, CardData::DUMMY());

    List<int> reported;
    PtrList<CardData> reportedCards;
    list->mReleased = [&](int index, const Ptr<CardData>& card) {
        reported.push_back(index);
        reportedCards.push_back(card);
    };
    list->SetDisp(cards);
    for (const string_view place : {"place0", "place3", "place9"}) EXPECT_TRUE(ShowsEmpty(place)) << place;

    // The handler is called directly, so no touch input takes part, only the way from the frame to
    // the list's callback.
    Cell("place3")->FindDeep("unsetBaseUI", true)->GetComponent<UIButtonEvent>()->mReleased();
    Cell("place9")->FindDeep("unsetBaseUI", true)->GetComponent<UIButtonEvent>()->mReleased();
    EXPECT_THAT(reported, testing::ElementsAre(3, 9));
    EXPECT_THAT(reportedCards, testing::ElementsAre(CardData::DUMMY(), nullptr))
        << "a place past the end of the list holds no card";
}

TEST_F(ItemLists, TenCardsShowTheirIconsWithTheirNewMarksAndALongPressReportsItsCard) {
    m_root = Show(R"(<CardItemUIList name="cards"><Repeat count="10">
              <CardItemUI name="place$i"><IconSlot name="unsetBaseUI" width="84"/><CardIcon width="84"/></CardItemUI>
            </Repeat></CardItemUIList>)");
    const Ref<CardItemUIList> list = Get<CardItemUIList>("cards");
    PtrList<CardData> cards;
    // All ten share card_id 101 and differ by card_uniqid. The flag set at i == 7 lands at index
    // 6, hence place6 below.
    for (u64 i = 1; i <= 10; ++i)
        cards.push_back(
            New<CardData>(CardDataP{.card_uniqid = i, .card_id = 101, .level = 1, .new_flag = i == 7}));
    Ptr<CardData> held;
    list->mHold = [&](const Ptr<CardData>& card) { held = card; };
    list->SetDisp(cards);

    for (int i = 0; i < 10; ++i) {
        const string place = fmt::format("place{}", i);
        EXPECT_FALSE(ShowsEmpty(place)) << place;
        EXPECT_EQ(Cell(place)->FindDeep("newIconUI", true)->IsActiveSelf(), i == 6) << place;
    }
    Cell("place6")->GetComponentInChildren<UICardIcon>(true)->mHold(cards[6]);
    EXPECT_EQ(held, cards[6]);
}

TEST_F(ItemLists, ANullOrAnEmptyPlacesCardWearsNothing) {
    m_root = Show(R"(<CostumeItemUIList name="costumes"><Repeat count="4">
              <CostumeItemUI name="part$i"><IconSlot name="unsetBaseUI" width="64"/><CostumeIcon width="64"/></CostumeItemUI>
            </Repeat></CostumeItemUIList>)");
    // Both cases go through the same list in turn, so the DUMMY card is set over what null left
    // behind.
    for (const auto& [what, card] :
         {std::pair("null", Ptr<CardData>()), std::pair("empty place", CardData::DUMMY())}) {
        Get<CostumeItemUIList>("costumes")->SetDisp(card);
        for (const string_view part : {"part0", "part1", "part2", "part3"})
            EXPECT_TRUE(ShowsEmpty(part)) << what << " " << part;
    }
}

} // namespace
} // namespace kelm::ten_idol_live_setup
