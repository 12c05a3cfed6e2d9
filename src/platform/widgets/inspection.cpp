/*
 * Answers questions about the screen from a list of stacked objects, back to front, and from hit
 * tests against it. Texts gathers what enabled widgets show and notes what a tap on each would
 * hit. Tappables goes through the same kind of list for touch areas and uses the result of Texts
 * to caption them. Both collect the stack anew, so a result describes the moment of its call.
 */
#include "platform/widgets/inspection.h"

#include <algorithm>

#include "platform/widgets/hierarchy.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/stacking.h"

namespace kelm::Inspection {
namespace {

using Stack = std::vector<StackedObject>;

Stack CurrentStack() {
    Stack stack;
    CollectStack(stack);
    return stack;
}

bool HasArea(const Rect& rect) {
    return rect.width >= 1 && rect.height >= 1;
}

// Tries the middle first and at most 25 points in all, so an empty result means that none of these
// reached the object.
optional<Vec2> PointReaching(const Stack& stack, const SceneObject* object, const Rect& rect) {
    constexpr float FRACTIONS[] = {0.5f, 0.25f, 0.75f, 0.02f, 0.98f};
    for (const float y : FRACTIONS) {
        for (const float x : FRACTIONS) {
            const Vec2 point = rect.Min() + rect.Size() * Vec2(x, y);
            if (TopmostAt(stack, point) == object) return point;
        }
    }
    return {};
}

/// Whether `object` is on or below `tappable`, and no other object that takes touches lies between.
bool IsHeldBy(const SceneObject* object, const SceneObject* tappable) {
    for (; object; object = object->ParentObject()) {
        // Tested before the collider, so that the tappable's own collider does not end the walk.
        if (object == tappable) return true;
        if (ComponentOf<Collider>(*object)) return false;
    }
    return false;
}

} // namespace

List<Text> Texts() {
    const Stack stack = CurrentStack();
    List<Text> texts;
    for (auto entry = stack.begin(); entry != stack.end(); ++entry) {
        ForEachComponent<Widget>(*entry->object, [&](const Widget& widget) {
            Text text{.object = entry->object, .text = widget.IsEnabled() ? widget.VisibleText() : ""};
            if (text.text.empty()) return;
            text.screenRect = entry->ToScreen(widget.LocalRect());
            if (!HasArea(text.screenRect)) return;
            SceneObject* hit = TopmostAt(stack, text.screenRect.Center());
            text.hit = hit;
            // Only objects later in the stack count. An empty hit is not found there, so the tests
            // below never follow a null one.
            const bool inFront =
                std::ranges::find(entry + 1, stack.end(), hit, &StackedObject::object) != stack.end();
            text.covered = inFront && hit->ParentObject() != entry->object->ParentObject() &&
                           !hit->IsChildOf(entry->object);
            texts.push_back(std::move(text));
        });
    }
    return texts;
}

List<Tappable> Tappables() {
    const Stack stack = CurrentStack();
    const List<Text> texts = Texts();
    List<Tappable> tappables;
    for (const StackedObject& entry : stack) {
        const optional<Rect> area = entry.TouchArea();
        const Rect rect = area ? entry.ToScreen(*area) : Rect();
        if (!HasArea(rect)) continue;
        // Texts come back to front, so the hindmost one held gives the caption.
        const auto own = std::ranges::find_if(
            texts, [&](const Text& text) { return IsHeldBy(text.object.Get(), entry.object); });
        tappables.push_back({entry.object, own == texts.end() ? "" : own->text, rect,
                             PointReaching(stack, entry.object, rect)});
    }
    return tappables;
}

Ref<SceneObject> HitTest(Vec2 screen) {
    return Pointer::HitTest(screen);
}

} // namespace kelm::Inspection
