#include "live_kit/hud/voltage_rate_ui.h"

#include "live_rules/voltage_data.h"
#include "platform/widgets/slider.h"

namespace kelm {

KELM_COMPONENT(VoltageRateGaugeUI)
KELM_COMPONENT(VoltageRateUI)

void VoltageRateGaugeUI::SetGaugeValue(float value) {
    for (const Ref<ProgressBar>& layer : {m_baseGaugeUI, m_arrowGaugeUI, m_effectGaugeUI})
        layer->SetValue(value);
}

float VoltageRateGaugeUI::GetBorderPositionX(float rate) const {
    return GetLocalPositionX() + rate * m_baseGaugeUI->Foreground()->Size().x;
}

void VoltageRateUI::SetDisp(Ptr<VoltageData> data) {
    m_data = std::move(data);
    UpdateDisp();
}

void VoltageRateUI::UpdateDisp() {
    constexpr float MAX_TOTAL_VOLTAGE_VALUE = 300, MOVE_SECONDS = 0.25f;
    if (!m_data) return;
    const float share = static_cast<float>(m_data->Rates().Total()) / MAX_TOTAL_VOLTAGE_VALUE;
    const float end =
        m_data->IsWinningWithGame() ? std::clamp(share, 0.5f, 1.f) : std::clamp(share, 0.f, 0.5f);
    m_tweener.Kill();
    m_tweener = Tweens::To(Weak(this, &VoltageRateUI::Show), m_currentRate, end, MOVE_SECONDS)
                    .OnComplete(Weak(this, [this, end] { m_borderEffectUI->SetActive(end > 0 && end < 1); }));
}

void VoltageRateUI::Show(float rate) {
    m_currentRate = rate;
    m_myGaugeUI->SetGaugeValue(rate);
    m_rivalGaugeUI->SetGaugeValue(1 - rate);
    m_borderEffectUI->SetLocalPositionX(m_myGaugeUI->GetBorderPositionX(rate));
}

} // namespace kelm
