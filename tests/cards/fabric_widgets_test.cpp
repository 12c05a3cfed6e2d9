#include "cards/growth/fabric_widgets.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/kit_test.h"
#include "userdata/cards/card_data.h"
#include "userdata/items/item_data.h"

namespace kelm::growth {
namespace {

/// One row of the material items, as the growth pages lay it out, over a choice that the test holds.
class FabricItemRowTest : public KitTest {
protected:
    FabricItemRowTest() {
        m_canvas = Build(R"(<Layout namespace="growth"><Use file="Layouts/Cards/growth.xml"/>
            <Canvas><FabricItemElement/></Canvas></Layout>)");
        StepFrames();
    }

    bool IsGray(string_view button) const {
        return m_canvas->FindDeep(button, true)->GetComponent<UIButtonEvent>()->IsGrayOut();
    }

    Ref<SceneObject> m_canvas;
};

// The minus needs a unit of the row's item among the choice; the plus needs an owned unit left and room in
// the choice, whatever fills it.
TEST_F(FabricItemRowTest, ItsButtonsFollowTheUnitsOwnedAndTheRoomLeft) {
    const struct {
        const char* name;
        u32 owned;
        int unitsChosen, otherUnits, cards, max;
        bool isMinusGray, isPlusGray;
    } cases[] = {
        {"none chosen", 5, 0, 0, 0, 10, true, false},
        {"every owned unit chosen", 2, 2, 0, 0, 10, false, true},
        {"the choice full of cards and other items", 5, 1, 3, 6, 10, false, true},
        {"one place left", 5, 1, 2, 6, 10, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto item = New<ItemData>(ItemDataP{.item_uniqid = 1, .item_id = 101, .amount = each.owned});
        const auto other = New<ItemData>(ItemDataP{.item_uniqid = 2, .item_id = 102, .amount = 9});
        PtrList<ItemData> units(each.unitsChosen, item);
        units.insert(units.end(), each.otherUnits, other);
        const PtrList<CardData> cards(each.cards, New<CardData>(101));
        const Ref<FabricItemElementUI> row = m_canvas->GetComponentInChildren<FabricItemElementUI>(true);
        row->SetSelectedList(cards, units);
        row->SetMaxFabricCount(each.max);
        row->SetDisp(item);
        EXPECT_EQ(m_canvas->FindDeep("nameLabelUI", true)->GetComponent<Label>()->Text(), "Vocal Notes");
        EXPECT_EQ(m_canvas->FindDeep("haveCountUI", true)->GetComponent<Label>()->Text(),
                  fmt::to_string(each.owned));
        EXPECT_EQ(m_canvas->FindDeep("useCountUI", true)->GetComponent<Label>()->Text(),
                  fmt::to_string(each.unitsChosen));
        EXPECT_EQ(IsGray("minusButtonUI"), each.isMinusGray);
        EXPECT_EQ(IsGray("plusButtonUI"), each.isPlusGray);
    }
}

} // namespace
} // namespace kelm::growth
