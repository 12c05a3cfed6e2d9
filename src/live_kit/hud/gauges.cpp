/*
 * Moves the live screen's bars. `GaugeUI` notes its starting fill and the seconds needed, then
 * `OnUpdate` blends towards the data's current percentage until the time is up. `ApGaugeUI` sets
 * its bar directly and changes the digit only with the whole points.
 */
#include "live_kit/hud/gauges.h"

#include "base/error.h"
#include "base/numeric.h"
#include "platform/scene/time.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/motion_effects.h"

namespace kelm {
namespace {

constexpr float NEGLIGIBLE = 0.001f;

} // namespace

KELM_COMPONENT(GaugeUI)
KELM_COMPONENT(ApGaugeUI)

void GaugeUI::SetDisp(Ptr<IGaugeUIData> data) {
    m_data = std::move(data);
    if (m_data) SetGaugeValue(CalcRequiredTime(m_animationSpeed));
}

float GaugeUI::CalcRequiredTime(float speed) const {
    const float distance = std::abs(m_data->Percentage() - m_gaugeUI->FillAmount());
    if (distance <= NEGLIGIBLE || std::abs(speed) <= NEGLIGIBLE) return 0;
    // With `Max` 1000 and speed 100, going from 0.2 to 0.7 takes 0.5 / 0.1 = 5 seconds.
    return distance / (speed / m_data->Max());
}

void GaugeUI::SetGaugeValue(float time) {
    m_value = m_gaugeUI->FillAmount();
    const float target = m_data->Percentage();
    // A time of 0 makes the next `OnUpdate` finish in one step.
    m_requiredTime = !m_enableAnimation || m_value > target ? 0 : time;
    m_elapsedTime = 0;
    // Already there, so `OnUpdate` stays idle and `OnMax` does not run again for a full gauge.
    m_isStop = m_value == target;
}

void GaugeUI::OnUpdate() {
    if (!m_data || m_isStop) return;
    m_elapsedTime += Time::DeltaTime();
    const float progress = m_requiredTime <= NEGLIGIBLE ? 1 : std::min(m_elapsedTime / m_requiredTime, 1.f);
    m_gaugeUI->SetFillAmount(std::lerp(m_value, m_data->Percentage(), progress));
    m_isStop = progress >= 1;
    if (m_isStop && IsMax()) OnMax();
}

const FloatValue& ApGaugeUIData::Data() const {
    if (!m_data) detail::ThrowEmpty(__PRETTY_FUNCTION__);
    return *m_data;
}

void ApGaugeUI::SetDisp(const FloatValue* ap) {
    m_data = ap;
    if (!m_data) return;
    m_apGaugeData.SetData(m_data);
    SetGaugeValue(m_apGaugeData);
}

void ApGaugeUI::SetGaugeValue(const ApGaugeUIData& data) {
    m_gaugeUI->SetFillAmount(data.Percentage());
    const int whole = data.Ap();
    if (static_cast<float>(whole) == m_showApValue) return;
    m_showApValue = static_cast<float>(whole);
    m_pointUI->SetSpriteName(m_numSpriteBaseName + std::to_string(whole));
    m_onceScale->Play();
}

} // namespace kelm
