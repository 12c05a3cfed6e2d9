/*
 * Turns the animated positions of marker nodes into light scales during late update. Setup ties a
 * locator's callback to UpdateLight, which does nothing without a light and otherwise sets a scale
 * and then applies it.
 */
#include "model3d/graphics/locator.h"

namespace kelm {

KELM_COMPONENT(Locator)
KELM_COMPONENT(LightAlphaScalingLocator)
KELM_COMPONENT(LightRgbScalingLocator)

void Locator::OnLateUpdate() {
    if (m_target) m_onUpdate(*m_target);
}

void LightLocatorBase::Setup() {
    m_onUpdate = Weak(this, [this](Transform& locator) { UpdateLight(locator); });
}

void LightAlphaScalingLocator::UpdateLight(const Transform& locator) {
    if (!m_light) return;
    // The factor is -100, so a marker at x = -0.005 gives an alpha scale of 0.5.
    m_light->SetAlphaScale(locator.LocalPosition().x * m_mayaScale);
    m_light->ApplyColor();
}

void LightRgbScalingLocator::UpdateLight(const Transform& locator) {
    if (!m_light) return;
    const Vec3 scale = m_useFixedScaling ? m_fixedScale : MayaToEngine(locator.LocalPosition());
    ApplayScaleing(scale.x, scale.y, scale.z);
}

// Needs a light: UpdateLight has checked for one, and a direct caller must have set it.
void LightRgbScalingLocator::ApplayScaleing(float x, float y, float z) {
    m_light->SetRgbScale({x, y, z});
    m_light->ApplyColor();
}

} // namespace kelm
