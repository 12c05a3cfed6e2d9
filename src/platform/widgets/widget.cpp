/*
 * Works out a widget's size, rectangle, colour and alpha, and keeps anchored and stretched widgets
 * in step with the nearest widget above. Settle pulls from above: it settles the parent first,
 * then follows it. Resized pushes down: the nearest widgets below follow, and one whose size
 * changes leads its own in turn. m_anchorShift holds the shift already applied, so following again
 * in an unchanged frame moves nothing.
 */
#include "platform/widgets/widget.h"

#include "base/numeric.h"
#include "platform/widgets/hierarchy.h"

namespace kelm {
namespace {

/// Zero is kept for "follow the content".
float FixedLength(float length) {
    return length > 0.001f ? length : 0.001f;
}

/// A widget turned a quarter round in its parent lies across it: its width runs along the parent's height.
bool LiesAcross(const SceneObject& object) {
    const Vec3 width = object.LocalRotation() * Vec3(1, 0, 0);
    return std::abs(width.y) > std::abs(width.x);
}

} // namespace

KELM_COMPONENT(Widget)

Vec2 Widget::Size() const {
    if (m_size.x > 0 && m_size.y > 0) return m_size;
    const Vec2 natural = NaturalSize();
    // A set size of 200 by 0 with a natural size of 80 by 30 gives 200 by 30.
    return {m_size.x > 0 ? m_size.x : natural.x, m_size.y > 0 ? m_size.y : natural.y};
}

int Widget::Width() const {
    return RoundToInt(Size().x);
}
int Widget::Height() const {
    return RoundToInt(Size().y);
}

void Widget::SetSize(Vec2 size) {
    m_size = {FixedLength(size.x), FixedLength(size.y)};
    Resized();
}

void Widget::SetWidth(float width) {
    m_size.x = FixedLength(width);
    Resized();
}

void Widget::SetHeight(float height) {
    m_size.y = FixedLength(height);
    Resized();
}

void Widget::MakePixelPerfect() {
    m_size = Vec2(0);
    Resized();
}

void Widget::SetPivot(Pivot pivot) {
    m_pivot = pivot;
    // Settling leads the widgets below just when the size changes, but a new pivot moves the
    // rectangle at the same size too, hence the call after it.
    if (Follows()) Settle();
    Resized();
}

Rect Widget::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 min = -size * PivotFraction(m_pivot);
    return {min.x, min.y, size.x, size.y};
}

Rect Widget::GetLocalRect() const {
    Rect rect = LocalRect();
    rect.x += GetLocalPositionX();
    rect.y += GetLocalPositionY();
    return rect;
}

Color Widget::GetColor() const {
    return (m_color.r < 0 ? DefaultColor() : m_color).WithAlpha(Alpha());
}

void Widget::SetColor(const Color& color) {
    m_color = color;
    SetAlpha(color.a);
}

void Widget::SetAlpha(float alpha) {
    // Alpha is a product of two factors, so one is set to 1: a colour with alpha 0.5 then gives
    // 0.5, not 0.25.
    m_color.a = 1;
    m_alpha = alpha;
}

float Widget::FinalAlpha() const {
    float alpha = 1;
    for (const Widget* widget = this; widget; widget = widget->ParentWidget()) {
        alpha *= std::clamp(widget->Alpha(), 0.f, 1.f);
    }
    return alpha;
}

void Widget::SetDepthRecursively(int depth) {
    const int shift = depth - m_depth;
    for (const Ref<Widget>& widget : GetComponentsInChildren<Widget>(true)) widget->m_depth += shift;
}

Widget* Widget::ParentWidget() const {
    for (const SceneObject* above = OwnObject().ParentObject(); above; above = above->ParentObject()) {
        if (Widget* widget = ComponentOf<Widget>(*above)) return widget;
    }
    return nullptr;
}

void Widget::Settle() {
    Widget* parent = Follows() ? ParentWidget() : nullptr;
    if (!parent) return;
    parent->Settle();
    Follow(*parent);
}

void Widget::Resized() {
    LeadChildren(OwnObject());
}

void Widget::LeadChildren(const SceneObject& object) const {
    ForEachChild(object, [this](SceneObject& child) {
        Widget* widget = ComponentOf<Widget>(child);
        // An object without a widget is passed through, so the widgets below it still follow this
        // one.
        if (!widget) return LeadChildren(child);
        if (widget->Follows()) widget->Follow(*this);
    });
}

// The object is moved by the change in its anchor point rather than put in place, so whatever else moves it
// (a slide, scrolling) is left undisturbed.
void Widget::Follow(const Widget& parent) {
    const Rect frame = parent.LocalRect();
    // A frame from (-100, -50) to (100, 50) with margins 10, 20, 30, 40 leaves (-90, -10) to (70,
    // 30).
    const Rect inner =
        RectBetween(frame.Min() + Vec2(m_margin.x, m_margin.w), frame.Max() - Vec2(m_margin.z, m_margin.y));
    const Vec2 oldSize = m_size;
    Vec2 shift = m_anchor ? PointOf(frame, *m_anchor) : Vec2(0);
    const bool across = m_stretch != Stretch::None && LiesAcross(OwnObject());
    for (const auto& [axis, stretch] : {std::pair(0, Stretch::Horizontal), std::pair(1, Stretch::Vertical)}) {
        if (m_stretch != stretch && m_stretch != Stretch::Both) continue;
        m_size[axis] = FixedLength(inner.Size()[across ? 1 - axis : axis]);
        // On a stretched axis the pivot's place within the margins replaces the anchor; the other
        // axis keeps the anchor.
        shift[axis] = PointOf(inner, m_pivot)[axis];
    }
    // The exchange stores the new shift and yields the old one: from 50 to 80, the object moves by
    // 30.
    if (shift != m_anchorShift) AddLocalPosition(shift - std::exchange(m_anchorShift, shift));
    if (m_size != oldSize) Resized();
}

} // namespace kelm
