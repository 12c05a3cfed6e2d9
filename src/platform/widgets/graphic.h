#pragma once

#include "platform/widgets/atlas.h"
#include "platform/widgets/widget.h"

namespace kelm {

/// What `Sprite` and `Picture` share: the ways of laying one image over the widget's rectangle.
class Graphic : public Widget {
public:
    /// `Auto` slices an image that has a border and stretches any other. `Fit` and `Cover` keep its shape,
    /// the one by leaving room and the other by cropping.
    KELM_NESTED_ENUM(Type, Auto, Simple, Sliced, Tiled, Fit, Cover);
    /// From the left, from the bottom, or clockwise from the top.
    KELM_NESTED_ENUM(Fill, Horizontal, Vertical, Radial);
    KELM_NESTED_ENUM(Flip, None, Horizontal, Vertical, Both);

    Type GetType() const { return m_type; }
    void SetType(Type type) { m_type = type; }
    /// The part that is shown, 0 to 1. A sliced image is shortened and keeps its ends; any other is cut.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }
    void SetFill(Fill fill, bool inverted = false);
    void SetFlip(Flip flip) { m_flip = flip; }
    bool IsAdditive() const { return m_additive; }
    void SetAdditive(bool additive) { m_additive = additive; }

protected:
    bool IsSliced(const AtlasSprite& image) const;
    /// Paints with the texture that the painter is using.
    void PaintImage(Painter& painter, const AtlasSprite& image) const;

private:
    Rect FilledPart(const Rect& rect) const;
    void PaintPatch(Painter& painter, Rect rect, Rect uv, const Rect& visible) const;
    void PaintSliced(Painter& painter, const AtlasSprite& image) const;
    void PaintTiled(Painter& painter, const AtlasSprite& image) const;
    void PaintRadial(Painter& painter, const Rect& uv) const;

    Type m_type = Type::Auto;
    Fill m_fill = Fill::Horizontal;
    float m_fillAmount = 1;
    /// Fills from the other end, or anticlockwise.
    bool m_invertFill = false;
    Flip m_flip = Flip::None;
    bool m_additive = false;

    KELM_MORE_FIELDS(Widget, m_type, m_fill, m_fillAmount, m_invertFill, m_flip, m_additive)
};

} // namespace kelm
