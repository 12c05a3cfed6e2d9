/*
 * Plays touches on a call pad frame by frame and checks which gesture the pad reports, then checks
 * how taps on a pair of pads are judged as calls. The fixture's callbacks append words to one
 * string, so a comparison covers both which events came and their order. Finger drives the touch
 * under test and OtherFinger a second one, while the stepped time decides between a tap, a flick
 * and a long press.
 */
#include "live_kit/call/call_controller.h"

#include "live_kit/call/call_manager.h"

#include "support/widget_test.h"

namespace kelm {
namespace {

class CallControllerTest : public WidgetTest {
protected:
    CallControllerTest() {
        Show(R"(<Widget name="pad" size="400 400" with="Collider CallController"/>)");
        pad = Get<CallController>("pad");
        // The press-down and press-up callbacks stay unset here, so their words appear only in the
        // tests that set them.
        pad->OnTap = [this] { heard += "tap "; };
        pad->OnLongPress = [this] { heard += "long "; };
        pad->OnRelease = [this] { heard += "release "; };
        using enum CallController::DirectionType;
        for (const auto& [event, direction] :
             {std::pair(&CallController::OnFlickUp, UP), std::pair(&CallController::OnFlickRight, RIGHT),
              std::pair(&CallController::OnFlickDown, DOWN), std::pair(&CallController::OnFlickLeft, LEFT)})
            (*pad).*event = [this, direction] { heard += fmt::format("{} ", direction); };
        // Input closes a gesture and has no trailing space, so the expected strings end in it and
        // anything reported later would show behind it.
        pad->OnInputed = [this](float, Vec2) { heard += "input"; };
    }

    // Posts touch 1 and runs the frames that deliver it, so two calls in a row never land in the
    // same frame.
    static void OtherFinger(TouchPhase phase, Vec2 point) {
        Input::PostTouch(1, phase, Canvas::DesignToScreen(point));
        StepFrames();
    }

    Ref<CallController> pad;
    string heard;
};

TEST_F(CallControllerTest, TellsGesturesApart) {
    // The touch begins at the origin, so each path point is also its distance from the start. A
    // hold of 0.1 seconds is still a tap and one of 0.3 a long press. Of the two axes the longer
    // one decides: {29, 31} is UP and {31, 29} is RIGHT. A finger that comes back from 30 to 18 is
    // neither a flick nor a tap, and one that rests 0.6 seconds after its move has turned into a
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
        {{{30, 30}}, 0.05f, "RIGHT input"}, // the border itself goes round the clock
        {{{30, 0}, {18, 0}}, 0.05f, "input"},
        {{{30, 0}}, 0.6f, "long release input"},
    };
    for (const auto& [path, restSeconds, expected] : cases) {
        heard.clear();
        Finger(TouchPhase::Began, {0, 0});
        for (const Vec2& point : path) Finger(TouchPhase::Moved, point);
        StepSeconds(restSeconds);
        Finger(TouchPhase::Ended, path.empty() ? Vec2(0) : path.back());
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(CallControllerTest, FollowsItsOwnFingerOnly) {
    // The pad is 400 wide around the origin and ends at 200, so this touch starts outside it. It
    // comes first, so the pad cannot simply follow the earliest touch on the screen.
    OtherFinger(TouchPhase::Began, {450, 0});
    Finger(TouchPhase::Began, {0, 0});
    OtherFinger(TouchPhase::Moved, {450, 100});
    OtherFinger(TouchPhase::Ended, {450, 100});
    OtherFinger(TouchPhase::Began, {100, 100}); // a second finger on the same pad
    // A move of 60 upwards would be a flick if the pad's own finger made it.
    OtherFinger(TouchPhase::Moved, {100, 160});
    OtherFinger(TouchPhase::Ended, {100, 160});
    EXPECT_EQ(heard, "");
    Finger(TouchPhase::Ended, {0, 0});
    EXPECT_EQ(heard, "tap input");
}

TEST_F(CallControllerTest, FollowsItsOwnFingerWhenAnotherBeginsInTheSameFrame) {
    for (const bool isOtherFirst : {true, false}) {
        heard.clear();
        // Posts without running a frame, unlike OtherFinger, so that both touches begin within the
        // one step below.
        const auto post = [](int finger, TouchPhase phase, Vec2 point) {
            Input::PostTouch(finger, phase, Canvas::DesignToScreen(point));
        };
        if (isOtherFirst) post(1, TouchPhase::Began, {450, 0});
        post(0, TouchPhase::Began, {0, 0});
        if (!isOtherFirst) post(1, TouchPhase::Began, {450, 0});
        StepFrames();
        // The two fingers move in different directions, 30 up and 50 to the right, so a pad that
        // followed the wrong one would not say UP.
        post(0, TouchPhase::Moved, {0, 30});
        post(1, TouchPhase::Moved, {500, 0});
        StepSeconds(0.05f);
        Finger(TouchPhase::Ended, {0, 30});
        OtherFinger(TouchPhase::Ended, {500, 0});
        EXPECT_EQ(heard, "UP input") << isOtherFirst;
    }
}

TEST_F(CallControllerTest, ALateFlickEndsALongPressAndARefusedReleaseReportsOnlyThePressUp) {
    pad->OnPressDown = [this] { heard += "down "; };
    pad->OnPressUp = [this] { heard += "up "; };
    const struct {
        bool canRelease;
        float holdSeconds;
        Vec2 end;
        const char* expected;
    } cases[] = {{false, 0, {0, 0}, "down up "}, {true, 0.2f, {0, 30}, "down long up release UP input"}};
    // A refused release leaves out the tap and the input and reports just the press and its end.
    // In the second case the long press is followed by its release before the flick is told, and
    // input still comes last.
    for (const auto& [canRelease, holdSeconds, end, expected] : cases) {
        heard.clear();
        pad->CanRelease = [canRelease] { return canRelease; };
        Finger(TouchPhase::Began, {0, 0});
        StepSeconds(holdSeconds);
        Finger(TouchPhase::Moved, end);
        StepSeconds(0.1f);
        Finger(TouchPhase::Ended, end);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(CallControllerTest, ResetForgetsTheGestureEvenWhenNoneIsHeld) {
    Finger(TouchPhase::Began, {0, 0});
    StepSeconds(0.3f);
    Finger(TouchPhase::Ended, {0, 0});
    // The held time can still be read after the finger has gone. Reset(false) leaves it alone when
    // no touch is held, and Reset(true) brings it to 0.
    EXPECT_GT(pad->CreateResultData(), 0.25f);
    pad->Reset(false);
    EXPECT_GT(pad->CreateResultData(), 0.25f);
    pad->Reset(true);
    EXPECT_EQ(pad->CreateResultData(), 0);
}

TEST_F(CallControllerTest, AReleaseReportsHowLongTheTouchWasHeldAndWhereItEnded) {
    float held = 0;
    // Starts at a point that the touch does not use, so a callback that never came would show. The
    // pad reports screen coordinates, hence the conversion in the comparison.
    Vec2 where(-1);
    pad->OnInputed = [&](float seconds, Vec2 point) { std::tie(held, where) = std::tuple(seconds, point); };
    OtherFinger(TouchPhase::Began, {450, 0}); // held still on the other pad
    Finger(TouchPhase::Began, {10, 10});
    StepSeconds(0.15f);
    Finger(TouchPhase::Ended, {10, 10});
    EXPECT_NEAR(held, 0.15f, 0.02f);
    EXPECT_EQ(where, Canvas::DesignToScreen({10, 10}));
    OtherFinger(TouchPhase::Ended, {450, 0});
}

TEST_F(CallControllerTest, APadDisabledWhileHeldTakesTheNextTouch) {
    Finger(TouchPhase::Began, {0, 0});
    pad->SetEnabled(false);
    // The finger lifts while the pad is off. A pad that still took this touch for its own
    // afterwards would refuse the next one.
    Finger(TouchPhase::Ended, {0, 0});
    pad->SetEnabled(true);
    heard.clear();
    Finger(TouchPhase::Began, {0, 0});
    StepSeconds(0.1f);
    Finger(TouchPhase::Ended, {0, 0});
    EXPECT_EQ(heard, "tap input");
}

TEST_F(CallControllerTest, AHoldGoesOnThroughThePadBeingTurnedOffAndOn) {
    pad->OnPressDown = [this] { heard += "down "; };
    pad->OnPressUp = [this] { heard += "up "; };
    float held = 0;
    // Replaces the fixture's callback, so it has to add the word itself as well as keep the time.
    pad->OnInputed = [&](float seconds, Vec2) {
        held = seconds;
        heard += "input";
    };
    Finger(TouchPhase::Began, {0, 0});
    // Here the finger stays down while the pad is off. No second press is reported when the pad
    // comes back, and the hold still measures about 0.3 seconds from the first touch.
    pad->SetEnabled(false);
    StepFrames();
    pad->SetEnabled(true);
    StepSeconds(0.3f);
    EXPECT_EQ(heard, "down long ");
    Finger(TouchPhase::Ended, {0, 0});
    EXPECT_EQ(heard, "down long up release input");
    EXPECT_NEAR(held, 0.3f, 0.03f);
}

TEST_F(WidgetTest, ACallIsJudgedOnceAndOnlyAsOftenAsTheSongAllows) {
    Show(R"(<Widget name="calls" size="800 400" with="CallManager">
              <Widget name="leftController" pos="-200 0" size="300 300" with="Collider CallController"/>
              <Widget name="rightController" pos="200 0" size="300 300" with="Collider CallController"/>
            </Widget>)");
    const Ref<CallManager> calls = Get<CallManager>("calls");
    string heard;
    calls->OnCall([&](TimingResult result, Vec2) { heard += fmt::format("{} ", result); });
    bool isLoaded = false;
    // The 2 is the number of calls the song allows.
    calls->Load(0, 60, 2, [&] { isLoaded = true; });
    while (!isLoaded) StepFrames();
    Tap({-200, 0}); // no call is open yet: judged invalid, and one of the two is used
    calls->Setup({{0, 0}}, 60);
    calls->DoUpdate(0);
    // The first tap finds the call at time 0 and uses up the second of the two allowed, so the
    // other two taps report nothing.
    for (const Vec2& pad : {Vec2(-200, 0), Vec2(200, 0), Vec2(-200, 0)}) Tap(pad);
    EXPECT_EQ(heard, "Invalid Perfect "); // then no call is left
    // Without the count a tap is judged again, but the one call has already been taken, so the
    // result is Invalid and not a second Perfect.
    calls->SetIsIgnoreCount(true);
    Tap({200, 0});
    EXPECT_EQ(heard, "Invalid Perfect Invalid ");
}

} // namespace
} // namespace kelm
