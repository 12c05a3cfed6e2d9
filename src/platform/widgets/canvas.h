#pragma once

#include "platform/widgets/panel.h"

namespace kelm {

class Camera;

/// The root of a tree of widgets; none is drawn or tapped without one. Its rectangle is the whole screen with
/// the origin in the middle: at least 1024 x 576 design units, and wider or taller to suit the window.
///
/// Canvases are drawn over all other cameras' pictures, in the order created within one sorting order.
/// Objects below are put on the "UI" layer. Particle systems among them are drawn, faded and clipped like
/// widgets.
class Canvas : public Panel {
public:
    static constexpr float DESIGN_WIDTH = 1024;
    static constexpr float DESIGN_HEIGHT = 576;
    /// World units per design unit.
    static constexpr float WORLD_SCALE = 2 / DESIGN_HEIGHT;
    static constexpr int LAYER = 5;
    /// The depths of the cameras that canvases share.
    static constexpr float FRONT_DEPTH = 50;
    static constexpr float BEHIND_DEPTH = -50;

    /// The active canvases that have none above them, or their own camera, oldest first.
    static const List<Canvas*>& All();

    /// Pixels per design unit.
    static float PixelsPerUnit();
    /// The size of the screen in design units.
    static Vec2 ScreenExtent();
    /// Between pixels from the bottom left and design units from the middle.
    static Vec2 ScreenToDesign(Vec2 screen);
    static Vec2 DesignToScreen(Vec2 design);
    /// The world point under a pixel, to place a widget over a touch or over something that another camera
    /// sees.
    static Vec3 ScreenToWorld(Vec2 screen) { return Vec3(ScreenToDesign(screen) * WORLD_SCALE, 0); }
    static Vec2 WorldToScreen(const Vec3& world) { return DesignToScreen(Vec2(world) / WORLD_SCALE); }

    /// The camera that draws this canvas.
    Ref<Camera> GetCamera() const;
    bool HasOwnCamera() const;
    /// Between pixels and this canvas's space, through its camera.
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 LocalToScreen(Vec2 local) const;
    Rect LocalToScreen(const Rect& local) const;

    void Settle() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsOutermost() const;

    /// Drawn before the other cameras, as a backdrop; they must then clear only depth.
    bool m_behind = false;
    /// Drawn by this camera instead, as part of its world: the canvas then keeps its own size and scale, and
    /// stands apart from any canvas above it.
    OptionalRef<Camera> m_worldCamera;
    /// Drawn by this camera at the screen's size, in place of the one that canvases share: a scene that
    /// names the camera of its widgets can then take their taps only while it lives.
    OptionalRef<Camera> m_camera;

    KELM_MORE_FIELDS(Panel, m_behind, m_worldCamera, m_camera)
};

} // namespace kelm
