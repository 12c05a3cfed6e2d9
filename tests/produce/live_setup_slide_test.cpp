/*
 * Drives a SlideUI panel through its slide-in and checks where it stands and how often its
 * callback has run. A slide is readied, played over stepped frames, and either runs out or is cut
 * short by CompleteSlideIn, whose flag decides whether the callback runs.
 */
#include "platform/scene/time.h"
#include "produce/live_setup/slide_ui.h"
#include "support/widget_test.h"

namespace kelm {
namespace {

using live_setup::SlideInTweenParam;
using live_setup::SlideUI;

class SlideTest : public WidgetTest {
protected:
    // The time scale is global and one test sets it to 0, so it is put back here even when an
    // assertion has failed.
    ~SlideTest() override { Time::SetTimeScale(1); }

    // The x in the layout is the resting place; the slide starts 400 to the left of it, or to the
    // right when reversed.
    Ref<SlideUI> ShowSide(bool isReverse = false, float restX = 0) {
        Show(fmt::format(R"(<Widget name="side" with="live_setup.SlideUI" isReverse="{}" x="{}"/>)",
                         isReverse, restX));
        const Ref<SlideUI> side = Get<SlideUI>("side");
        // Delay and move take 0.4 s together: stepping one second passes the end, while 0.2 s
        // stops a third of the way through the move's time.
        side->SetParam({.m_moveDelay = 0.1f,
                        .m_moveDuration = 0.3f,
                        .m_moveEase = Ease::OutCubic,
                        .m_moveDistance = 400});
        return side;
    }
};

TEST_F(SlideTest, ComesInFromItsOwnEdgeAndKeepsItsCallback) {
    // The left panel waits off the left edge, the reversed right one off the right edge.
    for (const auto& [isReverse, startX] : {std::pair(false, -400.f), std::pair(true, 400.f)}) {
        const Ref<SlideUI> side = ShowSide(isReverse);
        int calls = 0;
        side->ReadySlideIn();
        EXPECT_FLOAT_EQ(side->LocalPosition().x, startX) << isReverse;
        side->PlaySlideIn([&] { ++calls; });
        StepSeconds(1);
        EXPECT_EQ(calls, 1) << isReverse;
        EXPECT_EQ(side->LocalPosition(), Vec3(0, 0, 0)) << isReverse;
        side->CompleteSlideIn(false);
        EXPECT_EQ(calls, 1) << isReverse << ": a skip calls nothing";
        side->CompleteSlideIn(true);
        EXPECT_EQ(calls, 2) << isReverse << ": the callback is kept after it has run";
    }
}

TEST_F(SlideTest, ACompletedSlideRestsAndCallsBackOnlyWhenAsked) {
    struct Case {
        const char* what;
        bool isCallback;
        int calls;
    };
    for (const Case& c : {Case{"a skip", false, 0}, Case{"a finish", true, 1}}) {
        const Ref<SlideUI> side = ShowSide();
        int calls = 0;
        side->PlaySlideIn([&] { ++calls; });
        StepSeconds(0.2f);
        side->CompleteSlideIn(c.isCallback);
        EXPECT_EQ(side->LocalPosition(), Vec3(0, 0, 0)) << c.what;
        EXPECT_EQ(calls, c.calls) << c.what;
        StepSeconds(1);
        EXPECT_EQ(calls, c.calls) << c.what << ": the rest of the slide does not run";
        EXPECT_EQ(side->LocalPosition(), Vec3(0, 0, 0)) << c.what;
    }
}

TEST_F(SlideTest, SlidesTowardsWhereItRestsInRealTime) {
    const Ref<SlideUI> side = ShowSide(false, 50);
    // OnUpdate takes the eased progress and does not clamp it: x is 50 - 400 * (1 - t), so 1.25
    // overshoots the rest by 100 to 150.
    for (const auto& [t, x] : {std::pair(0.f, -350.f), std::pair(0.5f, -150.f), std::pair(1.25f, 150.f)}) {
        side->OnUpdate(t);
        EXPECT_FLOAT_EQ(side->LocalPosition().x, x) << t;
    }
    // A paused game does not hold the panels off the screen.
    Time::SetTimeScale(0);
    int calls = 0;
    // The panel still stands at 150 from the last update, so playing has to set the position
    // itself.
    side->PlaySlideIn([&] { ++calls; });
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(side->LocalPosition().x, 50);
}

} // namespace
} // namespace kelm
