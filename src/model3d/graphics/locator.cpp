#include "model3d/graphics/locator.h"

namespace kelm {

KELM_COMPONENT(Locator)
KELM_COMPONENT(LightAlphaScalingLocator)
KELM_COMPONENT(LightRgbScalingLocator)

void Locator::OnLateUpdate() {
    if (m_target) m_onUpdate(*m_target);
}

void LightLocatorBase::OnBegin() {
    if (!m_target) SetTargetTrasform(GetTransform());
    m_onUpdate = Weak(this, [this](Transform& locator) {
        if (!m_light) return;
        UpdateLight(*m_light, locator);
        m_light->ApplyColor();
    });
}

void LightAlphaScalingLocator::UpdateLight(ILight& light, const Transform& locator) {
    light.SetAlphaScale(MayaToEngine(locator.LocalPosition()).x);
}

void LightRgbScalingLocator::UpdateLight(ILight& light, const Transform& locator) {
    light.SetRgbScale(m_fixedScale.value_or(MayaToEngine(locator.LocalPosition())));
}

} // namespace kelm
