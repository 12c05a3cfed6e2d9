#pragma once

#include "platform/widgets/pointer.h"
#include "platform/widgets/widget.h"

namespace kelm {

/// Shows a value from 0 to 1 along the widget on its object.
class ProgressBar : public Component {
public:
    KELM_NESTED_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

    float Value() const { return m_value; }
    /// Clamped, and rounded to a step.
    void SetValue(float value);
    void SetValueWithoutCallback(float value);
    /// How many values there are, the ends included; below 2 for any.
    void SetNumberOfSteps(int steps) { m_steps = steps; }
    Ref<Widget> Foreground() const { return m_foreground; }
    /// The widget behind the bar, where the layout names one: a child that presets size and place, and then
    /// the track the bar runs along. The bar draws nothing of it itself.
    Ref<Widget> Background() const { return m_background; }
    void SetAlpha(float alpha) { GetComponent<Widget>()->SetAlpha(alpha); }

    Event<float> OnChanged;

    void OnFieldsAnimated() override { Refresh(); }

protected:
    void OnCreate() override { Refresh(); }
    virtual void Refresh();

    bool IsVertical() const { return m_direction >= Direction::BottomToTop; }
    /// Between a fraction of the bar's length and a point of the object's space.
    Vec2 PointAt(float fraction) const;
    float FractionAt(Vec2 point) const;

private:
    bool IsReversed() const {
        return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    }

    float m_value = 0;
    int m_steps = 0;
    Direction m_direction = Direction::LeftToRight;
    /// A sprite or picture that is filled to the value.
    OptionalRef<Widget> m_foreground;
    /// A child that is put at the value.
    OptionalRef<SceneObject> m_thumb;
    OptionalRef<Widget> m_background;

    KELM_FIELDS(m_value, m_steps, m_direction, m_foreground, m_thumb, m_background)
};

/// A bar that the player sets by touching it. Adds a collider if there is none.
class Slider : public ProgressBar, public PointerListener {
public:
    Event<> OnDragFinished;

    void OnPress(bool isDown) override;
    void OnDrag(Vec2) override { SetValue(ValueAt(FractionAt(Pointer::PositionIn(*this)))); }

protected:
    void OnCreate() override;
    virtual float ValueAt(float fraction) const { return fraction; }
};

/// A slider whose foreground, a child, stands for the part of a scroll view's content that is shown. Its
/// background is the graphic on its object; a bar put on a plain widget, such as a list's content, has none,
/// so it neither draws nor takes touches there.
class ScrollBar : public Slider {
public:
    /// Raises no event. With `isHiddenWhileAllShown`, the bar is transparent while all the content is shown.
    void Show(float value, float shownFraction, bool isHiddenWhileAllShown = true);

protected:
    void OnCreate() override;
    void Refresh() override;
    float ValueAt(float fraction) const override;

private:
    float m_barSize = 1;
};

} // namespace kelm
