/*
 * Opens the timing result dialog with chosen values, works it by taps and slider changes, and
 * reads the outcome from its number label, its grey buttons and its callbacks. The fixture builds
 * the dialog from markup for each test, and Open may then be called again on the same dialog to
 * start from another value. The buttons and the slider work on one value, which the label shows
 * and Save hands over.
 */
#include "live/timing_adjust/result_dialog_ui.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "ui/kit_test.h"

namespace kelm::timing_adjust {
namespace {

/// The result dialog as the timing check lays it out.
class TimingResultDialogTest : public KitTest {
protected:
    TimingResultDialogTest() {
        Show(
            R"(<Dialog name="resultDialogUI" title="Your Timing" height="420" close="false" with="ResultDialogUI">
              <Label name="infoLabelUI" size="530 60" y="130"/>
              <Well size="530 180" y="-4">
                <Label name="valueLabelUI" style="Number" fontSize="44" y="48"/>
                <SmallButton name="resetButtonUI" text="Reset" width="110" pos="194 50"/>
                <RoundButton name="minusButtonUI" sprite="button_minus_m" pos="-220 -20"/>
                <SliderBar name="sliderUI" width="340" y="-20"/>
                <RoundButton name="plusButtonUI" sprite="button_plus_m" pos="220 -20"/>
              </Well>
              <QuietButton slot="footer" name="retryButtonUI" text="Try Again"/>
              <TextButton slot="footer" name="saveButtonUI" text="Save"/>
            </Dialog>)");
        // The callbacks can be set only after Show has built the component. Retry carries no
        // value, so a note read back through TakeHeard is enough, while each saved value is kept
        // in order in m_saved.
        m_dialog = Get<ResultDialogUI>("resultDialogUI");
        m_dialog->mReleasedRetryButtonUI = Note("retry");
        m_dialog->mReleasedSaveButtonUI = [this](int saved) { m_saved.push_back(saved); };
    }

    void Open(int value) {
        m_dialog->Open(value);
        StepSeconds(0.5f);
    }

    // Finds the button by its object name, as plus and minus have no text for TapText. A target
    // without a point is passed over, and the point is converted because Tap takes design
    // coordinates. A grey button must still be found here, or the tap on the grey plus would end
    // in the failure below.
    static void TapNamed(string_view name) {
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.object->Name() == name && target.point)
                return Tap(Canvas::ScreenToDesign(*target.point));
        ADD_FAILURE() << "Nothing tappable is named " << name;
    }

    string Shown() const { return Get<Label>("valueLabelUI")->Text(); }
    bool IsGrey(string_view button) const { return Get<UIButtonEvent>(button)->IsGrayOut(); }

    Ref<ResultDialogUI> m_dialog;
    std::vector<int> m_saved;
};

// A measured value past the limits is shown as it is, and the buttons bring it back inside them.
TEST_F(TimingResultDialogTest, TheButtonsStopAtTheLimitsAndSavingKeepsTheDialogOpen) {
    Open(60);
    EXPECT_EQ(Shown(), "+60");
    EXPECT_TRUE(IsGrey("plusButtonUI"));
    TapNamed("minusButtonUI");
    EXPECT_EQ(Shown(), "+59");

    Open(-50);
    EXPECT_EQ(Shown(), "-50");
    EXPECT_TRUE(IsGrey("minusButtonUI"));
    EXPECT_FALSE(IsGrey("plusButtonUI"));
    TapNamed("plusButtonUI");
    EXPECT_EQ(Shown(), "-49");

    // Reset gives 0 and one plus makes it 1, so 1 is the value the save must hand over.
    TapText("Reset");
    EXPECT_EQ(Shown(), "0");
    TapNamed("plusButtonUI");
    TapText("Save");
    EXPECT_EQ(m_saved, std::vector<int>{1});
    EXPECT_THAT(Texts(), testing::Contains("Try Again"));
    TapText("Try Again");
    StepSeconds(0.5f);
    EXPECT_EQ(TakeHeard(), std::vector<string>{"retry"});
}

// A button greys one step short of its limit, and a grey one takes no tap.
TEST_F(TimingResultDialogTest, EachButtonGreysAtItsLimit) {
    const struct {
        int value;
        bool isMinusGrey, isPlusGrey;
    } cases[] = {{-60, true, false}, {-50, true, false}, {-49, false, false},
                 {49, false, false}, {50, false, true},  {60, false, true}};
    // One dialog serves all cases, so each Open must also clear the grey left by the one before:
    // minus is grey at -50 and free again at -49, which still has one step to go.
    for (const auto& c : cases) {
        Open(c.value);
        EXPECT_EQ(IsGrey("minusButtonUI"), c.isMinusGrey) << c.value;
        EXPECT_EQ(IsGrey("plusButtonUI"), c.isPlusGrey) << c.value;
    }
    // The loop's last case has left the dialog open at 60.
    TapNamed("plusButtonUI");
    EXPECT_EQ(Shown(), "+60") << "not brought down to the limit by a tap on the grey plus";
}

TEST_F(TimingResultDialogTest, TheSliderSpansMinusFiftyToFifty) {
    Open(0);
    const struct {
        float position;
        const char* shown;
    } cases[] = {{1.f, "+50"},  {0.f, "-50"},     {0.5f, "0"},    {0.75f, "+25"},
                 {0.3f, "-19"}, {0.2995f, "-19"}, {0.998f, "+50"}}; // the last two need the extra half
    // On a straight line from -50 to 50, 0.3 would be -20 and 0.2995 would be -20.05, yet both
    // read -19; 0.998 would be 49.8 and reads +50.
    for (const auto& c : cases) {
        Get<Slider>("sliderUI")->SetValue(c.position);
        EXPECT_EQ(Shown(), c.shown) << c.position;
    }
}

// The slider stays where the player let it go; a button's change puts it on the value.
TEST_F(TimingResultDialogTest, OnlyAChangeFromElsewhereMovesTheSlider) {
    Open(70);
    EXPECT_FLOAT_EQ(Get<Slider>("sliderUI")->Value(), 1.f) << "at its end for a value past it";
    // The value becomes -19, whose own position would be 0.31, so a slider that snapped to its
    // value would not stay at 0.2995.
    Get<Slider>("sliderUI")->SetValue(0.2995f);
    EXPECT_EQ(Shown(), "-19");
    EXPECT_FLOAT_EQ(Get<Slider>("sliderUI")->Value(), 0.2995f);
    // The button counts on from the value, not from the slider: -19 becomes -18, and (-18 + 50) /
    // 100 puts the slider at 0.32.
    TapNamed("plusButtonUI");
    EXPECT_EQ(Shown(), "-18");
    EXPECT_FLOAT_EQ(Get<Slider>("sliderUI")->Value(), 0.32f);
}

} // namespace
} // namespace kelm::timing_adjust
