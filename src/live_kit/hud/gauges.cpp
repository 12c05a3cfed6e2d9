#include "live_kit/hud/gauges.h"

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

void GaugeUI::SetDisp(GaugeUIData data) {
    m_data = std::move(data);
    UpdateDisp();
}

void GaugeUI::UpdateDisp() {
    if (!m_data.Value) return;
    m_startFill = m_gaugeUI->FillAmount();
    m_requiredTime = CalcRequiredTime();
    m_elapsedTime = 0;
    m_isStop = m_startFill == m_data.Percentage();
}

float GaugeUI::CalcRequiredTime() const {
    const float rise = m_data.Percentage() - m_startFill;
    if (!m_enableAnimation || rise <= NEGLIGIBLE || m_animationSpeed <= NEGLIGIBLE) return 0;
    return rise / (m_animationSpeed / m_data.Max);
}

void GaugeUI::OnUpdate() {
    if (m_isStop) return;
    m_elapsedTime += Time::DeltaTime();
    const float progress = m_requiredTime <= NEGLIGIBLE ? 1 : std::min(m_elapsedTime / m_requiredTime, 1.f);
    m_gaugeUI->SetFillAmount(std::lerp(m_startFill, m_data.Percentage(), progress));
    m_isStop = progress >= 1;
    if (m_isStop && IsMax()) OnMax();
}

void ApGaugeUI::SetDisp(const FloatValue& ap) {
    m_data = &ap;
    UpdateDisp();
}

void ApGaugeUI::UpdateDisp() {
    if (!m_data) return;
    m_gaugeUI->SetFillAmount(m_data->Value() / m_data->Max());
    const int whole = ToInt(m_data->Value());
    if (std::exchange(m_showApValue, whole) == whole) return;
    m_pointUI->SetSpriteName(m_numSpriteBaseName + std::to_string(whole));
    m_onceScale->Play();
}

} // namespace kelm
