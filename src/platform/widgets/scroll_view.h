#pragma once

#include "platform/widgets/panel.h"

namespace kelm {

class CenterOnChild;
class ScrollBar;
class WrapContent;

/// Lets the player drag, fling and wheel what is below it within the clipping panel on its object. The object
/// moves and the panel's clip offset moves against it, so the clip stays where it is on screen.
///
/// The content is the range of a `WrapContent` below, or else all active widgets below. It starts at its top
/// left. A disabled view takes no input, but code can still move it.
class ScrollView : public Component {
public:
    KELM_NESTED_ENUM(Movement, Vertical, Horizontal, Unrestricted);
    /// What a released drag does: stop; carry on; or carry on and spring back from past the bounds.
    KELM_NESTED_ENUM(DragEffect, None, Momentum, MomentumAndSpring);
    /// When the bars show: always, or only while there is more content than the panel shows.
    KELM_NESTED_ENUM(ShowCondition, Always, OnlyIfNeeded);
    static constexpr float SPRING_STRENGTH = 12;

    /// The active views.
    static List<Ref<ScrollView>> All();

    Ref<Panel> GetPanel() const { return GetComponent<Panel>(); }
    Movement GetMovement() const { return m_movement; }
    void SetMovement(Movement movement) { m_movement = movement; }
    /// How long a fling carries on; 0 for not at all.
    void SetMomentumAmount(float amount) { m_momentumAmount = amount; }
    void SetDragEffect(DragEffect effect) { m_dragEffect = effect; }
    /// A wheel notch moves the view by this many times 9 design units.
    void SetScrollWheelFactor(float factor) { m_scrollWheelFactor = factor; }
    /// Whether a drag starts from where the finger was when it became one, rather than from where it came
    /// down, so that the view does not jump by the distance a touch needs to become a drag.
    void SetSmoothDragStart(bool smooth) { m_smoothDragStart = smooth; }
    void SetRestrictWithinPanel(bool restrict) { m_restrictWithinPanel = restrict; }
    /// Whether a drag that takes the content past its bounds moves it by less than the finger.
    void SetDampenOutOfBounds(bool dampen) { m_dampenOutOfBounds = dampen; }
    void SetDisableDragIfFits(bool disable) { m_disableDragIfFits = disable; }
    void SetShowScrollBars(ShowCondition condition);
    /// The bar of the axis along which the view moves; empty for an unrestricted view.
    Ref<ScrollBar> GetScrollBar() const;
    /// The bar follows the view, and the view the bar.
    void SetVerticalScrollBar(const Ref<ScrollBar>& bar);
    void SetHorizontalScrollBar(const Ref<ScrollBar>& bar);

    /// In the object's own space.
    Rect ContentBounds() const;
    /// Whether the content is larger than the panel.
    bool ShouldMoveHorizontally() const { return ScrollRange().x > 0; }
    bool ShouldMoveVertically() const { return ScrollRange().y > 0; }
    /// How far the view is from the top left (0) towards the bottom right (1) on each axis.
    Vec2 DragAmount() const;
    void SetDragAmount(Vec2 amount);
    /// Stops, and shows the start of the content.
    void ResetPosition() { SetDragAmount(Vec2(0)); }

    /// Positive y brings later rows into view.
    void MoveRelative(Vec2 offset);
    /// To that offset from the start.
    void MoveAbsolute(Vec2 offset);
    /// Brings content that has been moved too far back to the panel's edge.
    void RestrictWithinBounds(bool instant);
    void UpdateScrollBars();

    /// Glides until the object's local position is `target`. A touch or another move ends it without the
    /// callback.
    void SpringTo(Vec2 target, float strength = SPRING_STRENGTH, Action<> onFinished = {});
    /// Ends any glide and momentum.
    void Stop();
    /// Ends the momentum of a fling; a glide goes on.
    void StopMomentum() { m_velocity = Vec2(0); }
    bool IsMoving() const { return m_spring || m_velocity != Vec2(0); }

    /// A finger has come down on the view or has left it. Releasing from code abandons the drag.
    void Press(bool pressed);
    bool IsPressed() const { return m_pressed; }
    bool IsDragging() const { return m_dragging; }
    /// False if the view does not follow.
    bool Drag(Vec2 delta);
    /// As the wheel would; positive goes towards the start.
    void Scroll(float notches);

    Event<> OnMoved;
    Event<> OnDragStarted;
    Event<> OnDragFinished;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Spring {
        Vec2 target;
        float strength;
        Action<> onFinished;
    };

    void OnLateUpdate() override;
    void Coast(float seconds);
    /// Brings content moved past its bounds back, when the drag effect springs.
    void SpringBack();
    void Glide(float seconds);
    /// The view follows the bars that are given.
    void Follow(const Ref<ScrollBar>& vertical, const Ref<ScrollBar>& horizontal);
    Vec2 Axes() const;
    Vec2 ScrollRange() const { return ScrollRange(ContentBounds()); }
    /// The same for content measured once by the caller: measuring walks every widget below the view.
    Vec2 ScrollRange(const Rect& content) const;
    /// The move that shows the start of the content.
    Vec2 OffsetToStart() const { return OffsetToStart(ContentBounds()); }
    Vec2 OffsetToStart(const Rect& content) const;
    Vec2 DragAmount(const Rect& content) const;
    /// The move that would bring the content back within bounds after moving by `offset`.
    Vec2 Overshoot(Vec2 offset = Vec2(0)) const;
    bool CanBeDragged() const;
    /// The same two for a caller that asks both: `content` is measured on first need and kept there.
    Vec2 Overshoot(Vec2 offset, optional<Rect>& content) const;
    bool CanBeDragged(optional<Rect>& content) const;
    const Rect& Measure(optional<Rect>& content) const;
    Ref<CenterOnChild> Pager() const;
    Ref<WrapContent> Wrap() const;

    Movement m_movement = Movement::Vertical;
    DragEffect m_dragEffect = DragEffect::MomentumAndSpring;
    OptionalRef<ScrollBar> m_verticalBar;
    OptionalRef<ScrollBar> m_horizontalBar;
    /// How long a fling carries on; 0 for not at all.
    float m_momentumAmount = 40;
    /// Nines of design units per wheel notch.
    float m_scrollWheelFactor = 10;
    bool m_smoothDragStart = false;
    bool m_restrictWithinPanel = true;
    bool m_dampenOutOfBounds = true;
    bool m_disableDragIfFits = true;
    ShowCondition m_showScrollBars = ShowCondition::OnlyIfNeeded;
    /// Whether the view goes to the start of the content when first shown, unless code has moved it by then.
    bool m_startAtBeginning = true;

    bool m_placed = false;
    bool m_pressed = false;
    bool m_dragging = false;
    Vec2 m_draggedThisFrame;
    Vec2 m_velocity; ///< Design units a second.
    optional<Spring> m_spring;

    KELM_FIELDS(m_movement, m_dragEffect, m_verticalBar, m_horizontalBar, m_momentumAmount,
                m_scrollWheelFactor, m_smoothDragStart, m_restrictWithinPanel, m_dampenOutOfBounds,
                m_disableDragIfFits, m_showScrollBars, m_startAtBeginning)
};

} // namespace kelm
