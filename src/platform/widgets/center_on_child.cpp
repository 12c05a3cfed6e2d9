/*
 * Picks one child and moves the scroll view above until that child is in its middle. OffsetTo
 * measures the move that a child needs, NearestAfter and Step choose by it, and the choice ends in
 * CenterOn, which records the child, starts the spring and then raises `onCenter`. The first late
 * update centres the nearest child unless one was centred before. Release compares with the
 * recorded child to decide whether to turn a page, and Step measures from it.
 */
#include "platform/widgets/center_on_child.h"

#include "platform/widgets/hierarchy.h"
#include "platform/widgets/scroll_view.h"

namespace kelm {
namespace {

/// A fling picks the page that it would reach in this time.
constexpr float FLING_SECONDS = 0.08f;

/// The distance along the list by which a move of the view goes towards later children.
float Forward(Vec2 move) {
    // A child 300 to the right needs the move (-300, 0) and one 300 below needs (0, 300); both
    // give 300.
    return move.y - move.x;
}

} // namespace

KELM_COMPONENT(CenterOnChild)

Ref<ScrollView> CenterOnChild::View() const {
    return GetComponentInParent<ScrollView>();
}

Vec2 CenterOnChild::OffsetTo(const SceneNode& child) const {
    const Ref<ScrollView> view = View();
    Vec2 offset =
        view->GetPanel()->LocalRect().Center() - Vec2(view->InverseTransformPoint(child.Position()));
    if (view->GetMovement() == ScrollView::Movement::Vertical) offset.x = 0;
    if (view->GetMovement() == ScrollView::Movement::Horizontal) offset.y = 0;
    return offset;
}

Ref<SceneObject> CenterOnChild::NearestAfter(Vec2 move) const {
    Ref<SceneObject> nearest;
    float least = std::numeric_limits<float>::max();
    ForEachChild(OwnObject(), [&](SceneObject& child) {
        const float distance = glm::distance(OffsetTo(child), move);
        if (!child.IsActiveSelf() || distance >= least) return;
        least = distance;
        nearest = &child;
    });
    return nearest;
}

void CenterOnChild::OnLateUpdate() {
    if (!std::exchange(m_settled, true) && !m_centered) CenterOnImmediate(NearestAfter(Vec2(0)));
}

void CenterOnChild::Recenter() {
    CenterOn(NearestAfter(Vec2(0)));
}

void CenterOnChild::CenterOn(const Ref<SceneNode>& child) {
    if (!child) return;
    m_centered = child->GetSceneObject();
    View()->SpringTo(Vec2(View()->LocalPosition()) + OffsetTo(*child), m_springStrength,
                     Weak(this, [this] { onFinished(); }));
    onCenter(m_centered);
}

void CenterOnChild::CenterOnImmediateWithoutCallback(const Ref<SceneNode>& child) {
    // Only the centre callback is held back; `onFinished` still comes.
    Action<Ref<SceneObject>> kept = std::exchange(onCenter, {});
    CenterOnImmediate(child);
    onCenter = std::move(kept);
}

void CenterOnChild::CenterOnImmediate(const Ref<SceneNode>& child) {
    if (!child) return;
    View()->Stop();
    // Moved first, so that CenterOn has about no distance left to spring and serves to record the
    // child and raise the callbacks.
    View()->MoveRelative(OffsetTo(*child));
    CenterOn(child);
}

void CenterOnChild::CenterOn(int index) {
    if (HasChild()) CenterOn(GetChild(index));
}

void CenterOnChild::CenterOnImmediate(int index) {
    if (HasChild()) CenterOnImmediate(GetChild(index));
}

void CenterOnChild::CenterOnImmediateWithoutCallback(int index) {
    if (HasChild()) CenterOnImmediateWithoutCallback(GetChild(index));
}

void CenterOnChild::Step(int direction) {
    if (!m_centered) return Recenter();
    Ref<SceneObject> neighbour = m_centered;
    float least = std::numeric_limits<float>::max();
    ForEachChild(OwnObject(), [&](SceneObject& child) {
        const float distance =
            Forward(OffsetTo(child) - OffsetTo(*m_centered)) * static_cast<float>(direction);
        // With children 200 apart, a step of 1 scores the next 200, the one after 400 and the
        // previous -200. The limit of 1 leaves out the centred child itself; past the last page
        // nothing qualifies, and the view returns to the same child.
        if (!child.IsActiveSelf() || distance < 1 || distance >= least) return;
        least = distance;
        neighbour = &child;
    });
    CenterOn(neighbour);
}

void CenterOnChild::Release(Vec2 velocity) {
    const Ref<SceneObject> nearest = NearestAfter(velocity * FLING_SECONDS);
    // Dragged 60 to the left, the centred child needs the move (60, 0), which gives 60 here; that
    // is beyond the default threshold of 50, so the view steps to the next child.
    const float dragged = nearest ? -Forward(OffsetTo(*nearest)) : 0;
    if (nearest == m_centered && std::abs(dragged) > m_nextPageThreshold) return Step(dragged > 0 ? 1 : -1);
    CenterOn(nearest);
}

} // namespace kelm
