/*
 * Feeds data to the condition gauge, the item row and the total of the live setup screen, then
 * reads back what their labels and sprites show. The fixture builds one canvas for each test from
 * layout files, and the tests reach the widgets and their parts by object name. Within a test the
 * same widget is filled again and again, so a later step also shows that nothing of an earlier one
 * is left over. Time moves only when a test steps it, which lets the gauge be read before and
 * after its animation.
 */
#include "platform/widgets/inspection.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "produce/live_setup/rehearsal_ui.h"
#include "produce/live_setup/total_param_ui.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/item_icon.h"
#include "ui/kit_test.h"
#include "ui/text/label_color.h"
#include "userdata/decks/deck_data.h"
#include "userdata/items/item_data.h"
#include "userdata/quests/ilesson_data.h"
#include "userdata/quests/lesson_data.h"
#include "userdata/social/support_user_data.h"

namespace kelm::live_setup {
namespace {

// Hands the gauge a condition and a maximum straight from the constructor, so that its lesson
// overload can be tried without a lesson record. The bonus plays no part in the checks.
struct Lesson : ILessonData {
    u16 condition;
    u32 max;

    Lesson(u16 condition, u32 max) : condition(condition), max(max) {}
    u16 Condition() const override { return condition; }
    u32 ConditionMax() const override { return max; }
    int TotalBonus() const override { return 0; }
};

/// The condition gauge, the item slots and the total as the live setup screen lays them out.
class SetupWidgetsTest : public KitTest {
protected:
    SetupWidgetsTest() {
        m_canvas = Build(R"(<Layout namespace="live_setup"><Use file="Layouts/Produce/rehearsal.xml"/>
            <Use file="Layouts/Produce/versus.xml"/><Canvas><ConditionGauge/><ItemSlots/><TotalParam/><Label name="reference" with="UILabelColor"/></Canvas></Layout>)");
        StepFrames();
    }

    template <class T>
    Ref<T> Get(string_view name) const {
        return m_canvas->FindDeep(name, true)->GetComponent<T>();
    }

    /// Fill, fraction, face and gauge sprite.
    string Gauge() const {
        // Two decimals keep the fill comparable as text: 45 of 90 prints as 0.50. The face and the
        // bar both stand in the line, so a change of colour that reaches only one of them fails.
        return fmt::format("{:.2f} {} {} {}", Get<Sprite>("bar")->FillAmount(),
                           Get<Label>("conditionLabelUI")->Text(),
                           Get<Sprite>("conditionIconUI")->SpriteName(), Get<Sprite>("bar")->SpriteName());
    }

    Ref<SceneObject> m_canvas;
};

TEST_F(SetupWidgetsTest, TheConditionGaugeShowsTheConditionAtOnceOrOnceItHasMoved) {
    // The sample table: red to 30, yellow to 60, green above.
    const Ref<ConditionGaugeUI> gauge = Get<ConditionGaugeUI>("conditionGaugeUI");
    const struct {
        i32 condition;
        u32 max;
        const char* shown;
    } atOnce[] = {
        {25, 100, "0.25 25/100 icon_condition_red gauge_condition_03"},
        {45, 90, "0.50 45/90 icon_condition_yellow gauge_condition_02"},
        {80, 100, "0.80 80/100 icon_condition_green gauge_condition_01"},
    };
    for (const auto& c : atOnce) {
        bool isDone = false;
        // A duration is not an animation.
        gauge->UpdateGaugeDisp(c.condition, c.max, 0, 1, false, Ease::Linear, [&] { isDone = true; });
        EXPECT_TRUE(isDone) << c.shown << ": completed before the call returns";
        EXPECT_EQ(Gauge(), c.shown);
    }

    // The gauge still holds the last row above, 80 of 100 in green, and the check before the first
    // step relies on that.
    bool isDone = false;
    // This overload takes the condition and the maximum from the lesson. The colour goes by their
    // share: 30 of 60 is half and so yellow, though a plain 30 would still be in the red band.
    gauge->UpdateGaugeDisp(Lesson(30, 60), 0.5f, true, Ease::Linear, [&] { isDone = true; });
    EXPECT_FALSE(isDone);
    EXPECT_EQ(Gauge(), "0.80 80/100 icon_condition_green gauge_condition_01")
        << "nothing before the first step";
    // Longer than the 0.5 seconds of the animation, so the end state and the callback are both
    // due.
    StepSeconds(0.6f);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(Gauge(), "0.50 30/60 icon_condition_yellow gauge_condition_02");
}

TEST_F(SetupWidgetsTest, TheItemRowMakesFiveSlotsAndFillsThemInOrder) {
    const Ref<ItemIconUIList> row = Get<ItemIconUIList>("itemIconUIList");
    const auto item = [](u32 id) {
        return New<ItemData>(ItemDataP{.item_uniqid = id, .item_id = id, .amount = 1});
    };
    // The second call replaces the first: item 3 takes the first slot, and the second slot, which
    // held item 2, has to be cleared.
    row->SetDisp({item(1), item(2)});
    row->SetDisp({item(3), item(0)}); // an item of id 0 leaves its slot empty
    const Ref<SceneObject> slots = m_canvas->FindDeep("slots", true);
    ASSERT_EQ(slots->ChildCount(), 5) << "made once";
    string shown;
    for (int i = 0; i < 5; ++i) {
        const Ref<Transform> slot = slots->GetChild(i);
        // `itemBaseUI` is found even where it is inactive, and its own active flag tells a filled
        // slot from an empty one.
        shown += slot->FindDeep("itemBaseUI", true)->IsActiveSelf() ? "item " : "empty ";
    }
    EXPECT_EQ(shown, "item empty empty empty empty ");

    // A sixth item has no slot.
    row->SetDisp({item(1), item(2), item(3), item(4), item(5), item(6)});
    EXPECT_EQ(slots->ChildCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(slots->GetChild(i)->FindDeep("itemBaseUI", true)->IsActiveSelf()) << i;
}

TEST_F(SetupWidgetsTest, ASlotReportsItsEmptyBaseOrTheItemTappedOrHeld) {
    const Ref<ItemIconUIList> row = Get<ItemIconUIList>("itemIconUIList");
    const auto item = [](u32 id) {
        return New<ItemData>(ItemDataP{.item_uniqid = id, .item_id = id, .amount = 1});
    };
    row->SetDisp({item(1), item(2)});
    // The handlers below hold this text by reference, so the row must not be touched once the test
    // body has ended.
    string heard;
    row->mReleasedBaseUI = [&] { heard += "base "; };
    row->mReleasedItemIconUI = [&](const Ptr<ItemData>& tapped) {
        heard += fmt::format("tap {} ", tapped->ItemId());
    };
    row->mHoldItemIconUI = [&](const Ptr<ItemData>& held) {
        heard += fmt::format("hold {} ", held->ItemId());
    };
    const Ref<SceneObject> slots = m_canvas->FindDeep("slots", true);
    // Takes the first target with a point inside the slot, turns that screen point into design
    // coordinates and presses there for the given seconds. The return ends the search, so the
    // failure is reached only when the slot offers no target.
    const auto touchSlot = [&](int index, float seconds) {
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.point && target.object->IsChildOf(slots->GetChild(index)))
                return Tap(Canvas::ScreenToDesign(*target.point), seconds);
        ADD_FAILURE() << "slot " << index << " takes no tap";
    };
    // Two items fill slots 0 and 1, so slot 2 answers as an empty base and slot 1 with item 2.
    touchSlot(2, 0);
    touchSlot(1, 0);
    touchSlot(1, UIButtonEvent::HOLD_TIME); // lifted as the hold comes, so no tap as well
    EXPECT_EQ(heard, "base tap 2 hold 2 ");
}

TEST_F(SetupWidgetsTest, TheTotalShowsWhatTheItemsAddWithItsSignAndThePlateOfItsArrow) {
    using enum TotalParamArrowType;
    const struct {
        i64 total;
        i32 added;
        TotalParamArrowType arrow;
        const char* shown;
    } cases[] = {
        {1230, 12, UP_SMALL, "[b]1230[/b] [b]+12[/b] base_totalscore_up_s"},
        {997, -3, DOWN_SMALL, "[b]997[/b] [b]-3[/b] base_totalscore_down_s"},
        {1200, 0, DEFAULT, "[b]1200[/b] hidden hidden"},
        {4000, 800, UP, "[b]4000[/b] [b]+800[/b] base_totalscore_up"},
    };
    const Ref<TotalParamUI> widget = Get<TotalParamUI>("totalParamUI");
    for (const auto& c : cases) {
        // The result starts from default data and its three fields are then set by hand, so the
        // widget is tested apart from the way totals are worked out.
        TotalParamResult result(MainDeckData(), SupportUserData(), LessonData(), {});
        result.m_totalParam = c.total;
        result.m_totalAddParam = c.added;
        result.m_arrowType = c.arrow;
        widget->SetDisp(result);
        const Ref<Label> added = Get<Label>("totalAddParamLabelUI");
        const Ref<Sprite> base = Get<Sprite>("totalParamBaseUI");
        // With nothing added, the label and its plate are both hidden and no +0 appears. Writing
        // the word for a hidden part lets one comparison cover text, sprite and visibility.
        EXPECT_EQ(fmt::format("{} {} {}", Get<Label>("totalParamLabelUI")->Text(),
                              added->IsActiveSelf() ? added->Text() : "hidden",
                              base->IsActiveSelf() ? base->SpriteName() : "hidden"),
                  c.shown);
    }
}

TEST_F(SetupWidgetsTest, TheTotalTakesTheColourOfItsArrowAndTheAddOneOfItsSign) {
    using enum TotalParamArrowType;
    // Colour presets by number: 11 bonus red, 10 bonus orange, 18 setup total, 8 bonus aqua, 7 bonus blue;
    // the add is 4 (white outlined red) when up and 27 (white outlined blue) when down.
    const struct {
        // The arrow picks the colour of the total, and the sign alone that of the add: 900, 10 and
        // 1 all give 4, while -1 and -900 give 27.
        TotalParamArrowType arrow;
        i32 added;
        int total, add;
    } cases[] = {
        {UP, 900, 11, 4},        {UP_SMALL, 10, 10, 4}, {DEFAULT, 1, 18, 4},
        {DOWN_SMALL, -1, 8, 27}, {DOWN, -900, 7, 27},
    };
    const Ref<Label> reference = Get<Label>("reference");
    // Paints the spare label with the numbered preset and compares both text and outline colour,
    // so no colour values are copied into the test. The spare label is repainted on each call, so
    // its colours hold only for the comparison that follows.
    const auto looksLike = [&](const Ref<Label>& label, int type) {
        SetColorType(reference, static_cast<UI_LABEL_COLOR_TYPE>(type));
        return label->GetColor() == reference->GetColor() && label->EffectColor() == reference->EffectColor();
    };
    const Ref<TotalParamUI> widget = Get<TotalParamUI>("totalParamUI");
    for (const auto& c : cases) {
        TotalParamResult result(MainDeckData(), SupportUserData(), LessonData(), {});
        result.m_totalParam = 30000;
        result.m_totalAddParam = c.added;
        result.m_arrowType = c.arrow;
        widget->SetDisp(result);
        EXPECT_TRUE(looksLike(Get<Label>("totalParamLabelUI"), c.total)) << c.total;
        EXPECT_TRUE(looksLike(Get<Label>("totalAddParamLabelUI"), c.add)) << c.added;
    }
}

} // namespace
} // namespace kelm::live_setup
