#pragma once

#include "core/enums/se_type.h"
#include "core/scene/cachable_behaviour.h"
#include "produce/course_result/growth.h"
#include "ui/effects/motion_effects.h"
#include "ui/text/label_ext.h"

// What the result's windows are made of.
namespace kelm::course_result {

/// Brings in the widget on its object, which fades in while it moves or grows to where the layout put it.
class Entrance : public CachableBehaviour {
public:
    void Hide() { ShowAt(0); }
    Tween GetTween();
    void Complete() { ShowAt(1); }

private:
    void ShowAt(float progress);

    Ref<Widget> m_widget;
    /// Where it starts, counted from its place.
    Vec2 m_from;
    float m_fromScale = 1;
    float m_duration = 0.25f;
    Ease m_ease = Ease::OutCubic;
    SeType m_sound = SeType::NONE;
    optional<Vec2> m_rest;
    KELM_FIELDS(m_widget, m_from, m_fromScale, m_duration, m_ease, m_sound)
};

/// A number that counts up, and pops when it arrives.
class CounterUI : public CachableBehaviour {
public:
    /// Told of every number that is shown.
    Action<u32> mChanged;

    void SetDisp(Rise rise);
    const Rise& GetRise() const { return m_rise; }
    Tween GetTween();
    void Complete();

private:
    void Show(u32 value);

    Ref<Label> m_label;
    Ref<UIOnceScale> m_scaleUI;
    float m_duration = 0.45f;
    Rise m_rise;
    bool m_isCompleted = false;
    KELM_FIELDS(m_label, m_scaleUI, m_duration)
};

/// Rows that reach something together make its sound only once.
class SpacedSound {
public:
    explicit SpacedSound(SeType type) : m_type(type) {}
    void Play();

private:
    static constexpr double SPACING_SECONDS = 0.1;

    SeType m_type;
    double m_silentUntil = 0;
};

/// The tweens of all the parts, side by side.
template <class Parts, class GetTween>
TweenSequence Together(const Parts& parts, GetTween getTween) {
    const TweenSequence sequence = Tweens::Sequence();
    for (const auto& part : parts) sequence.Insert(0, std::invoke(getTween, *part));
    return sequence;
}

} // namespace kelm::course_result
