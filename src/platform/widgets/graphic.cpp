/*
 * Turns an image and the widget's rectangle into textured quads for the painter. PaintImage first
 * sends a partial radial fill to its own fan of triangles, whatever the type, then hands sliced
 * and tiled images to their methods and lays any other as one patch. Patches pass through
 * PaintPatch, which cuts the rectangle and its texture coordinates alike to the visible part and
 * mirrors the result last.
 */
#include "platform/widgets/graphic.h"

#include <numbers>

#include "platform/widgets/painter.h"

namespace kelm {
namespace {

constexpr float MAX_TILES = 4096;

/// The part of `uv` that corresponds to `part` of `whole`.
Rect MapPart(const Rect& part, const Rect& whole, const Rect& uv) {
    const Vec2 scale = uv.Size() / whole.Size();
    return RectBetween(uv.Min() + (part.Min() - whole.Min()) * scale,
                       uv.Min() + (part.Max() - whole.Min()) * scale);
}

} // namespace

void Graphic::SetFill(Fill fill, bool inverted) {
    m_fill = fill;
    m_invertFill = inverted;
}

bool Graphic::IsSliced(const AtlasSprite& image) const {
    return (m_type == Type::Auto || m_type == Type::Sliced) && image.border != Vec4(0);
}

void Graphic::PaintImage(Painter& painter, const AtlasSprite& image) const {
    const Rect rect = LocalRect();
    // Written as a negated test so that a fill amount that is not a number also paints nothing.
    if (!(m_fillAmount > 0 && rect.width > 0 && rect.height > 0)) return;
    if (m_fill == Fill::Radial && m_fillAmount < 1) return PaintRadial(painter, image.uv);
    if (IsSliced(image)) return PaintSliced(painter, image);
    if (m_type == Type::Tiled) return PaintTiled(painter, image);

    Rect placed = rect;
    if (m_type == Type::Fit || m_type == Type::Cover) {
        const Vec2 ratio = rect.Size() / image.size;
        const float scale = m_type == Type::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
        // For a 100 x 100 image in a 200 x 100 widget, Fit scales by 1 and leaves room at the
        // sides; Cover scales by 2, and PaintPatch cuts 50 from the top and from the bottom.
        placed = RectAround(rect.Center(), image.size * scale);
    }
    PaintPatch(painter, placed, image.uv, FilledPart(rect));
}

Rect Graphic::FilledPart(const Rect& rect) const {
    const int axis = m_fill == Fill::Vertical ? 1 : 0;
    const float missing = rect.Size()[axis] * (1 - std::min(m_fillAmount, 1.f));
    Vec2 min = rect.Min();
    Vec2 max = rect.Max();
    if (m_invertFill) {
        min[axis] += missing;
    } else {
        max[axis] -= missing;
    }
    return RectBetween(min, max);
}

void Graphic::PaintPatch(Painter& painter, Rect rect, Rect uv, const Rect& visible) const {
    const Rect part = Intersection(rect, visible);
    if (part.width <= 0 || part.height <= 0) return;
    uv = MapPart(part, rect, uv);
    rect = part;
    if (m_flip != Flip::None) {
        // Mirrored about the widget's middle, not the patch's, so that tiles and slices change
        // places too. Min and Max may swap, which gives a negative size and thereby turns the
        // texture.
        const Vec2 mirror(m_flip == Flip::Vertical ? 1 : -1, m_flip == Flip::Horizontal ? 1 : -1);
        const Vec2 center = LocalRect().Center();
        rect = RectBetween(center + (rect.Min() - center) * mirror, center + (rect.Max() - center) * mirror);
    }
    painter.AddRect(rect, uv, GetColor().WithAlpha(1));
}

void Graphic::PaintSliced(Painter& painter, const AtlasSprite& image) const {
    const Rect rect = FilledPart(LocalRect());
    const Vec2 low(image.border.x, image.border.w);
    const Vec2 high(image.border.z, image.border.y);
    // The floor keeps an axis without borders from dividing by zero below.
    const Vec2 borders = glm::max(low + high, Vec2(0.001f));
    // A widget smaller than the borders shrinks them on both axes alike, which keeps round corners round.
    const Vec2 room = Size() / borders;
    // The second limit is for a partial fill: borders of 40 in all on a part 20 long shrink to
    // half along that axis, so that the two ends meet and do not overlap.
    const Vec2 scale = glm::min(Vec2(std::min({room.x, room.y, 1.f})), rect.Size() / borders);
    const Vec2 uvPerUnit = image.uv.Size() / image.size;

    const Vec2 cuts[] = {rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    const Vec2 uvs[] = {image.uv.Min(), image.uv.Min() + low * uvPerUnit, image.uv.Max() - high * uvPerUnit,
                        image.uv.Max()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            PaintPatch(painter, RectBetween({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}),
                       RectBetween({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}), rect);
        }
    }
}

void Graphic::PaintTiled(Painter& painter, const AtlasSprite& image) const {
    const Rect rect = LocalRect();
    const Vec2 count = glm::ceil(rect.Size() / image.size);
    // An image without size gives an infinite count, which fails this test too and is stretched as
    // one patch.
    if (!(count.x * count.y <= MAX_TILES)) return PaintPatch(painter, rect, image.uv, FilledPart(rect));
    for (float y = 0; y < count.y; ++y) {
        for (float x = 0; x < count.x; ++x) {
            const Vec2 min = rect.Min() + Vec2(x, y) * image.size;
            PaintPatch(painter, RectBetween(min, min + image.size), image.uv, FilledPart(rect));
        }
    }
}

// One triangle for each eighth of the turn, since the outline bends only at those angles.
void Graphic::PaintRadial(Painter& painter, const Rect& uv) const {
    const Rect rect = LocalRect();
    const auto corner = [&](Vec2 unit) {
        return Painter::Corner{rect.Center() + unit * rect.Size() / 2.f,
                               uv.Center() + unit * uv.Size() / 2.f};
    };
    const auto onEdge = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float> * (m_invertFill ? -1.f : 1.f);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component moves the point from the circle to the square's edge:
        // an eighth of a turn, (0.71, 0.71), becomes the corner (1, 1).
        return corner(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (float turn = 0; turn < m_fillAmount; turn += 0.125f) {
        const Painter::Corner end = onEdge(std::min(turn + 0.125f, m_fillAmount));
        painter.AddQuad({corner(Vec2(0)), onEdge(turn), end, end}, GetColor().WithAlpha(1));
    }
}

} // namespace kelm
