#include "ui/buttons/button_event.h"
#include "ui/cards/card_rows.h"
#include "ui/kit_test.h"
#include "userdata/cards/card_data.h"

namespace kelm {
namespace {

class UnderCardRowTest : public KitTest {
protected:
    UnderCardRowTest() {
        Show("<CardSlotRow/>");
        m_rowUI = Get<UnderCardBaseUIList>("underCardBaseUIList");
        m_rowUI->mReleased += [this](POSITION_TYPE position) {
            m_heard.push_back(fmt::format("{} {}", EnumName(position), static_cast<int>(position)));
        };
    }

    /// Which of the five frames show: "12345" for all, a dot for a hidden one.
    string Shown() const {
        string seen;
        for (int i = 0; i < 5; ++i) seen += Frame(i)->IsActiveSelf() ? char('1' + i) : '.';
        return seen;
    }
    Ref<UIButtonEvent> Frame(int index) const { return Get<UIButtonEvent>(fmt::format("slot{}", index)); }

    static Ptr<CardData> Card(u64 uniqId) {
        return New<CardData>(CardDataP{.card_uniqid = uniqId, .card_id = 10});
    }

    Ref<UnderCardBaseUIList> m_rowUI;
};

// A frame shows where the slot is empty: no card, a card of uniq id 0, or past the end of a short list. A tap
// on one reports its position while the row's condition holds, and nothing otherwise.
TEST_F(UnderCardRowTest, AnEmptySlotShowsItsFrameAndReportsItsPositionWhileTheRowAllows) {
    m_rowUI->SetDisp(PtrList<CardData>{Card(5), Card(0), Card(7)});
    StepFrames();
    EXPECT_EQ(Shown(), ".2.45");
    TapWhereReached(Frame(3));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("LEFT_SIDE 4"));

    bool isOpen = false;
    m_rowUI->mCanRelease = [&isOpen] { return isOpen; };
    TapWhereReached(Frame(3));
    EXPECT_THAT(TakeHeard(), testing::IsEmpty());

    // The next unit fills the second slot and empties the first: the frames follow it.
    isOpen = true;
    m_rowUI->SetDisp(PtrList<CardData>{nullptr, Card(6), Card(7), Card(8), Card(9)});
    StepFrames();
    EXPECT_EQ(Shown(), "1....");
    TapWhereReached(Frame(0));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("CENTER 1"));
}

} // namespace
} // namespace kelm
