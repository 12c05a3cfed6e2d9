/*
 * Checks how raw touches become taps, double taps, drags, pinches and pans, and which of them are
 * left to the widgets. The fixture shows a button and a gesture object and gathers what the
 * gesture's events report, so a test posts input, steps frames and reads the totals. Points are
 * given in design units, while the totals of finger movement come out in screen pixels, hence the
 * PixelsPerUnit factors. A touch on a widget is kept from the gesture once the camera of the
 * widget's canvas has been added with AddUICamera.
 */
#include "support/widget_test.h"

#include "platform/widgets/canvas.h"
#include "platform/widgets/touch_gesture.h"
#include "platform/widgets/widget.h"

namespace kelm {
namespace {

using testing::ElementsAre;

class TouchGestureTest : public WidgetTest {
protected:
    // The button spans x from -350 to -250, so the points from 100 to 300 that the tests use are
    // well off it.
    TouchGestureTest() {
        Show(R"(<Widget name="button" size="100 100" x="-300" with="Collider"/>
                <Object name="gestures" with="TouchGesture"/>)");
        m_gesture = Get<TouchGesture>("gestures");
        m_gesture->mTouchStarted += [this](Vec2) { ++m_starts; };
        m_gesture->mTapped += [this](Vec2) { m_heard.push_back("tap"); };
        m_gesture->mDoubleTapped += [this](Vec2) { m_heard.push_back("double"); };
        m_gesture->mDragged += [this](Vec2 delta) { m_dragged += delta; };
        m_gesture->mPinched += [this](float growth) { m_pinched += growth; };
        m_gesture->mPanned += [this](Vec2 delta) { m_panned += delta; };
    }

    // Gives one change of one finger a frame of its own. A test that wants two fingers to move in
    // the same frame has to post the first one itself.
    static void Touch(int finger, TouchPhase phase, Vec2 point) {
        Input::PostTouch(finger, phase, Canvas::DesignToScreen(point));
        StepFrames();
    }

    Ref<TouchGesture> m_gesture;
    std::vector<string> m_heard;
    Vec2 m_dragged{0.f}, m_panned{0.f};
    float m_pinched = 0;
    int m_starts = 0;
};

TEST_F(TouchGestureTest, TapsDragsAndPinchesMissTheWidgetsOfItsCameras) {
    Tap({200, 0});
    EXPECT_THAT(m_heard, ElementsAre("tap"));
    Drag({200, 0}, {300, 0});
    // From where the finger has left the slop of a tap: the first tenth stays within it.
    EXPECT_NEAR(m_dragged.x, 90 * Canvas::PixelsPerUnit(), 0.5f);
    EXPECT_THAT(m_heard, ElementsAre("tap")) << "a finger that moved does not tap";

    // The first finger rests while the second goes from 100 to 150 units away from it, so the
    // growths add up to 50.
    Touch(0, TouchPhase::Began, {100, 0});
    Touch(1, TouchPhase::Began, {200, 0});
    Touch(1, TouchPhase::Moved, {250, 0});
    Touch(1, TouchPhase::Ended, {250, 0});
    Touch(0, TouchPhase::Ended, {100, 0});
    EXPECT_NEAR(m_pinched, 50 * Canvas::PixelsPerUnit(), 0.5f);
    EXPECT_THAT(m_heard, ElementsAre("tap")) << "nor does a finger of a pinch";

    m_gesture->AddUICamera(Get<Widget>("button")->GetComponentInParent<Canvas>()->GetCamera());
    Tap({-300, 0});
    Tap({200, 0});
    EXPECT_THAT(m_heard, ElementsAre("tap", "tap")) << "only the tap beside the button";
    m_gesture->SetEnabled(false);
    Tap({200, 0});
    EXPECT_EQ(m_heard.size(), 2u);
    // The tap, the drag, the two fingers of the pinch and the last tap at 200 make five; the tap
    // on the button and the one while disabled add nothing.
    EXPECT_EQ(m_starts, 5) << "each finger that came down off the button while enabled";
}

// A camera added twice, by the gestures' own canvas and by a screen that shares it, stays until both have
// removed it.
TEST_F(TouchGestureTest, ACameraAddedTwiceStaysUntilRemovedTwice) {
    const Ref<Camera> camera = Get<Widget>("button")->GetComponentInParent<Canvas>()->GetCamera();
    const Vec2 button = Canvas::DesignToScreen({-300, 0});
    m_gesture->AddUICamera(camera);
    m_gesture->AddUICamera(camera);
    m_gesture->RemoveUICamera(camera);
    EXPECT_TRUE(m_gesture->IsUITouch(button));
    m_gesture->RemoveUICamera(camera);
    EXPECT_FALSE(m_gesture->IsUITouch(button));
}

// The second of two quick taps is a double tap as well, and starts no new pair; a tap after a pause is
// single.
TEST_F(TouchGestureTest, TwoQuickTapsMakeADoubleTap) {
    Tap({200, 0});
    Tap({200, 0});
    Tap({200, 0});
    EXPECT_THAT(m_heard, ElementsAre("tap", "tap", "double", "tap"));
    // The pause has to outlast the time allowed for a pair, or this tap could pair with the third
    // one, which was still single.
    StepSeconds(0.5f);
    Tap({200, 0});
    EXPECT_THAT(m_heard, ElementsAre("tap", "tap", "double", "tap", "tap"));
}

TEST_F(TouchGestureTest, TwoFingersAndTheSecondButtonPanOffTheWidgets) {
    Touch(0, TouchPhase::Began, {100, 0});
    Touch(1, TouchPhase::Began, {200, 0});
    // Posted without a step, so both moves reach the same frame: the fingers stay 100 apart and
    // their middle rises from 0 to 40, a pan without a pinch.
    Input::PostTouch(0, TouchPhase::Moved, Canvas::DesignToScreen({100, 40}));
    Touch(1, TouchPhase::Moved, {200, 40});
    Touch(1, TouchPhase::Ended, {200, 40});
    Touch(0, TouchPhase::Ended, {100, 40});
    EXPECT_NEAR(m_panned.y, 40 * Canvas::PixelsPerUnit(), 0.5f);
    EXPECT_NEAR(m_panned.x, 0, 0.01f);
    EXPECT_NEAR(m_pinched, 0, 0.01f);
    EXPECT_TRUE(m_heard.empty());

    // Drops the 40 units of the two fingers, so that the exact comparison below sees only the
    // posted pans.
    m_panned = Vec2(0);
    m_gesture->AddUICamera(Get<Widget>("button")->GetComponentInParent<Canvas>()->GetCamera());
    // The same pan is posted at both places, so a total of one pan, not two, shows that the one
    // over the button was held back.
    for (const Vec2& over : {Vec2(200, 0), Vec2(-300, 0)}) {
        Input::PostHover(Canvas::DesignToScreen(over));
        Input::PostPan({6, -4});
        StepFrames();
    }
    EXPECT_EQ(m_panned, Vec2(6, -4)) << "the pan over the button is the button's";
    EXPECT_EQ(m_dragged, Vec2(0));
}

} // namespace
} // namespace kelm
