/*
 * Flattens the canvases' widget trees into one list from back to front, and finds the object under
 * a screen point by reading that list backwards. Walk() hands children a copy of its state, so
 * alpha, clip and sorting pass down but not across to siblings. Open levels share `pending`, so
 * CollectStack() must not be called again while it runs.
 */
#include "platform/widgets/stacking.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/widgets/hierarchy.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/scroll_view.h"

namespace kelm {
namespace {

constexpr float INVISIBLE_ALPHA = 0.002f;

struct Child {
    SceneObject* object;
    Widget* widget;
    int depth;
};

/// The children of every level that is being walked, outermost first.
std::vector<Child> pending;

void Inherit(StackedObject& state, const Panel& panel) {
    // Zero means not set: the outer panel's value carries on.
    if (panel.SortingOrder() != 0) state.sortingOrder = panel.SortingOrder();
    if (panel.StartingRenderQueue() != 0) state.queue = panel.StartingRenderQueue();
    state.frontRank = std::max(state.frontRank, panel.FrontRank());
    if (!panel.Clips()) return;
    const Rect clip = TransformRect(state.ToCanvas(), panel.LocalRect());
    state.clip = state.clip ? Intersection(*state.clip, clip) : clip;
    // Nested clips narrow each other, but the softness is the innermost clipping panel's.
    state.clipSoftness = panel.ClipSoftness();
}

void Walk(const Child& node, StackedObject state, std::vector<StackedObject>& stack) {
    state.object = node.object;
    if (node.widget) state.alpha *= std::min(node.widget->Alpha(), 1.f);
    // Drops the whole subtree: 0.04 inside 0.04 gives 0.0016, below the limit. A NaN alpha fails
    // the test too.
    if (!(state.alpha > INVISIBLE_ALPHA)) return;
    if (const Panel* panel = node.widget ? ComponentOf<Panel>(*node.object) : nullptr) Inherit(state, *panel);

    const size_t first = pending.size();
    ForEachChild(*node.object, [](SceneObject& child) {
        if (!child.IsActiveSelf()) return;
        if (const Canvas* canvas = ComponentOf<Canvas>(child); canvas && canvas->HasOwnCamera()) return;
        Widget* widget = ComponentOf<Widget>(child);
        pending.push_back({&child, widget, widget ? widget->Depth() : 0});
    });
    const std::ranges::subrange children(pending.begin() + static_cast<ptrdiff_t>(first), pending.end());
    if (!std::ranges::is_sorted(children, {}, &Child::depth))
        std::ranges::stable_sort(children, {}, &Child::depth);

    const size_t end = pending.size();
    size_t next = first;
    // A child goes behind its parent if its depth is below both zero and the parent's: -1 under 5
    // goes behind, -2 under -3 in front. The entry is copied because recursion can grow `pending`
    // and move its storage.
    while (next < end && pending[next].depth < std::min(node.depth, 0))
        Walk(Child(pending[next++]), state, stack);
    stack.push_back(state);
    while (next < end) Walk(Child(pending[next++]), state, stack);
    pending.resize(first);
}

auto Layer(const StackedObject& entry) {
    const Ref<Camera> camera = entry.canvas->GetCamera();
    return std::tuple(camera ? camera->Depth() : 0, entry.sortingOrder, entry.frontRank);
}

} // namespace

Rect StackedObject::ToScreen(const Rect& local) const {
    const Rect rect = TransformRect(ToCanvas(), local);
    const Rect screen = RectBetween(Vec2(0), Canvas::ScreenExtent() * Canvas::PixelsPerUnit());
    return Intersection(canvas->LocalToScreen(clip ? Intersection(rect, *clip) : rect), screen);
}

optional<Rect> StackedObject::TouchArea() const {
    if (const Collider* collider = ComponentOf<Collider>(*object)) {
        // A disabled collider rules out touches even if an enabled scroll view is on the same
        // object.
        return collider->IsEnabled() ? collider->LocalRect() : optional<Rect>();
    }
    const ScrollView* view = ComponentOf<ScrollView>(*object);
    return view && view->IsEnabled() ? view->GetPanel()->LocalRect() : optional<Rect>();
}

bool StackedObject::IsOnScreen() const {
    const Ref<Camera> camera = canvas->GetCamera();
    return !camera || !camera->Target();
}

SceneObject* TopmostAt(const std::vector<StackedObject>& stack, Vec2 screen) {
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
        const optional<Rect> area = entry->TouchArea();
        if (!area || !entry->IsOnScreen()) continue;
        const Vec2 point = entry->canvas->ScreenToLocal(screen);
        if (entry->clip && !entry->clip->Contains(point)) continue;
        const Mat4 toCanvas = entry->ToCanvas();
        const glm::mat2 axes{Vec2(toCanvas[0]), Vec2(toCanvas[1])};
        // An object scaled to zero on an axis has no inverse and cannot be hit. Otherwise the
        // point goes back to its space: with scale 2 and offset 10, canvas x 30 becomes 10.
        if (glm::determinant(axes) != 0 && area->Contains(glm::inverse(axes) * (point - Vec2(toCanvas[3])))) {
            return entry->object;
        }
    }
    return nullptr;
}

void CollectStack(std::vector<StackedObject>& stack) {
    stack.clear();
    pending.clear();
    for (Canvas* canvas : Canvas::All()) Walk({&canvas->OwnObject(), canvas, 0}, {.canvas = canvas}, stack);
    // Stable, so entries of equal layer keep the walk's order.
    if (!std::ranges::is_sorted(stack, {}, Layer)) std::ranges::stable_sort(stack, {}, Layer);
}

} // namespace kelm
