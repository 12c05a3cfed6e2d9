/*
 * Collects what the window or a test posts and turns it into a picture of the input that holds for
 * one frame. Touches, keystrokes, wheel, pan and held keys wait in the `posted` fields until
 * `BeginFrame`, called in the input phase, takes them over into the fields that the getters read.
 * The hover position, the composition and the text area have no such stage and change at once. The
 * reset phase clears everything, posted input included.
 */
#include "platform/input/input.h"

#include <set>

#include <algorithm>
#include <deque>

#include "platform/scene/frame.h"
#include "platform/scene/time.h"

namespace kelm::Input {
namespace {

// Pixels of pinch that one notch of the wheel stands for: half a notch gives 20.
constexpr float PINCH_PER_NOTCH = 40;

struct State {
    std::deque<Touch> postedTouches;
    List<Keystroke> postedKeystrokes;
    float postedWheel = 0;
    Vec2 postedPan{0.f};
    std::set<HeldKey> postedHeld;

    List<Touch> touches;
    List<Keystroke> keystrokes;
    float wheel = 0;
    Vec2 pan{0.f};
    std::set<HeldKey> held;
    Vec2 pointer{0.f};
    optional<Vec2> hover;
    string composition;
    optional<Rect> textArea;
    // The frame for which input was last taken in.
    i64 frame = -1;
};

State state;

/// False if the change has to wait for the next frame.
bool Apply(const Touch& change) {
    const auto touch = std::ranges::find(state.touches, change.fingerId, &Touch::fingerId);
    // A finger that is not listed can only begin. Its stray moves and ends, such as those after a
    // cancel, are used up without adding a touch.
    if (touch == state.touches.end()) {
        if (change.phase == TouchPhase::Began) state.touches.push_back(change);
    } else if (touch->phase == TouchPhase::Began || !touch->IsDown()) {
        // A beginning or an end must be visible for a whole frame. If Began, Moved and Ended are
        // posted together, the first frame shows Began, and the next takes in both others and
        // shows Ended with the whole move.
        return false;
    } else {
        // Several moves in one frame add up: from x 10 to 14 and then to 20 gives a delta of 10.
        touch->deltaPosition += change.position - touch->position;
        touch->position = change.position;
        touch->phase = change.IsDown() ? TouchPhase::Moved : change.phase;
    }
    state.pointer = change.position;
    return true;
}

const FrameHook beginFrame(FramePhase::Input, [] { BeginFrame(); });
const FrameHook reset(FramePhase::Reset, [] { state = {}; });

} // namespace

void BeginFrame() {
    // A second call in the same frame must change nothing, or it would wipe the frame's keystrokes
    // and deltas.
    if (std::exchange(state.frame, Time::FrameCount()) == Time::FrameCount()) return;

    // These ended in the previous frame and have been seen there, so they go before new changes
    // are applied. The same finger can then begin again.
    std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vec2(0);
    }
    // Stops at the first change that has to wait. Later ones wait behind it, those of other
    // fingers too, which keeps the order of events.
    while (!state.postedTouches.empty() && Apply(state.postedTouches.front()))
        state.postedTouches.pop_front();
    state.keystrokes = std::exchange(state.postedKeystrokes, {});
    state.wheel = std::exchange(state.postedWheel, 0.f);
    state.pan = std::exchange(state.postedPan, Vec2(0));
    // Copied, not emptied like the rest: a key stays held until its release is posted.
    state.held = state.postedHeld;
}

const List<Touch>& Touches() {
    return state.touches;
}
Vec2 PointerPosition() {
    return HoverPosition().value_or(state.pointer);
}
optional<Vec2> HoverPosition() {
    return state.touches.empty() ? state.hover : std::nullopt;
}
float WheelDelta() {
    return state.wheel;
}

float PinchDelta() {
    if (state.touches.size() < 2) return state.wheel * PINCH_PER_NOTCH;
    const Touch& a = state.touches[0];
    const Touch& b = state.touches[1];
    // The position less the delta is where a finger was a frame ago. With one finger still at x 0
    // and the other moved from 90 to 100, the result is 100 - 90 = 10.
    return glm::distance(a.position, b.position) -
           glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
}

Vec2 PanDelta() {
    if (state.touches.size() < 2) return state.pan;
    return state.pan + (state.touches[0].deltaPosition + state.touches[1].deltaPosition) * 0.5f;
}

bool IsKeyDown(Key key) {
    return std::ranges::any_of(state.keystrokes, [key](const Keystroke& stroke) {
        // A keystroke with text carries the default key, `Enter`, so without the test for empty
        // text all typing would count as Enter.
        return stroke.text.empty() && stroke.key == key;
    });
}

bool IsKeyHeld(HeldKey key) {
    return state.held.contains(key);
}

const List<Keystroke>& Keystrokes() {
    return state.keystrokes;
}
const string& Composition() {
    return state.composition;
}
optional<Rect> TextArea() {
    return state.textArea;
}

void SetTextArea(optional<Rect> area) {
    state.textArea = area;
    if (!area) state.composition.clear();
}

void PostTouch(int fingerId, TouchPhase phase, Vec2 position) {
    state.postedTouches.push_back({fingerId, phase, position});
}

void PostHover(optional<Vec2> position) {
    state.hover = position;
}
void PostWheel(float notches) {
    state.postedWheel += notches;
}
void PostPan(Vec2 pixels) {
    state.postedPan += pixels;
}
void PostKeyHeld(HeldKey key, bool held) {
    if (held)
        state.postedHeld.insert(key);
    else
        state.postedHeld.erase(key);
}

void PostKey(Key key) {
    state.postedKeystrokes.push_back({"", key});
}
void PostComposition(string text) {
    state.composition = std::move(text);
}

void PostText(string text) {
    state.composition.clear();
    if (!text.empty()) state.postedKeystrokes.push_back({std::move(text)});
}

void PostCancel() {
    // Changes not yet taken in are dropped, so the cancels come next in the queue, and a touch
    // that was only posted never begins.
    state.postedTouches.clear();
    for (const Touch& touch : state.touches) PostTouch(touch.fingerId, TouchPhase::Canceled, touch.position);
}

} // namespace kelm::Input
