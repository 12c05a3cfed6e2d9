/*
 * Keeps canvases fitted to the screen and converts between screen pixels, design units and a
 * canvas's own space. Outermost canvases list themselves while enabled, and a frame hook settles
 * each one, which refits its camera and follows a changed screen size. Canvases without a camera
 * of their own share one in front or one behind, made when first needed.
 */
#include "platform/widgets/canvas.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/frame.h"
#include "platform/widgets/hierarchy.h"

namespace kelm {
namespace {

List<Canvas*> canvases;
Ref<Camera> frontCamera;
Ref<Camera> behindCamera;

/// Makes `camera` see the widgets' layer as a canvas's camera does, over the whole screen.
void FitToScreen(Camera& camera, bool behind) {
    camera.SetDepth(behind ? Canvas::BEHIND_DEPTH : Canvas::FRONT_DEPTH);
    camera.SetClearMode(Camera::Clear::Depth);
    camera.SetCullingMask(behind ? 0 : 1u << Canvas::LAYER);
    camera.SetOrthographic(true);
    camera.SetNearClip(-20);
    camera.SetFarClip(20);
    camera.SetOrthographicSize(Canvas::ScreenExtent().y / 2 * Canvas::WORLD_SCALE);
}

Ref<Camera> SharedCamera(bool behind) {
    Ref<Camera>& camera = behind ? behindCamera : frontCamera;
    if (!camera) {
        camera = SceneObject::Create(behind ? "BackdropCamera" : "WidgetCamera")->AddComponent<Camera>();
        camera->DontDestroyOnLoad();
    }
    // Done on each call, not just at creation, so the shared camera follows the screen's size.
    FitToScreen(*camera, behind);
    return camera;
}

void PutOnWidgetLayer(SceneObject& object) {
    // An object that was given another layer keeps it, but its children are still visited.
    if (object.GetLayer() == 0) object.SetLayer(Canvas::LAYER);
    ForEachChild(object, PutOnWidgetLayer);
}

Vec2 ScreenPixels() {
    return Vec2(Screen::Width(), Screen::Height());
}

const FrameHook followScreen(FramePhase::Widgets, [] {
    for (Canvas* canvas : canvases) canvas->Settle();
});

} // namespace

KELM_COMPONENT(Panel)
KELM_COMPONENT(Canvas)

Rect Panel::LocalRect() const {
    const Rect rect = BaseClipRegion();
    return {rect.x + m_clipOffset.x, rect.y + m_clipOffset.y, rect.width, rect.height};
}

Rect Panel::BaseClipRegion() const {
    const Rect rect = Widget::LocalRect();
    return {rect.x + m_regionShift.x, rect.y + m_regionShift.y, rect.width, rect.height};
}

void Panel::SetBaseClipRegion(Vec2 center, Vec2 size) {
    if (size != Size()) SetSize(size);
    // Taken after the resize, which can move the widget's own centre. If that centre is (0, -50),
    // asking for (0, 0) stores a shift of (0, 50).
    m_regionShift = center - Widget::LocalRect().Center();
}

void Panel::BringToFront() {
    static u32 lastRank = 0;
    // The count is shared by all panels, so the latest call holds the highest rank.
    m_frontRank = ++lastRank;
}

const List<Canvas*>& Canvas::All() {
    return canvases;
}

float Canvas::PixelsPerUnit() {
    const Vec2 scale = ScreenPixels() / Vec2(DESIGN_WIDTH, DESIGN_HEIGHT);
    // The smaller ratio fits the whole design area in. At 2 pixels per unit across and 1.5 down,
    // 1.5 is used, and `ScreenExtent` is wider than the design.
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::ScreenExtent() {
    return ScreenPixels() / PixelsPerUnit();
}
Vec2 Canvas::ScreenToDesign(Vec2 screen) {
    // Design coordinates have their origin at the middle of the screen.
    return (screen - ScreenPixels() / 2.f) / PixelsPerUnit();
}
Vec2 Canvas::DesignToScreen(Vec2 design) {
    return design * PixelsPerUnit() + ScreenPixels() / 2.f;
}

bool Canvas::HasOwnCamera() const {
    return static_cast<bool>(m_worldCamera);
}

Ref<Camera> Canvas::GetCamera() const {
    if (m_worldCamera) return m_worldCamera;
    if (m_camera) return m_camera;
    return m_behind ? behindCamera : frontCamera;
}

Vec2 Canvas::ScreenToLocal(Vec2 screen) const {
    if (!m_worldCamera) return InverseTransformPoint(ScreenToWorld(screen));
    const Ray ray = m_worldCamera->ScreenPointToRay(screen);
    const Vec3 origin = InverseTransformPoint(ray.origin);
    // The difference of two transformed points, since a direction must not take on the canvas's
    // position.
    const Vec3 direction = InverseTransformPoint(ray.origin + ray.direction) - origin;
    // A ray along the canvas's plane, or one that leaves it behind, gives a point far outside any
    // widget. Otherwise, from z = -10 with a direction of z = 2, the hit is 5 directions on.
    if (direction.z == 0 || origin.z / direction.z > 0) return Vec2(std::numeric_limits<float>::max());
    return origin - direction * (origin.z / direction.z);
}

Vec2 Canvas::LocalToScreen(Vec2 local) const {
    const Vec3 world = TransformPoint(Vec3(local, 0));
    return m_worldCamera ? Vec2(m_worldCamera->WorldToScreenPoint(world)) : WorldToScreen(world);
}

Rect Canvas::LocalToScreen(const Rect& local) const {
    const Vec2 a = LocalToScreen(local.Min());
    const Vec2 b = LocalToScreen(local.Max());
    // Sorted again, since a mirrored canvas swaps the corners.
    return RectBetween(glm::min(a, b), glm::max(a, b));
}

bool Canvas::IsOutermost() const {
    // The search starts at the parent, as it would otherwise find this canvas itself.
    return m_worldCamera || !HasParent() || !GetParent()->GetComponentInParent<Canvas>();
}

void Canvas::Settle() {
    if (m_worldCamera) return;
    if (m_camera)
        FitToScreen(*m_camera, m_behind);
    else if (IsActiveAndEnabled())
        SharedCamera(m_behind);
    if (Size() == ScreenExtent()) return;
    // A nested canvas inherits the scale, and setting it there too would apply it twice.
    if (IsOutermost()) SetLocalScale(Vec3(WORLD_SCALE));
    SetSize(ScreenExtent());
}

void Canvas::OnCreate() {
    Settle();
    if (!m_worldCamera) PutOnWidgetLayer(OwnObject());
}

void Canvas::OnEnable() {
    // Nested canvases are not listed: they settle when created or enabled, not in each frame.
    if (IsOutermost()) canvases.push_back(this);
    Settle();
}

void Canvas::OnDisable() {
    std::erase(canvases, this);
}

} // namespace kelm
