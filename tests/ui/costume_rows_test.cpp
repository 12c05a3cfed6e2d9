#include "ui/buttons/button_event.h"
#include "ui/cards/costume_rows.h"
#include "ui/kit_test.h"
#include "userdata/cards/card_data.h"

namespace kelm {
namespace {

class CostumeRowsTest : public KitTest {
protected:
    CostumeRowsTest() {
        Show("<CostumeSlotTable/>");
        m_tableUI = Get<CostumeBaseUITable>("costumeBaseUITable");
        m_tableUI->mReleased = [this](COSTUME_TYPE type, const Ptr<CardData>& card) {
            m_heard.push_back(fmt::format("{} {}", EnumName(type), card->UniqId()));
        };
    }

    /// The first slot button of the first row.
    Ref<UIButtonEvent> FirstSlot() const { return Get<UIButtonEvent>("slot0"); }

    Ref<CostumeBaseUITable> m_tableUI;
};

TEST_F(CostumeRowsTest, AnEmptySlotReportsItsKindAndCardAndAPositionThatLostItsCardReportsNothing) {
    const Ptr<CardData> card = New<CardData>(CardDataP{.card_uniqid = 5, .card_id = 10});
    m_tableUI->SetDisp(PtrList<CardData>{card});
    StepFrames();
    ASSERT_TRUE(FirstSlot()->IsActiveInHierarchy()) << "a card that wears nothing shows every slot";
    FirstSlot()->mReleased();
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("BODY 5"));

    // The card has left the position: its slots still show, and a tap on one opens nothing for her.
    m_tableUI->SetDisp(PtrList<CardData>{});
    StepFrames();
    ASSERT_TRUE(FirstSlot()->IsActiveInHierarchy());
    FirstSlot()->mReleased();
    EXPECT_THAT(TakeHeard(), testing::IsEmpty());
}

} // namespace
} // namespace kelm
