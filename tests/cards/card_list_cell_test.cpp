/*
 * Checks when a card in the list's grid is drawn greyed. The fixture builds one cell, and
 * ShowsGreyed gives it settings and a card, then reads the grey state back from the icon's button.
 */
#include "cards/card_list/card_list_ui.h"
#include "ui/kit_test.h"

namespace kelm::card_list {
namespace {

/// A cell of the card list's grid, showing her card 7.
class CardListCellTest : public KitTest {
protected:
    CardListCellTest() {
        m_root =
            Show(R"(<Widget name="cell" size="112 112" with="card_list.CardItemUI"><CardIcon/></Widget>)");
        m_cell = Get<CardItemUI>("cell");
    }

    bool ShowsGreyed(const GridSettings& settings) {
        m_cell->SetSettings(settings);
        // The unique id 7 is what the cases list as not to be chosen; the card id 103 plays no
        // part in them.
        m_cell->SetDisp(New<CardData>(CardDataP{.card_uniqid = 7, .card_id = 103, .level = 1}));
        return m_root->FindDeep("cardIconUI", true)->GetComponent<UIButtonEvent>()->IsGrayOut();
    }

    Ref<SceneObject> m_root;
    Ref<CardItemUI> m_cell;
};

TEST_F(CardListCellTest, ACardIsGreyedWhenItCannotBeChosenOrTheCallersTestSaysSo) {
    const auto never = [](const Ptr<CardData>&) { return false; };
    const auto always = [](const Ptr<CardData>&) { return true; };
    struct Case {
        const char* what;
        List<u64> cannotSelected;
        Func<bool(const Ptr<CardData>&)> isGrayOut;
        bool greyed;
    };
    // Either reason is enough: {3, 7} holds card 7 and greys it though the test returns false. An
    // empty function counts as no objection.
    const Case cases[] = {
        {"listed as not to be chosen, though the test passes it", {3, 7}, never, true},
        {"the caller's test greys it", {}, always, true},
        {"another card is listed and the test passes it", {8}, never, false},
        {"no test at all", {}, {}, false},
    };
    // The same cell serves all four cases, so the last two also show that an earlier grey is
    // undone.
    for (const Case& each : cases) {
        GridSettings settings;
        settings.cannotSelectedCardUniqIdList = each.cannotSelected;
        settings.isGrayOut = each.isGrayOut;
        EXPECT_EQ(ShowsGreyed(settings), each.greyed) << each.what;
    }
}

} // namespace
} // namespace kelm::card_list
