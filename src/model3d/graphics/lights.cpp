/*
 * Passes light colours on to what they tint: a character light's to its idol model, the stage
 * light's to the shader properties.
 */
#include "model3d/graphics/lights.h"

#include "content/graphics/shader_property.h"
#include "model3d/idol/idol_model.h"

namespace kelm {

KELM_COMPONENT(CharacterLight)
KELM_COMPONENT(StageLight)

void CharacterLight::SetLightRgbScalingLocator(const Ref<LightRgbScalingLocator>& locator) {
    m_rgb = locator;
    if (m_rgb) m_rgb->SetLight(this);
}

void CharacterLight::ApplyColor() {
    if (m_idolModel) m_idolModel->SetLightColor(m_colorScaling);
}

void StageLight::ApplyColor() {
    ShaderProperty::SetStageLightColor(GetScalingColor());
    ShaderProperty::ApplyStageLightColor();
}

void StageLight::OnDestroy() {
    // The colour is held by the shader properties and would otherwise outlast this light.
    ShaderProperty::ResetStageLightColor();
}

} // namespace kelm
