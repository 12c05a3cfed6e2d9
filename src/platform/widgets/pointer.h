#pragma once

#include "base/event.h"
#include "platform/scene/component.h"

namespace kelm {

/// Implemented by components that hear of touches on their object's collider. The topmost collider alone is
/// told. Distances are design units.
class PointerListener {
public:
    /// The release goes to the object that was pressed, wherever the finger is by then.
    virtual void OnPress(bool /*isDown*/) {}
    /// After the release, unless the finger has dragged.
    virtual void OnClick() {}
    /// After the second `OnClick` in quick succession.
    virtual void OnDoubleClick() {}
    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vec2 /*delta*/) {}
    /// Before the release.
    virtual void OnDragEnd() {}
    /// Wheel notches, positive away from the player.
    virtual void OnScroll(float /*notches*/) {}

protected:
    ~PointerListener() = default;
};

/// Makes a rectangle of its object take touches, and keeps them from whatever is behind. Nothing is touched
/// at alpha 0 or outside a clip.
class Collider : public Component {
public:
    /// In the object's own space.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    /// An axis of 0 takes the size of the object's widget.
    void SetSize(Vec2 size) { m_size = size; }
    /// From the middle of the object's widget.
    void SetCenter(Vec2 center) { m_center = center; }
    /// Multiplies the size.
    void SetScale(float scale) { m_scale = scale; }
    /// Whether dragging from here moves the scroll view above.
    bool DragsView() const { return m_dragsView; }
    void SetDragsView(bool drags) { m_dragsView = drags; }

private:
    Vec2 m_size;
    Vec2 m_center;
    float m_scale = 1;
    bool m_dragsView = true;

    KELM_FIELDS(m_size, m_center, m_dragsView)
};

/// Reports the touches on its object as plain events. Adds a collider if there is none.
class Button : public Component, public PointerListener {
public:
    Event<bool> OnPressed;
    Event<> OnClicked;
    Event<Vec2> OnDragged;

    void OnPress(bool isDown) override { OnPressed(isDown); }
    void OnClick() override { OnClicked(); }
    void OnDrag(Vec2 delta) override { OnDragged(delta); }

protected:
    void OnCreate() override { SafeGetComponent<Collider>(); }
};

/// Routes `Input` to colliders, by itself, at the start of every frame. Screen points are pixels from the
/// bottom left.
namespace Pointer {

/// Design units that a finger moves before its touch becomes a drag.
constexpr float DRAG_DISTANCE = 8;

/// The object whose collider is topmost there. A scroll view's whole rectangle counts as one.
Ref<SceneObject> HitTest(Vec2 screen);
/// Where the touch is that a listener is being told of.
Vec2 ScreenPosition();
/// The same in a node's own space.
Vec2 PositionIn(const SceneNode& node);

/// Raised for every new touch with what it has hit, or nothing, before the listeners are told.
extern Event<Ref<SceneObject>> OnAnyPress;

} // namespace Pointer
} // namespace kelm
