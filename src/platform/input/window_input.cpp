/*
 * Translates SDL events into the `Post` functions of `Input`, and turns SDL's text input on and
 * off to follow the text area. `Post` picks a helper by the type of the event, and the helpers
 * convert SDL's coordinates, which start at the top left, to pixels from the bottom left. The left
 * mouse button acts as a finger with an id of its own. Nothing is kept here between calls:
 * composition and text area are read back from `Input`.
 */
#include "platform/input/window_input.h"

#include <SDL2/SDL.h>

#include <memory>

#include "base/numeric.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace kelm::WindowInput {
namespace {

// Real fingers are numbered from 1 on, so the mouse never shares an id with one.
constexpr int MOUSE_FINGER = 0;

constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};
constexpr std::pair<SDL_Keycode, Key> LETTERS[] = {
    {SDLK_z, Key::Z}, {SDLK_x, Key::X}, {SDLK_y, Key::Y}, {SDLK_u, Key::U}, {SDLK_c, Key::C},
    {SDLK_v, Key::V}, {SDLK_b, Key::B}, {SDLK_n, Key::N}, {SDLK_m, Key::M}, {SDLK_a, Key::A},
    {SDLK_s, Key::S}, {SDLK_d, Key::D}, {SDLK_q, Key::Q},
};

Vec2 MousePosition(int x, int y) {
    // With a screen 720 high, SDL's y of 700 becomes 20.
    return Vec2(x, Screen::Height() - y);
}

void PostFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // SDL's id has 64 bits. The lowest 24 are kept so that the sum fits an `int`: an id of 0
    // becomes 1.
    const int id = MOUSE_FINGER + 1 + static_cast<int>(finger.fingerId & 0xffffff);
    // SDL gives finger positions as fractions of the window. On a height of 720, a y of 0.25 from
    // the top becomes 0.75 * 720 = 540.
    Input::PostTouch(id, phase, Vec2(finger.x, 1 - finger.y) * Vec2(Screen::Width(), Screen::Height()));
}

void PostMouseButton(const SDL_MouseButtonEvent& button) {
    // SDL can also report a finger as a mouse. Such events are skipped here and in the motion
    // handler, or one finger would count as two touches.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const TouchPhase phase = button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended;
    Input::PostTouch(MOUSE_FINGER, phase, MousePosition(button.x, button.y));
}

void PostMouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 position = MousePosition(motion.x, motion.y);
    // Posted during a drag too, so the position is up to date once the button is up.
    // `Input::HoverPosition` hides it while a touch is listed.
    Input::PostHover(position);
    if (motion.state & SDL_BUTTON_LMASK) Input::PostTouch(MOUSE_FINGER, TouchPhase::Moved, position);
    // SDL's relative y grows downwards, so its sign is turned.
    if (motion.state & (SDL_BUTTON_RMASK | SDL_BUTTON_MMASK)) Input::PostPan(Vec2(motion.xrel, -motion.yrel));
}

void PostHeld(const SDL_KeyboardEvent& event) {
    // Serves presses and releases alike. Repeats do no harm, since `Input` keeps the held keys in
    // a set.
    const bool held = event.type == SDL_KEYDOWN;
    if (event.keysym.sym == SDLK_LSHIFT) Input::PostKeyHeld(HeldKey::LeftShift, held);
    if (event.keysym.sym == SDLK_RSHIFT) Input::PostKeyHeld(HeldKey::RightShift, held);
}

void PostKeyDown(const SDL_KeyboardEvent& event) {
    // Comes before the test for a composition, so that Shift is tracked while the input method has
    // the keys.
    PostHeld(event);
    if (!Input::Composition().empty()) return; // the keys belong to the input method

    const bool control = event.keysym.mod & KMOD_CTRL;
    if (control && event.keysym.sym == SDLK_a) Input::PostKey(Key::SelectAll);
    if (event.keysym.sym == SDLK_F12 && !event.repeat) Input::PostKey(Key::Screenshot);
    if (control && event.keysym.sym == SDLK_v) {
        // SDL allocates the text, and the caller has to give it back with `SDL_free`.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        if (text) Input::PostText(text.get());
    }
    for (const auto& [code, key] : KEYS) {
        // Editing keys repeat while they are held, but `Back` counts once for each press.
        if (code == event.keysym.sym && !(event.repeat && key == Key::Back)) Input::PostKey(key);
    }
    if (control || SDL_IsTextInputActive()) return; // a letter then belongs to the text being typed
    for (const auto& [code, key] : LETTERS) {
        if (code == event.keysym.sym && !event.repeat) Input::PostKey(key);
    }
}

} // namespace

void Post(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return PostMouseButton(event.button);
    case SDL_MOUSEMOTION: return PostMouseMotion(event.motion);
    case SDL_MOUSEWHEEL: return Input::PostWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN: return PostFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION: return PostFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP: return PostFinger(event.tfinger, TouchPhase::Ended);
    case SDL_KEYDOWN: return PostKeyDown(event.key);
    case SDL_KEYUP: return PostHeld(event.key);
    case SDL_TEXTINPUT: return Input::PostText(event.text.text);
    case SDL_TEXTEDITING: return Input::PostComposition(event.edit.text);
    case SDL_WINDOWEVENT:
        // Without this the hover would stay at the last place seen inside the window.
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::PostHover(std::nullopt);
        // The releases may go to another window from now on, which would leave touches down for
        // good.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::PostCancel();
        return;
    default: return;
    }
}

void UpdateInputMethod() {
    const optional<Rect> area = Input::TextArea();
    // Starts or stops text input only when SDL's state differs from what is wanted, not in every
    // frame.
    if (area.has_value() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!area) return SDL_StopTextInput();

    // SDL wants the upper edge, measured from the top. On a height of 720, an area at y 100 that
    // is 40 high starts at 720 - 140 = 580.
    SDL_Rect rect{ToInt(area->x), Screen::Height() - ToInt(area->y + area->height), ToInt(area->width),
                  ToInt(area->height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

} // namespace kelm::WindowInput
