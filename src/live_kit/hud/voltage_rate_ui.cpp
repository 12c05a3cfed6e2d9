/*
 * Turns the record's total into the player's share of a two-sided bar and slides the bar there.
 * SetDisp picks the end share, Move starts a tween over it, OnUpdate redraws both gauges and the
 * border at every step, and OnComplete settles whether the border shows.
 */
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
    if (!m_data) return;
    const float share = static_cast<float>(m_data->Rates().Total()) / MAX_TOTAL_VOLTAGE_VALUE;
    // The clamp keeps the leader's half: a total of 120 is a share of 0.4, which is shown as 0.5
    // if the player would win now and as 0.4 if not.
    m_endRate = m_data->IsWinningWithGame() ? std::clamp(share, 0.5f, 1.f) : std::clamp(share, 0.f, 0.5f);
    // Read before Move, because completing the old tween there runs OnUpdate to the new end and
    // overwrites m_currentRate.
    m_startRate = m_currentRate;
    Move(0.25f);
}

void VoltageRateUI::Move(float duration) {
    // The new end is already set, so completing the old move shows the new end for an instant; the new move
    // starts where the bar had got to.
    m_tweener.Complete();
    m_tweener = TweenUtils::To(
                    this, [this](float value) { OnUpdate(value); }, 0, 1, duration)
                    .OnCompleteSafe(this, [this] { OnComplete(); });
}

void VoltageRateUI::OnUpdate(float value) {
    m_currentRate = m_startRate + (m_endRate - m_startRate) * value;
    m_myGaugeUI->SetGaugeValue(m_currentRate);
    m_rvialGaugeUI->SetGaugeValue(1 - m_currentRate);
    m_borderEffectUI->SetLocalPositionX(m_myGaugeUI->GetBorderPositionX(m_currentRate));
}

void VoltageRateUI::OnComplete() {
    m_borderEffectUI->SetActive(m_endRate > 0 && m_endRate < 1);
}

} // namespace kelm
