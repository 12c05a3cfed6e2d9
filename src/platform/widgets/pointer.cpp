/*
 * A hook in the input phase sends the frame's touches, the hover position and the wheel to the
 * objects under them. A press opens a contact, which remembers the object and the scroll view
 * above it; later moves and the release find that contact by finger id, wherever the finger is.
 * The release ends the drag, lets go of the view and tells the listeners, and only then may it
 * click. One router holds all of this state and is emptied on reset.
 */
#include "platform/widgets/pointer.h"

#include <algorithm>

#include "base/log.h"
#include "platform/input/input.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"
#include "platform/widgets/hierarchy.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/stacking.h"

namespace kelm {
namespace {

// Design units. A finger may wander further on a button than in a list before it no longer clicks.
constexpr float CLICK_DISTANCE = 30;
constexpr double DOUBLE_CLICK_SECONDS = 0.35;

/// One finger, from its press to its release.
struct Contact {
    int fingerId = 0;
    Ref<SceneObject> object;
    Ref<ScrollView> view;
    Vec2 start;
    Vec2 last;
    bool dragging = false;
    bool canClick = true;
};

struct Router {
    List<Contact> contacts;
    Vec2 position;
    Ref<SceneObject> hovered;
    optional<Vec2> hoverPosition;
    Ref<SceneObject> lastClicked;
    double lastClickTime = 0;
};

Router router;

template <class... Params, class... Args>
void Notify(const Ref<SceneObject>& object, void (PointerListener::*hook)(Params...), Args... args) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        // Whether a component is enabled is asked just before its turn, so a listener that
        // disables a later one keeps it from being told.
        auto* listener = dynamic_cast<PointerListener*>(component.Get());
        if (listener && component->IsActiveAndEnabled())
            Guarded("A touch", [&] { (listener->*hook)(args...); });
    }
}

Ref<ScrollView> ViewDraggedBy(const Ref<SceneObject>& object) {
    if (!object) return nullptr;
    const Ref<Collider> collider = object->GetComponent<Collider>();
    // What was hit may be a scroll view's own rectangle, without a collider; that drags too.
    return collider && !collider->DragsView() ? nullptr : object->GetComponentInParent<ScrollView>();
}

void Press(const Touch& touch) {
    const Ref<SceneObject> hit = Pointer::HitTest(touch.position);
    Pointer::OnAnyPress(hit);
    // One finger at a time holds an object. A second one on it opens no contact, so its moves and
    // release are ignored.
    if (!hit ||
        std::ranges::any_of(router.contacts, [&](const Contact& other) { return other.object == hit; }))
        return;

    Ref<ScrollView> view = ViewDraggedBy(hit);
    // A view follows one finger. Another finger on a different object in it can still press and
    // click there, but does not scroll.
    if (view && view->IsPressed()) view = nullptr;
    router.contacts.push_back({touch.fingerId, hit, view, touch.position, touch.position});
    if (view) view->Press(true);
    Notify(hit, &PointerListener::OnPress, true);
}

void Move(Contact& contact, Vec2 position) {
    const float distance = glm::distance(position, contact.start) / Canvas::PixelsPerUnit();
    // `last` stays as it is until the drag begins, so the first delta holds the whole way from the
    // press.
    if (position == contact.last || (!contact.dragging && distance < Pointer::DRAG_DISTANCE)) return;
    const Vec2 delta = (position - std::exchange(contact.last, position)) / Canvas::PixelsPerUnit();
    const bool scrolled = contact.view && contact.view->Drag(delta);
    // After 12 units a button outside any view is being dragged but still clicks; in a list that
    // scrolled, the click is lost.
    if (scrolled || distance > CLICK_DISTANCE) contact.canClick = false;

    const Ref<SceneObject> object = contact.object;
    if (!std::exchange(contact.dragging, true)) Notify(object, &PointerListener::OnDragStart);
    Notify(object, &PointerListener::OnDrag, delta);
}

void Click(const Ref<SceneObject>& object) {
    const Ref<Collider> collider = object ? object->GetComponent<Collider>() : nullptr;
    if (!collider || !collider->IsActiveAndEnabled()) return;
    const bool isDouble =
        router.lastClicked == object && Time::UnscaledNow() - router.lastClickTime < DOUBLE_CLICK_SECONDS;
    // Forgotten after a double click, so that a third tap starts a new pair: taps at 0, 0.2 and
    // 0.4 seconds give three clicks and one double click, at 0.2.
    router.lastClicked = isDouble ? nullptr : object;
    router.lastClickTime = Time::UnscaledNow();
    Notify(object, &PointerListener::OnClick);
    if (isDouble) Notify(object, &PointerListener::OnDoubleClick);
}

/// Whether a panel of a higher layer now lies over the object under the finger, as when a hold opens a
/// dialog.
bool IsCovered(const Ref<SceneObject>& object) {
    std::vector<StackedObject> stack;
    CollectStack(stack);
    const auto pressed = std::ranges::find(stack, object.Get(), &StackedObject::object);
    const auto topmost = std::ranges::find(stack, TopmostAt(stack, router.position), &StackedObject::object);
    const auto layer = [](const StackedObject& entry) {
        return std::tuple(entry.sortingOrder, entry.frontRank);
    };
    // The stack runs from back to front. The order of the tests matters: the first two make sure
    // that both entries exist before they are read. An object at order 0 and rank 3 is covered by
    // a dialog at order 0 and rank 4, but not by a neighbour of its own rank.
    return pressed < topmost && topmost != stack.end() && layer(*topmost) > layer(*pressed);
}

void Release(const Contact& contact, bool canceled) {
    if (contact.dragging) Notify(contact.object, &PointerListener::OnDragEnd);
    // The view is let go before the listeners hear of the release, so it may already be springing
    // when they do.
    if (contact.view) contact.view->Press(false);
    Notify(contact.object, &PointerListener::OnPress, false);
    if (contact.canClick && !canceled && !IsCovered(contact.object)) Click(contact.object);
}

void Route(const Touch& touch) {
    router.position = touch.position;
    if (touch.phase == TouchPhase::Began) return Press(touch);

    const auto contact = std::ranges::find(router.contacts, touch.fingerId, &Contact::fingerId);
    if (contact == router.contacts.end()) return;
    // The release may carry a last movement, which must count towards the drag before the click is
    // decided.
    Move(*contact, touch.position);
    if (touch.IsDown()) return;
    // Copied and removed first, so that the finger no longer holds the object while the listeners
    // run.
    const Contact ended = *contact;
    router.contacts.erase(contact);
    Release(ended, touch.phase == TouchPhase::Canceled);
}

void RouteHover() {
    const optional<Vec2> position = Input::HoverPosition();
    // The hit test runs only when the pointer has moved. A widget that slides under a resting
    // pointer is noticed at the next movement.
    if (position == std::exchange(router.hoverPosition, position)) return;
    const Ref<SceneObject> hit = position ? Pointer::HitTest(*position) : nullptr;
    if (hit == router.hovered) return;
    // Without a position `hit` is null, so the object left behind is still told.
    Notify(std::exchange(router.hovered, hit), &PointerListener::OnHover, false);
    Notify(hit, &PointerListener::OnHover, true);
}

void RouteWheel() {
    if (Input::WheelDelta() == 0) return;
    // Lets listeners ask `Pointer::ScreenPosition` during `OnScroll`.
    router.position = Input::PointerPosition();
    const Ref<SceneObject> hit = Pointer::HitTest(router.position);
    if (const Ref<ScrollView> view = ViewDraggedBy(hit)) view->Scroll(Input::WheelDelta());
    Notify(hit, &PointerListener::OnScroll, Input::WheelDelta());
}

const FrameHook route(FramePhase::Input, [] {
    Input::BeginFrame();
    for (const Touch& touch : Input::Touches()) Route(touch);
    RouteHover();
    RouteWheel();
});
const FrameHook reset(FramePhase::Reset, [] { router = {}; });

} // namespace

KELM_COMPONENT(Collider)
KELM_COMPONENT(Button)

Rect Collider::LocalRect() const {
    const Widget* widget = ComponentOf<Widget>(OwnObject());
    const Rect rect = widget ? widget->LocalRect() : Rect();
    // Each axis falls back by itself: a size of (0, 60) on a widget of 100 by 40 gives 100 by 60,
    // and a scale of 1.5 makes that 150 by 90 about the same centre.
    const Vec2 size(m_size.x > 0 ? m_size.x : rect.width, m_size.y > 0 ? m_size.y : rect.height);
    return RectAround(rect.Center() + m_center, size * m_scale);
}

Event<Ref<SceneObject>> Pointer::OnAnyPress;

Ref<SceneObject> Pointer::HitTest(Vec2 screen) {
    // Kept between calls for its memory only; it is collected anew each time.
    static std::vector<StackedObject> stack;
    CollectStack(stack);
    return TopmostAt(stack, screen);
}

Vec2 Pointer::ScreenPosition() {
    // Set by touches and the wheel; hovering leaves it alone.
    return router.position;
}

Vec2 Pointer::PositionIn(const SceneNode& node) {
    // The point goes from the screen to the canvas, to the world and to the node, so the node must
    // stand below a canvas.
    const Ref<Canvas> canvas = node.GetComponentInParent<Canvas>();
    return node.InverseTransformPoint(
        canvas->TransformPoint(Vec3(canvas->ScreenToLocal(router.position), 0)));
}

} // namespace kelm
