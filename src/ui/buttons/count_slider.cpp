#include "ui/buttons/count_slider.h"

#include "platform/widgets/slider.h"

#include <algorithm>

namespace kelm {

u32 CountAt(float position, u32 max) {
    return static_cast<u32>(std::max(0.f, (static_cast<float>(max) - 0.5f) * position + 1));
}

void CountSliderUI::Init(const Ref<Object>& owner, Action<u32, bool> onChanged) {
    m_onChanged = std::move(onChanged);
    const Action<> less = Weak(owner, [this] { Set(std::max(1u, m_count - 1)); });
    const Action<> more = Weak(owner, [this] { Set(std::min(m_max, m_count + 1)); });
    m_minusButtonUI->mReleased = m_minusButtonUI->mHolding = less;
    m_plusButtonUI->mReleased = m_plusButtonUI->mHolding = more;
    m_sliderUI->OnChanged.Add(Weak(owner, [this](float position) {
        if (const u32 count = std::clamp(CountAt(position, m_max), 1u, m_max); count != m_count)
            Set(count, true);
    }));
}

void CountSliderUI::Reset(u32 max) {
    m_max = std::max(1u, max);
    m_count = 1;
    m_sliderUI->SetValueWithoutCallback(0);
    Show(true);
}

void CountSliderUI::Set(u32 count, bool isFromSlider) {
    m_count = count;
    Show(isFromSlider);
    if (m_onChanged) m_onChanged(m_count, isFromSlider);
}

void CountSliderUI::Show(bool isFromSlider) {
    m_minusButtonUI->SetGrayOut(m_count < 2);
    m_plusButtonUI->SetGrayOut(m_count >= m_max);
    if (!isFromSlider)
        m_sliderUI->SetValueWithoutCallback(static_cast<float>(m_count - 1) /
                                            static_cast<float>(std::max(1u, m_max - 1)));
}

} // namespace kelm
