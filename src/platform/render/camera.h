#pragma once

#include "base/enum.h"
#include "base/event.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace kelm {

struct Ray {
    Vec3 origin;
    Vec3 direction; ///< of length 1
};

/// Draws the layers of its mask, looking along its object's +z. The object's scale is ignored.
/// Enabled cameras draw in ascending order of depth.
class Camera : public Component {
public:
    /// What is wiped before drawing: colour and depth, depth alone, or nothing.
    KELM_NESTED_ENUM(Clear, Color, Depth, Nothing);
    /// Turns the camera's picture into its output. An empty destination is the camera's part of the screen.
    using ImageEffect = Action<const Ptr<RenderTarget>&, const Ptr<RenderTarget>&>;

    /// The enabled cameras in drawing order.
    static List<Ref<Camera>> All();
    /// The first enabled camera whose object has the tag "MainCamera".
    static Ref<Camera> Main();
    /// The last enabled camera to draw this layer on the screen.
    static Ref<Camera> ForLayer(int layer);

    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    /// Bit n stands for layer n.
    u32 CullingMask() const { return m_cullingMask; }
    void SetCullingMask(u32 mask) { m_cullingMask = mask; }
    bool Shows(int layer) const { return (m_cullingMask >> (layer & 31) & 1u) != 0; }
    Clear ClearMode() const { return m_clear; }
    void SetClearMode(Clear clear) { m_clear = clear; }
    Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const Color& color) { m_backgroundColor = color; }

    bool IsOrthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    /// Half the height of an orthographic view, in world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    /// Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearClip() const { return m_nearClip; }
    void SetNearClip(float distance) { m_nearClip = distance; }
    float FarClip() const { return m_farClip; }
    void SetFarClip(float distance) { m_farClip = distance; }

    /// The part of the target that is drawn, in fractions from its bottom left.
    Rect Viewport() const { return m_viewport; }
    void SetViewport(const Rect& viewport) { m_viewport = viewport; }
    void SetRectX(float x) { m_viewport.x = x; }
    void SetRectY(float y) { m_viewport.y = y; }
    void SetRectWidth(float width) { m_viewport.width = width; }
    void SetRectHeight(float height) { m_viewport.height = height; }
    /// The viewport in whole pixels of the target.
    Rect PixelRect() const;
    float Aspect() const;
    /// Empty is the screen.
    const Ptr<RenderTarget>& Target() const { return m_target; }
    void SetTarget(Ptr<RenderTarget> target) { m_target = std::move(target); }

    void SetImageEffect(ImageEffect effect) { m_imageEffect = std::move(effect); }
    /// Whether the image effect's shaders can read this camera's depth as "_CameraDepthTexture".
    bool HasDepthTexture() const { return m_depthTexture; }
    void SetDepthTexture(bool enable) { m_depthTexture = enable; }

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// Screen points are in pixels and viewport points in 0..1, both from the bottom left; their z is the
    /// distance in front of the camera in world units.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    /// The same point in the local space of `root`.
    Vec3 ScreenToTransformPoint(const Vec3& screen, const SceneNode& root) const {
        return root.InverseTransformPoint(ScreenToWorldPoint(screen));
    }
    /// Starts on the near plane.
    Ray ScreenPointToRay(const Vec2& screen) const;

    /// Draws now, enabled or not. Needs an open window.
    void Render();

    /// Raised before the camera asks what to draw, for things that turn towards it.
    static inline Event<Camera&> OnAnyPreRender;
    /// Raised when the scene is drawn, before the image effect; `Graphics` then draws through this camera.
    Event<> OnPostRender;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 HalfSizeAt(float distance) const;
    void DrawScene();
    void RenderThroughEffect();

    float m_depth = 0;
    u32 m_cullingMask = ~0u;
    Clear m_clear = Clear::Color;
    Color m_backgroundColor{0, 0, 0, 1};
    bool m_orthographic = false;
    float m_orthographicSize = 1;
    float m_fieldOfView = 60;
    float m_nearClip = 0.3f;
    float m_farClip = 1000;
    Rect m_viewport{0, 0, 1, 1};
    bool m_depthTexture = false;
    Ptr<RenderTarget> m_target;
    ImageEffect m_imageEffect;
    DrawList m_drawList;

    KELM_FIELDS(m_depth, m_cullingMask, m_clear, m_backgroundColor, m_orthographic, m_orthographicSize,
                m_fieldOfView, m_nearClip, m_farClip, m_viewport, m_depthTexture)
};

} // namespace kelm
