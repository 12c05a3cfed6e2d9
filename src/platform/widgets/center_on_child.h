#pragma once

#include "platform/scene/component.h"

namespace kelm {

class ScrollView;

/// Makes the scroll view on its parent a pager, which always comes to rest with one of this object's children
/// in the middle. A short swipe or a wheel notch turns one page.
class CenterOnChild : public Component {
public:
    /// Told of a child as the view starts towards it.
    Action<Ref<SceneObject>> onCenter;
    /// Told when the view has arrived.
    Action<> onFinished;

    Ref<SceneObject> CenteredObject() const { return m_centered; }

    /// Glides to the nearest child.
    void Recenter();
    void CenterOn(const Ref<SceneNode>& child);
    void CenterOnImmediate(const Ref<SceneNode>& child);
    void CenterOnImmediateWithoutCallback(const Ref<SceneNode>& child);
    /// By a child's index; nothing happens without children.
    void CenterOn(int index);
    void CenterOnImmediate(int index);
    void CenterOnImmediateWithoutCallback(int index);
    /// To the neighbour of the centred child: 1 for the next (right or down), -1 for the previous.
    void Step(int direction);

    /// The view has been let go at this speed.
    void Release(Vec2 velocity);

private:
    void OnLateUpdate() override;
    Ref<ScrollView> View() const;
    /// The move of the view that centres the child.
    Vec2 OffsetTo(const SceneNode& child) const;
    /// The active child nearest to the middle of the view after a move.
    Ref<SceneObject> NearestAfter(Vec2 move) const;

    float m_springStrength = 10;
    /// A drag this long turns the page even if the old one is still the nearest.
    float m_nextPageThreshold = 50;
    Ref<SceneObject> m_centered;
    bool m_settled = false;

    KELM_FIELDS(m_springStrength, m_nextPageThreshold)
};

} // namespace kelm
