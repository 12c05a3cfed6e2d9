#pragma once

#include "base/event.h"
#include "platform/scene/component.h"
#include "platform/widgets/geometry.h"

namespace kelm {

class Painter;

/// The axes along which a widget fills the widget above it. One turned a quarter round fills it across, its
/// width along the height above.
KELM_ENUM(Stretch, None, Horizontal, Vertical, Both);

/// A rectangle of the user interface, in design units. By itself it shows nothing, but gives its alpha to all
/// below it and a frame for them to anchor to.
///
/// Widgets are drawn in the order of the hierarchy, parents first.
class Widget : public Component {
public:
    /// Right at all times, also straight after a label's text has changed.
    Vec2 Size() const;
    int Width() const;
    int Height() const;
    /// Anchored and stretched widgets below follow before these return.
    void SetSize(Vec2 size);
    void SetSize(float width, float height) { SetSize(Vec2(width, height)); }
    void SetWidth(float width);
    void SetHeight(float height);
    /// Takes the size of the picture or text.
    virtual void MakePixelPerfect();

    /// The point of the rectangle that lies at the object's position.
    Pivot GetPivot() const { return m_pivot; }
    void SetPivot(Pivot pivot);
    /// In the object's own space.
    virtual Rect LocalRect() const;
    /// Whether what lies below is cut to this widget's rectangle, as a clipping panel's is.
    virtual bool ClipsChildren() const { return false; }

    /// The rectangle and its edges in the parent's space, without the object's scale.
    Rect GetLocalRect() const;
    float GetLocalLeft() const { return GetLocalRect().Min().x; }
    float GetLocalRight() const { return GetLocalRect().Max().x; }
    float GetLocalTop() const { return GetLocalRect().Max().y; }
    float GetLocalBottom() const { return GetLocalRect().Min().y; }

    /// The colour tints this widget alone; its alpha also fades everything below.
    Color GetColor() const;
    void SetColor(const Color& color);
    /// Keeps the alpha.
    void SetColor(float r, float g, float b) { SetColor(Color(r, g, b, Alpha())); }
    float Alpha() const { return m_color.a * m_alpha; }
    void SetAlpha(float alpha);
    /// Times the alphas of all widgets above.
    float FinalAlpha() const;

    /// Orders the object, with all below it, among its siblings; higher is in front. A negative depth that is
    /// lower than the parent's also puts it behind the parent.
    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }
    /// Shifts the depths of all widgets below by as much as this one's.
    void SetDepthRecursively(int depth);

    /// The nearest widget on an object above.
    Widget* ParentWidget() const;
    /// How far anchoring and stretching have moved the object from where the layout put it.
    Vec2 AnchorShift() const { return m_anchorShift; }
    /// Follows the widgets above now, which otherwise happens when the object is first active.
    virtual void Settle();

    /// The words that the widget shows, without mark-up.
    virtual string VisibleText() const { return {}; }
    virtual void Paint(Painter&) {}

    void OnFieldsAnimated() override { Resized(); }

protected:
    void OnCreate() override { Settle(); }
    void OnParentChanged() override { Settle(); }

    /// Stands in for each axis whose size is not set.
    virtual Vec2 NaturalSize() const { return Vec2(0); }
    virtual Color DefaultColor() const { return Color::White(); }
    /// The size as set; 0 on an axis that follows the content.
    Vec2 FixedSize() const { return m_size; }
    /// Call when the rectangle may have changed.
    void Resized();

private:
    bool Follows() const { return m_anchor || m_stretch != Stretch::None; }
    void Follow(const Widget& parent);
    void LeadChildren(const SceneObject& object) const;

    Vec2 m_size;
    Pivot m_pivot = Pivot::Center;
    /// Negative until it is set, which stands for `DefaultColor`.
    Color m_color{-1, -1, -1};
    float m_alpha = 1;
    int m_depth = 0;
    /// The point of the parent widget from which the object's position in the layout counts.
    optional<Pivot> m_anchor;
    Stretch m_stretch = Stretch::None;
    /// Left, top, right and bottom gaps of a stretched widget.
    Vec4 m_margin;
    Vec2 m_anchorShift;

    KELM_FIELDS(m_size, m_pivot, m_color, m_alpha, m_depth, m_anchor, m_stretch, m_margin, m_anchorShift)
};

} // namespace kelm
