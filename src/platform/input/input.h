#pragma once

#include "base/enum.h"
#include "base/list.h"
#include "base/math.h"
#include "base/types.h"

namespace kelm {

KELM_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// A finger, or the mouse while its left button is down. Positions are pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.f};
    /// Since the last frame.
    Vec2 deltaPosition{0.f};

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// `Back` is the device's back key, Escape on a keyboard. `Screenshot` is F12, with or without Shift.
/// The letters are the developer keys; they come only while no text is being typed.
KELM_ENUM(Key, Back, Enter, Backspace, Delete, Left, Right, Home, End, SelectAll, Screenshot, Z, X, Y, U, C,
          V, B, N, M, A, S, D, Q);
/// Keys that matter while they are held rather than when they are pressed.
KELM_ENUM(HeldKey, LeftShift, RightShift);

/// One step of typing: a text, or an editing key when the text is empty.
struct Keystroke {
    string text;
    Key key = Key::Enter;
};

/// What the player is doing in this frame. The state changes only in the frame's input phase.
namespace Input {

/// In the order they began. A touch is listed for the last time in the frame in which it ends.
const List<Touch>& Touches();
inline int TouchCount() {
    return static_cast<int>(Touches().size());
}
/// Where the mouse or the latest finger was last seen.
Vec2 PointerPosition();
/// The mouse's position while it is over the window and its button is up.
optional<Vec2> HoverPosition();
/// Notches turned in this frame, positive away from the player.
float WheelDelta();
/// Pixels by which the first two fingers moved apart in this frame. The wheel counts as a pinch too.
float PinchDelta();
/// Pixels by which the view is pulled sideways in this frame: by a drag with the mouse's second or middle
/// button, or by the first two fingers moving together (the mean of their moves).
Vec2 PanDelta();
bool IsKeyDown(Key key);
/// Whether the key is held in this frame.
bool IsKeyHeld(HeldKey key);

const List<Keystroke>& Keystrokes();
/// What the input method is composing and has not yet committed.
const string& Composition();
/// The screen rectangle of the text being edited, by which the input method places its window; none while
/// nothing is edited.
optional<Rect> TextArea();
void SetTextArea(optional<Rect> area);

/// Feeding, for the window and for tests. Everything shows from the next frame on; a touch changes its
/// phase at most once a frame, so a press and release posted together take two frames.
void PostTouch(int fingerId, TouchPhase phase, Vec2 position);
void PostHover(optional<Vec2> position);
void PostWheel(float notches);
/// The mouse moved by these pixels, y up, with its second or middle button down. Such a drag is no touch.
void PostPan(Vec2 pixels);
void PostKey(Key key);
void PostKeyHeld(HeldKey key, bool held);
void PostText(string text);
void PostComposition(string text);
/// Cancels every touch, as when the window loses the focus.
void PostCancel();

/// Takes in what has been posted. The frame loop does this by itself.
void BeginFrame();

} // namespace Input
} // namespace kelm
