/*
 * Feeds made-up SDL events and direct posts into the input system, steps frames and reads what
 * Input reports for the current frame. Events wait until a frame is stepped, so the tests
 * alternate between posting and stepping. Mouse and keyboard events go through WindowInput, while
 * touches, the wheel, cancels and compositions are posted to Input itself.
 */
#include "platform/input/input.h"

#include <SDL2/SDL_events.h>

#include "platform/input/window_input.h"
#include "platform/render/screen.h"
#include "support/scene_test.h"

namespace kelm {
namespace {

using InputTest = SceneTest;

// The window's events, with what the other fields of SDL's records hold left at zero.

SDL_Event MouseButton(Uint32 type, Uint8 button, Sint32 x = 0, Sint32 y = 0) {
    SDL_Event event{};
    event.button.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The buttons are a mask of those held down, unlike the single button number that MouseButton
// takes. Position and movement are separate fields, so a test can report movement at a fixed
// position.
SDL_Event MouseMotion(Uint32 buttons, Sint32 x, Sint32 y, Sint32 dx, Sint32 dy) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.state = buttons;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    return event;
}

SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat, Uint32 type = SDL_KEYDOWN) {
    SDL_Event event{};
    event.key.type = type;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    return event;
}

// Both events arrive before the first frame. If they were applied together, the click would be
// over before anyone saw it, so the release is held back for the second frame.
TEST_F(InputTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Screen::SetSize(800, 600);
    WindowInput::Post(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 100));
    WindowInput::Post(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 100));

    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        StepFrames();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        // SDL counts y from the top and Input from the bottom: 600 - 100 = 500.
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
    // The fingers were 100 apart and are now 200 - 70 = 130 apart. Both moves of the frame count,
    // not just the last one's 20.
    EXPECT_EQ(Input::PinchDelta(), 30);

    // Clears the fingers and lets a frame pass, so that the wheel alone makes the next pinch.
    Input::PostCancel();
    StepFrames();
    Input::PostWheel(-1);
    StepFrames();
    EXPECT_LT(Input::PinchDelta(), 0);
}

TEST_F(InputTest, TheSecondAndMiddleButtonsAndTwoFingersPanWithoutATouch) {
    Screen::SetSize(800, 600);
    const auto move = [](Uint32 buttons, int dx, int dy) {
        // The position stays the same throughout, so the pan can only come from the relative
        // movement.
        WindowInput::Post(MouseMotion(buttons, 400, 300, dx, dy));
        StepFrames();
        return Input::PanDelta();
    };
    WindowInput::Post(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    EXPECT_EQ(move(SDL_BUTTON_RMASK, 5, 10), Vec2(5, -10)) << "window y runs down, ours up";
    // No press of the middle button was posted: the mask in the motion event is enough.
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
    // The midpoint goes from (150, 0) to (170, 20), while the distance grows from 100 to 120. One
    // movement therefore gives both a pan of (20, 20) and a pinch of 20.
    EXPECT_EQ(Input::PanDelta(), Vec2(20, 20));
    EXPECT_EQ(Input::PinchDelta(), 20);
}

TEST_F(InputTest, EscapeIsTheBackKeyForOneFrameUnlessItRepeatsOrEndsAComposition) {
    const auto press = [](Uint8 repeat) {
        WindowInput::Post(KeyDown(SDLK_ESCAPE, repeat));
        StepFrames();
        return Input::IsKeyDown(Key::Back);
    };
    EXPECT_TRUE(press(0));
    EXPECT_FALSE(press(1));
    // While a composition is open, Escape belongs to the text being composed and must not also act
    // as the back key.
    Input::PostComposition("あ");
    EXPECT_FALSE(press(0));
}

TEST_F(InputTest, EachShiftIsHeldFromItsPressToItsRelease) {
    const auto held = [] {
        StepFrames();
        return std::pair(Input::IsKeyHeld(HeldKey::LeftShift), Input::IsKeyHeld(HeldKey::RightShift));
    };
    WindowInput::Post(KeyDown(SDLK_LSHIFT, 0));
    EXPECT_EQ(held(), std::pair(true, false));
    EXPECT_EQ(held(), std::pair(true, false)) << "still held a frame later";
    WindowInput::Post(KeyDown(SDLK_RSHIFT, 0));
    // Both events fall into one frame, so the keys must be tracked apart: a single shared state
    // would let this release cancel the right Shift as well.
    WindowInput::Post(KeyDown(SDLK_LSHIFT, 0, SDL_KEYUP));
    EXPECT_EQ(held(), std::pair(false, true));
    WindowInput::Post(KeyDown(SDLK_RSHIFT, 0, SDL_KEYUP));
    EXPECT_EQ(held(), std::pair(false, false));
}

} // namespace
} // namespace kelm
