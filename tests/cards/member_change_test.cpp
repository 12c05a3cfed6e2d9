/*
 * Hands cards to the member change panel of the real layout file and reads back which of its
 * widgets show and what a label says. The canvas is built once per test; Show passes a card to the
 * block named "now" and steps the frames, and the two readers then look widgets up by name under
 * the same canvas.
 */
#include "cards/card_list/member_change_ui.h"
#include "platform/widgets/label.h"
#include "ui/kit_test.h"
#include "userdata/cards/card_data.h"

namespace kelm::card_list {
namespace {

/// One side of the member change, as the card list holds it.
class MemberChangeInfoTest : public KitTest {
protected:
    MemberChangeInfoTest() {
        m_canvas = Build(R"(<Layout><Use file="Layouts/Cards/member_change.xml"/>
            <Canvas><MemberInfo name="now" caption="Now"/></Canvas></Layout>)");
        StepFrames();
    }

    void Show(const Ptr<CardData>& card) {
        m_canvas->FindDeep("now", true)
            ->GetComponent<MemberChangeInfoUI>()
            ->SetDisp(false, POSITION_TYPE::CENTER, card, {});
        StepFrames();
    }

    string TextOf(string_view name) const {
        return m_canvas->FindDeep(name, true)->GetComponent<Label>()->Text();
    }
    // Active in the hierarchy, so a widget under a hidden parent counts as not shown.
    bool Shown(string_view name) const { return m_canvas->FindDeep(name, true)->IsActiveInHierarchy(); }

    Ref<SceneObject> m_canvas;
};

TEST_F(MemberChangeInfoTest, AnEmptySlotShowsItsPanelWithTheValuesOfNoCard) {
    Show(CardData::DUMMY());
    EXPECT_TRUE(Shown("emptyBaseUI"));
    EXPECT_FALSE(Shown("cardIconUI"));
    EXPECT_TRUE(Shown("cardParamUI"));
    EXPECT_EQ(TextOf("chanceRankLabelUI"), "0");

    // Her SR card, which has values of its own.
    Show(New<CardData>(CardDataP{.card_uniqid = 7, .card_id = 103, .level = 1, .chance_rank = 3}));
    // The same panel gets the second card, so what the empty slot showed has to be undone.
    EXPECT_FALSE(Shown("emptyBaseUI"));
    EXPECT_TRUE(Shown("cardIconUI"));
    EXPECT_EQ(TextOf("chanceRankLabelUI"), "3");
}

} // namespace
} // namespace kelm::card_list
