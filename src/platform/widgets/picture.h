#pragma once

#include "platform/widgets/graphic.h"

namespace kelm {

class Material;
class Texture;

/// A whole texture: an illustration, a background, a camera's picture. Shows nothing without one. Unless it
/// is given a size it takes a design unit for each pixel.
class Picture : public Graphic {
public:
    const Ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(Ptr<Texture> texture);
    /// Also takes the texture's size.
    void SetTextureAndSnap(Ptr<Texture> texture);

    /// The part of the texture that is shown, from (0, 0) at its bottom left. Beyond 0..1 the texture
    /// repeats.
    Rect UvRect() const { return m_uv; }
    void SetUvRect(const Rect& uv) { m_uv = uv; }

    /// Replaces the standard shader, which gets the texture as "_MainTex".
    const Ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(Ptr<Material> material);
    /// Called each time the picture is drawn with its own material, just before, to set what that draw needs.
    Action<Material&> onRender;

    void Paint(Painter& painter) override;

protected:
    Vec2 NaturalSize() const override;

private:
    Ptr<Texture> m_texture;
    Rect m_uv{0, 0, 1, 1};
    Ptr<Material> m_material;

    KELM_MORE_FIELDS(Graphic, m_texture, m_uv)
};

} // namespace kelm
