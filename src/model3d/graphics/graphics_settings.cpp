#include "model3d/graphics/graphics_settings.h"

#include "platform/render/shader.h"

namespace kelm::GraphicsSettings {
namespace {

constexpr std::array SHADER_LODS{200, 300, 400};
constexpr std::array RESOLUTION_SCALES{1.0f, 0.6666667f, 0.5f};

QualityTypes g_quality;
ResolutionTypes g_resolution;
bool g_dofEnabled;

[[maybe_unused]] const bool g_initialized = (Init(), true);

} // namespace

void Init() {
    SetMediumQuality();
    SetResolution(ResolutionTypes::Full);
}

QualityTypes GetQuality() {
    return g_quality;
}

void SetQuality(QualityTypes quality) {
    g_quality = quality;
    ApplyShaderLod();
    SetDof(quality == QualityTypes::High);
}

void ApplyShaderLod() {
    Shader::SetMaximumLod(SHADER_LODS.at(static_cast<size_t>(g_quality)));
}

bool IsEnabledDof() {
    return g_dofEnabled;
}

void SetDof(bool enable) {
    g_dofEnabled = enable;
}

ResolutionTypes GetResolution() {
    return g_resolution;
}

void SetResolution(ResolutionTypes resolution) {
    g_resolution = resolution;
}

float GetResolutionScale() {
    return RESOLUTION_SCALES.at(static_cast<size_t>(g_resolution));
}

} // namespace kelm::GraphicsSettings
