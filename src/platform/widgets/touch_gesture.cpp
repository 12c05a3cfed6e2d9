/*
 * Each frame takes in the touches that have just begun off the UI, turns the held fingers into
 * events, and then forgets the fingers that have lifted. Forgetting comes last because a tap is
 * read from a finger in the very frame it lifts. The number of held fingers picks the gesture, and
 * the mouse pans when nothing touches the screen.
 */
#include "platform/widgets/touch_gesture.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/pointer.h"

namespace kelm {

KELM_COMPONENT(TouchGesture)

void TouchGesture::OnCreate() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) AddUICamera(canvas->GetCamera());
}

void TouchGesture::AddUICamera(const Ref<Camera>& camera) {
    if (camera) m_uiCameras.push_back(camera);
}

void TouchGesture::RemoveUICamera(const Ref<Camera>& camera) {
    if (const auto added = std::ranges::find(m_uiCameras, camera); added != m_uiCameras.end())
        m_uiCameras.erase(added);
}

bool TouchGesture::IsUITouch(Vec2 screen) const {
    const Ref<SceneObject> hit = Pointer::HitTest(screen);
    if (!hit) return false;
    const Ref<Canvas> canvas = hit->GetComponentInParent<Canvas>();
    return canvas && std::ranges::find(m_uiCameras, canvas->GetCamera()) != m_uiCameras.end();
}

void TouchGesture::OnUpdate() {
    // A touch is tested against the UI in the frame it begins, so a finger that started off the
    // widgets keeps its gesture while it slides over one.
    for (const Touch& touch : Input::Touches())
        if (touch.phase == TouchPhase::Began && !IsUITouch(touch.position)) {
            m_fingers.push_back({touch.fingerId, touch.position});
            mTouchStarted(touch.position);
        }
    Recognize();
    std::erase_if(m_fingers, [](const Finger& finger) {
        const auto touch = std::ranges::find(Input::Touches(), finger.id, &Touch::fingerId);
        return touch == Input::Touches().end() || !touch->IsDown();
    });
}

void TouchGesture::OnTapped(Vec2 position) {
    mTapped(position);
    const float now = Time::UnscaledNow();
    if (now - m_lastTapTime > DOUBLE_TAP_SECONDS) {
        m_lastTapTime = now;
        return;
    }
    // Puts the last tap far back, so that a third quick tap begins a new pair: taps at 10.0, 10.2
    // and 10.4 seconds make one double tap.
    m_lastTapTime = -1000;
    mDoubleTapped(position);
}

void TouchGesture::Recognize() {
    List<std::pair<Finger*, const Touch*>> fingers;
    for (Finger& finger : m_fingers) {
        const auto touch = std::ranges::find(Input::Touches(), finger.id, &Touch::fingerId);
        if (touch == Input::Touches().end()) continue;
        // Stays set once the finger has strayed, so coming back to the start gives no tap.
        finger.hasMoved = finger.hasMoved || glm::distance(touch->position, finger.start) > TAP_SLOP;
        fingers.emplace_back(&finger, &*touch);
    }
    if (fingers.size() == 1) {
        const auto [finger, touch] = fingers[0];
        if (!touch->IsDown() && !finger->hasMoved) OnTapped(touch->position);
        if (touch->IsDown() && finger->hasMoved) mDragged(touch->deltaPosition);
    } else if (fingers.size() == 2) {
        // Neither taps any more when it lifts.
        fingers[0].first->hasMoved = fingers[1].first->hasMoved = true;
        const Touch &a = *fingers[0].second, &b = *fingers[1].second;
        // Fingers now at x 100 and 300 that moved by -10 and 10 were 180 apart and are 200 apart:
        // a pinch of 20 and a pan of 0.
        const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        mPinched(glm::distance(a.position, b.position) - before);
        mPanned((a.deltaPosition + b.deltaPosition) * 0.5f);
    } else if (Input::TouchCount() == 0) {
        const Vec2 pan = Input::PanDelta();
        if (pan != Vec2(0) && !IsUITouch(Input::PointerPosition())) mPanned(pan);
    }
}

} // namespace kelm
