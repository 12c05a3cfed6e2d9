/*
 * Draws one texture, or the part of it given by the UV rectangle, and takes its natural size from
 * the pixels of that part.
 */
#include "platform/widgets/picture.h"

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/widgets/painter.h"

namespace kelm {

KELM_COMPONENT(Picture)

void Picture::SetTexture(Ptr<Texture> texture) {
    m_texture = std::move(texture);
    Resized();
}

void Picture::SetTextureAndSnap(Ptr<Texture> texture) {
    SetTexture(std::move(texture));
    if (m_texture) MakePixelPerfect();
}

void Picture::SetMaterial(Ptr<Material> material) {
    m_material = std::move(material);
}

Vec2 Picture::NaturalSize() const {
    // Half the width of a 512 by 256 texture gives 256 by 256. The absolute value keeps the size
    // positive for a mirrored rectangle.
    return m_texture ? Vec2(m_texture->Width(), m_texture->Height()) * glm::abs(m_uv.Size()) : Vec2(0);
}

void Picture::Paint(Painter& painter) {
    if (!m_texture) return;
    // The slack of 0.001 keeps rounding at the upper edges from switching on repetition, which
    // nothing here switches off again.
    if (m_uv.x < 0 || m_uv.y < 0 || m_uv.Max().x > 1.001f || m_uv.Max().y > 1.001f)
        m_texture->SetRepeat(true);
    if (m_material && onRender) onRender(*m_material);
    painter.Use(m_texture, IsAdditive() ? BlendMode::Additive : BlendMode::Alpha, m_material);
    PaintImage(painter, {.uv = m_uv, .size = NaturalSize()});
}

} // namespace kelm
