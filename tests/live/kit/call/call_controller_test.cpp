/*
 * Drives a 400 by 400 pad with simulated touches and compares what its callbacks append to
 * `heard`. Because every callback writes to that one string, the expected text fixes the order of
 * the calls as well as which of them fire. One test runs a single finger through taps, holds and
 * flicks, and the other adds a second finger that must leave no trace.
 */
#include "live/kit/call/call_controller.h"

#include "support/widget_test.h"

namespace kelm {
namespace {

class CallControllerTest : public WidgetTest {
protected:
    CallControllerTest() {
        Show(R"(<Widget name="pad" size="400 400" with="Collider CallController"/>)");
        pad = Get<CallController>("pad");
        pad->OnTap = [this] { heard += "tap "; };
        pad->OnLongPress = [this] { heard += "long "; };
        pad->OnRelease = [this] { heard += "release "; };
        pad->OnFlick = [this](CallController::DirectionType direction) {
            heard += fmt::format("{} ", direction);
        };
        pad->OnInputed = [this](float, Vec2) { heard += "input"; };
    }

    static void OtherFinger(TouchPhase phase, Vec2 point) {
        Input::PostTouch(1, phase, Canvas::DesignToScreen(point));
        StepFrames();
    }

    Ref<CallController> pad;
    string heard;
};

TEST_F(CallControllerTest, TellsGesturesApart) {
    // On a flick the larger axis decides: {29, 31} is UP and {31, 29} is RIGHT. Drifting back from
    // 30 to 18 leaves neither tap nor flick, and a 0.6 s rest turns even a moved finger into a
    // long press.
    const struct {
        List<Vec2> path;
        float restSeconds;
        const char* expected;
    } cases[] = {
        {{}, 0.1f, "tap input"},
        {{}, 0.3f, "long release input"},
        {{{0, 30}}, 0.05f, "UP input"},
        {{{-30, 0}}, 0.05f, "LEFT input"},
        {{{0, -30}}, 0.05f, "DOWN input"},
        {{{29, 31}}, 0.05f, "UP input"},
        {{{31, 29}}, 0.05f, "RIGHT input"},
        {{{30, 0}, {18, 0}}, 0.05f, "input"},
        {{{30, 0}}, 0.6f, "long release input"},
    };
    for (const auto& [path, restSeconds, expected] : cases) {
        heard.clear();
        Finger(TouchPhase::Began, {0, 0});
        for (const Vec2& point : path) Finger(TouchPhase::Moved, point);
        StepSeconds(restSeconds);
        // Lifting at the last point adds no movement of its own.
        Finger(TouchPhase::Ended, path.empty() ? Vec2(0) : path.back());
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(CallControllerTest, FollowsItsOwnFingerOnly) {
    OtherFinger(TouchPhase::Began, {450, 0});
    Finger(TouchPhase::Began, {0, 0});
    OtherFinger(TouchPhase::Moved, {450, 100});
    OtherFinger(TouchPhase::Ended, {450, 100});
    OtherFinger(TouchPhase::Began, {100, 100});
    OtherFinger(TouchPhase::Ended, {100, 100});
    EXPECT_EQ(heard, "");
    Finger(TouchPhase::Ended, {0, 0});
    EXPECT_EQ(heard, "tap input");
}

} // namespace
} // namespace kelm
