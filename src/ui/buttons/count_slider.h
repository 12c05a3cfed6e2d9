#pragma once

#include "ui/buttons/button_event.h"

namespace kelm {

class Slider;

/// How many, from 1 to a maximum: a minus and a plus button, which also count while held, and a slider
/// between them. The `CountSlider` piece.
struct CountSliderUI {
    Ref<UIButtonEvent> m_minusButtonUI, m_plusButtonUI;
    Ref<Slider> m_sliderUI;
    KELM_FIELDS(m_minusButtonUI, m_plusButtonUI, m_sliderUI)

    /// Once, when the owner is created. `onChanged` gets each new count, and whether the slider made it.
    void Init(const Ref<Object>& owner, Action<u32, bool> onChanged);
    /// Back to 1 of `max`, with the slider at its start, telling nobody.
    void Reset(u32 max);
    /// Greys the buttons at the ends and, unless the slider made the count, moves it to its place.
    void Set(u32 count, bool isFromSlider = false);
    u32 Count() const { return m_count; }
    u32 Max() const { return m_max; }

private:
    void Show(bool isFromSlider);

    u32 m_count = 1, m_max = 1;
    Action<u32, bool> m_onChanged;
};

/// The count at a slider's position from 0 to 1: the whole part of (max - 0.5) × position + 1, so that each
/// count has an equal stretch and the far end gives the maximum.
u32 CountAt(float position, u32 max);

} // namespace kelm
