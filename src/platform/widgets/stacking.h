#pragma once

#include "platform/render/render_state.h"
#include "platform/widgets/canvas.h"

namespace kelm {

/// An active, visible object under a canvas, with what it inherits. Valid until the hierarchy next changes.
struct StackedObject {
    SceneObject* object = nullptr;
    Canvas* canvas = nullptr;
    /// Its own included.
    float alpha = 1;
    /// In the canvas's space.
    optional<Rect> clip{};
    Vec2 clipSoftness{};
    int sortingOrder = 0;
    int queue = RenderQueue::TRANSPARENT;
    u32 frontRank = 0;

    Mat4 ToCanvas() const { return canvas->WorldToLocal() * object->LocalToWorld(); }
    /// The unclipped part of a rectangle of the object's space, in pixels.
    Rect ToScreen(const Rect& local) const;
    /// Where the object takes touches, in its own space.
    optional<Rect> TouchArea() const;
    /// False when its canvas is drawn into a target, to be shown wherever a picture of it stands.
    bool IsOnScreen() const;
};

/// Fills `stack` from back to front. Drawing and hit-testing both go by this one order.
void CollectStack(std::vector<StackedObject>& stack);
/// The frontmost object whose touch area holds a pixel, or null.
SceneObject* TopmostAt(const std::vector<StackedObject>& stack, Vec2 screen);

} // namespace kelm
