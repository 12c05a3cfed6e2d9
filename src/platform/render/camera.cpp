/*
 * Places cameras, converts points between world, viewport and screen, and draws what a camera
 * sees. `Render` picks the target, clears it as the mode asks and calls `DrawScene`, which
 * publishes the shared uniforms and the view before the draw list is collected and drawn. With an
 * image effect the scene goes into a pooled picture first, and the effect carries that to the
 * output. The matrices and the point conversions all rest on `HalfSizeAt` and `PixelRect`, so
 * picking agrees with what is drawn.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "base/numeric.h"
#include "platform/render/gpu.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/screen.h"
#include "platform/render/shader.h"
#include "platform/scene/time.h"

namespace kelm {
namespace {

// Kept in the order of enabling, which decides `Main` and the order of cameras of equal depth.
List<Ref<Camera>> g_cameras; // the enabled ones

Vec2 SizeOf(const Ptr<RenderTarget>& target) {
    return target ? Vec2(target->Width(), target->Height()) : Vec2(Screen::Width(), Screen::Height());
}

GLuint FramebufferOf(const Ptr<RenderTarget>& target) {
    return target ? target->Framebuffer() : Gpu::ScreenFramebuffer();
}

/// Copies a part of a framebuffer's colour into a pooled target.
Ptr<RenderTarget> Snapshot(GLuint framebuffer, const Rect& pixels) {
    // The copy becomes the draw side of the blit through `SetTarget`, so just the read side is
    // bound here. It is still the current target on return; the caller has to set its own
    // afterwards.
    auto copy = RenderTarget::Temporary(ToInt(pixels.width), ToInt(pixels.height));
    Graphics::SetTarget(copy);
    Gpu::SettleScreenClear(framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(ToInt(pixels.x), ToInt(pixels.y), ToInt(pixels.Max().x), ToInt(pixels.Max().y), 0, 0,
                      copy->Width(), copy->Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return copy;
}

} // namespace

KELM_COMPONENT(Camera)

void Camera::OnEnable() {
    g_cameras.emplace_back(this);
}

void Camera::OnDisable() {
    // Also drops references whose camera is gone.
    std::erase_if(g_cameras, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
}

List<Ref<Camera>> Camera::All() {
    List<Ref<Camera>> cameras = g_cameras;
    // Sorts a copy, so the list of enabled cameras keeps its own order. The sort is stable: of two
    // cameras with equal depth, the one enabled first draws first.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->m_depth; });
    return cameras;
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : g_cameras)
        if (camera->GetSceneObject()->Tag() == "MainCamera") return camera;
    return {};
}

// `>=` lets the later of two equal depths win, in step with the stable sort in `All`. Cameras that
// draw into a render target are passed over. Empty when no camera fits.
Ref<Camera> Camera::ForLayer(int layer) {
    Ref<Camera> last;
    for (const Ref<Camera>& camera : g_cameras)
        if (camera->Shows(layer) && !camera->m_target && (!last || camera->m_depth >= last->m_depth))
            last = camera;
    return last;
}

// Rounds the edges rather than the size, so that neighbouring viewports meet without a gap. On a
// target 1000 wide, thirds end at 333 and 667, and the middle one is 334 wide. The size is at
// least one pixel, which keeps `Aspect` and `ScreenToViewportPoint` from dividing by zero.
Rect Camera::PixelRect() const {
    const Vec2 size = SizeOf(m_target);
    const Vec2 low = glm::round(glm::clamp(m_viewport.Min(), 0.0f, 1.0f) * size);
    const Vec2 high = glm::round(glm::clamp(m_viewport.Max(), 0.0f, 1.0f) * size);
    return {low.x, low.y, std::max(1.0f, high.x - low.x), std::max(1.0f, high.y - low.y)};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

// Half the width and height of the view at a distance; an orthographic view has the same size
// everywhere. With 60 degrees at distance 10, half the height is tan(30°) * 10 = 5.77.
Vec2 Camera::HalfSizeAt(float distance) const {
    const float half =
        m_orthographic ? m_orthographicSize : std::tan(glm::radians(m_fieldOfView) / 2) * distance;
    return {half * Aspect(), half};
}

// The inverse of the camera's placement: first move by the negated position, then turn back. The
// conjugate is the inverse because a rotation has length 1. View z thus grows forwards, which
// `DrawList` uses as the distance.
Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Rotation())), -Position());
}

// Both forms are left-handed and map depth to -1..1, the range that `DrawList::Sees` tests.
Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfSizeAt(m_nearClip);
    return m_orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_nearClip, m_farClip)
                          : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_nearClip, m_farClip);
}

// In a perspective view, a point level with the camera has no place in the picture and gets x and
// y of 0. Behind the camera the half size turns negative and the point comes out mirrored, so
// check that z is positive before using x and y.
Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 local = glm::conjugate(Rotation()) * (world - Position());
    const Vec2 half = HalfSizeAt(local.z);
    return {half.y == 0 ? Vec2(0) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    return Position() +
           Rotation() * Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z), viewport.z);
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
    const Rect pixels = PixelRect();
    return {(Vec2(screen) - pixels.Min()) / pixels.Size(), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(viewport) * pixels.Size(), viewport.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Takes the direction from two points one unit of depth apart under the same pixel, which serves
// both projections: rays fan out in perspective and run parallel in an orthographic view.
Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, m_nearClip});
    return {origin, glm::normalize(ScreenToWorldPoint({screen, m_nearClip + 1}) - origin)};
}

void Camera::Render() {
    Gpu::Require();
    OnAnyPreRender(*this);
    // Stays in force until the image effect has run, since an empty destination there means this
    // camera's part of the screen.
    Graphics::SetScreenViewport(m_target ? optional<Rect>() : PixelRect());
    if (m_imageEffect) {
        RenderThroughEffect();
    } else {
        Graphics::SetTarget(m_target);
        Gpu::BindFramebuffer(FramebufferOf(m_target), PixelRect());
        if (m_clear == Clear::Color) Graphics::Clear(m_backgroundColor);
        if (m_clear == Clear::Depth) Gpu::ClearDepth();
        DrawScene();
    }
    Graphics::SetScreenViewport({});
}

void Camera::DrawScene() {
    static const PropertyId position("u_cameraPosition"), planes("u_clipPlanes"), time("u_time");
    Shader::Globals().SetVector(position, Vec4(Position(), 1));
    Shader::Globals().SetVector(planes, {m_nearClip, m_farClip, 0, 0});
    // Wrapped every hour, because a float grows coarser with size: just below 3600 its steps are
    // about 0.00024 seconds. Shader animation jumps at the wrap unless its period divides 3600
    // seconds.
    Shader::Globals().SetFloat(time, static_cast<float>(std::fmod(Time::Now(), 3600.0)));
    Light::Publish();
    // Has to come before `Draw`, which reads the view-projection back from `Gpu` to place clips.
    Gpu::SetView(ViewMatrix(), ProjectionMatrix());
    m_drawList.Collect(*this);
    m_drawList.Draw();
    OnPostRender();
}

void Camera::RenderThroughEffect() {
    const Rect pixels = PixelRect();
    const auto picture = RenderTarget::Temporary(ToInt(pixels.width), ToInt(pixels.height), true);
    // Taken before `picture` becomes the target, as `Snapshot` changes the target. It holds colour
    // alone.
    const auto beneath = m_clear == Clear::Color ? nullptr : Snapshot(FramebufferOf(m_target), pixels);
    const int samples = Graphics::AntiAliasing();

    Graphics::SetTarget(picture);
    if (samples > 1) Gpu::BeginMultisampling(*picture, samples);
    Graphics::Clear(m_backgroundColor);
    if (beneath) Gpu::DrawTexture(beneath);
    DrawScene();
    if (samples > 1) Gpu::ResolveMultisampling(*picture, m_depthTexture);

    static const PropertyId depth("_CameraDepthTexture");
    Shader::Globals().SetTexture(depth, m_depthTexture ? picture->DepthTexture() : nullptr);
    m_imageEffect(picture, m_target);
    // Unset again, so that shaders drawn later do not read this camera's depth.
    Shader::Globals().SetTexture(depth, nullptr);
}

} // namespace kelm
