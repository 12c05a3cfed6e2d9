/*
 * Runs a widget's slide to its end or completes it midway, then checks where the widget rests and
 * how often the callback ran.
 */
#include "live_kit/versus/side_slide_ui.h"
#include "support/widget_test.h"

namespace kelm {
namespace {

class SideSlideTest : public WidgetTest {
protected:
    Ref<SideSlideUI> ShowSide() {
        Show(R"(<Widget name="side" with="SideSlideUI" fromX="-400" moveDelay="0.1" moveDuration="0.3"
                        shakeDuration="0.2" shakeStrength="10"/>)");
        return Get<SideSlideUI>("side");
    }
};

TEST_F(SideSlideTest, ASlideThatRunsOutCallsBackOnce) {
    const Ref<SideSlideUI> side = ShowSide();
    int calls = 0;
    side->ReadySlideIn();
    EXPECT_FLOAT_EQ(side->LocalPosition().x, -400);
    side->PlaySlideIn([&] { ++calls; });
    // Delay, move and shake add up to 0.6 s at most, so one second outlasts the slide.
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(side->LocalPosition(), Vec3(0, 0, 0));
    side->CompleteSlideIn(true);
    EXPECT_EQ(calls, 1) << "its callback is gone once it has run";
}

TEST_F(SideSlideTest, ACompletedSlideRestsAndCallsBackOnlyWhenAsked) {
    struct Case {
        const char* what;
        bool isCallback;
        int calls;
    };
    for (const Case& c : {Case{"a skip", false, 0}, Case{"a finish", true, 1}}) {
        const Ref<SideSlideUI> side = ShowSide();
        int calls = 0;
        side->PlaySlideIn([&] { ++calls; });
        // 0.2 s is past the 0.1 s delay but short of 0.4 s, where the move ends, so the completion
        // meets a slide under way.
        StepSeconds(0.2f);
        side->CompleteSlideIn(c.isCallback);
        EXPECT_EQ(side->LocalPosition(), Vec3(0, 0, 0)) << c.what;
        EXPECT_EQ(calls, c.calls) << c.what;
        // A slide left running would move the widget or call back within this second.
        StepSeconds(1);
        EXPECT_EQ(calls, c.calls) << c.what << ": the rest of the slide does not run";
        EXPECT_EQ(side->LocalPosition(), Vec3(0, 0, 0)) << c.what;
    }
}

} // namespace
} // namespace kelm
