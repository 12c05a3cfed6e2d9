#include "platform/input/input.h"

#include <SDL2/SDL_events.h>

#include "platform/input/window_input.h"
#include "platform/render/screen.h"
#include "support/scene_test.h"

namespace kelm {
namespace {

using InputTest = SceneTest;

TEST_F(InputTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Screen::SetSize(800, 600);
    SDL_Event event{
        .button = {
            .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 100}};
    WindowInput::Post(event);
    event.button.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    WindowInput::Post(event);

    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        StepFrames();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].position, Vec2(10, 500));
    }
    StepFrames();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TwoFingersAndTheWheelBothPinch) {
    Input::PostTouch(1, TouchPhase::Began, {100, 0});
    Input::PostTouch(2, TouchPhase::Began, {200, 0});
    StepFrames();
    Input::PostTouch(1, TouchPhase::Moved, {90, 0});
    Input::PostTouch(1, TouchPhase::Moved, {70, 0});
    StepFrames();
    EXPECT_EQ(Input::PinchDelta(), 30);

    Input::PostCancel();
    StepFrames();
    Input::PostWheel(-1);
    StepFrames();
    EXPECT_LT(Input::PinchDelta(), 0);
}

TEST_F(InputTest, TheSecondAndMiddleButtonsAndTwoFingersPanWithoutATouch) {
    Screen::SetSize(800, 600);
    const auto move = [](Uint32 buttons, int dx, int dy) {
        WindowInput::Post(
            {.motion = {
                 .type = SDL_MOUSEMOTION, .state = buttons, .x = 400, .y = 300, .xrel = dx, .yrel = dy}});
        StepFrames();
        return Input::PanDelta();
    };
    WindowInput::Post(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
    EXPECT_EQ(move(SDL_BUTTON_RMASK, 5, 10), Vec2(5, -10)) << "window y runs down, ours up";
    EXPECT_EQ(move(SDL_BUTTON_MMASK, -3, 0), Vec2(-3, 0));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(move(0, 7, 7), Vec2(0)) << "no button";
    EXPECT_EQ(move(SDL_BUTTON_LMASK, 7, 7), Vec2(0)) << "the first button drags";
    StepFrames();

    Input::PostCancel();
    StepFrames();
    StepFrames();
    Input::PostTouch(1, TouchPhase::Began, {100, 0});
    Input::PostTouch(2, TouchPhase::Began, {200, 0});
    StepFrames();
    Input::PostTouch(1, TouchPhase::Moved, {110, 20});
    Input::PostTouch(2, TouchPhase::Moved, {230, 20});
    StepFrames();
    EXPECT_EQ(Input::PanDelta(), Vec2(20, 20));
    EXPECT_EQ(Input::PinchDelta(), 20);
}

TEST_F(InputTest, EscapeIsTheBackKeyForOneFrameUnlessItRepeatsOrEndsAComposition) {
    const auto press = [](Uint8 repeat) {
        WindowInput::Post({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
        StepFrames();
        return Input::IsKeyDown(Key::Back);
    };
    EXPECT_TRUE(press(0));
    EXPECT_FALSE(press(1));
    Input::PostComposition("あ");
    EXPECT_FALSE(press(0));
}

} // namespace
} // namespace kelm
