/*
 * Draws a canvas into a texture by sizing it to the screen plus padding, framing its own camera on
 * it and handing one render target to both camera and picture, repeated in late updates to follow
 * the window.
 */
#include "platform/widgets/canvas_target.h"

#include "base/numeric.h"
#include "platform/render/camera.h"
#include "platform/widgets/canvas.h"

namespace kelm {

KELM_COMPONENT(CanvasTarget)

Vec2 CanvasTarget::Extent() const {
    return Canvas::ScreenExtent() + 2.f * m_padding;
}

void CanvasTarget::Settle() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    const Ref<Camera> camera = canvas && canvas->HasOwnCamera() ? canvas->GetCamera() : nullptr;
    if (!camera) return;

    const Vec2 extent = Extent();
    canvas->SetSize(extent);
    camera->SetPosition(canvas->Position());
    camera->SetRotation(canvas->Rotation());
    camera->SetOrthographic(true);
    // Half the height in world units: without padding, 576 design units at a scale of 2 / 576 give
    // 1.
    camera->SetOrthographicSize(extent.y / 2 * canvas->LossyScale().y);
    camera->SetNearClip(-20);
    camera->SetFarClip(20);
    camera->SetDepth(CAMERA_DEPTH);
    camera->SetClearMode(Camera::Clear::Color);
    camera->SetBackgroundColor(Color(0, 0, 0, 0));
    camera->SetCullingMask(0);

    const glm::ivec2 pixels(RoundToInt(extent.x * Canvas::PixelsPerUnit()),
                            RoundToInt(extent.y * Canvas::PixelsPerUnit()));
    // Replaced only when the pixel size differs, since this runs again in each late update.
    if (!m_target || m_target->Width() != pixels.x || m_target->Height() != pixels.y)
        m_target = New<RenderTarget>(pixels.x, pixels.y);
    if (camera->Target() != m_target) camera->SetTarget(m_target);
    if (m_picture && m_picture->GetTexture() != m_target) m_picture->SetTexture(m_target);
}

} // namespace kelm
