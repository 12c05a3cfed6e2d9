/*
 * Keeps the quality choices in variables private to the file; shader detail is pushed to the
 * renderer at once, while the rest waits to be read.
 */
#include "model3d/graphics/graphics_settings.h"

#include "platform/render/shader.h"

namespace kelm::GraphicsSettings {
namespace {

// Indexed by `QualityTypes`, so `Medium` gives 300; `SizeOf` is past the end and makes `at` throw.
constexpr std::array m_shaderLod{200, 300, 400};
constexpr std::array m_resolutionScales{1.0f, 0.6666667f, 0.5f};

QualityTypes m_quality;
ResolutionTypes m_resolution;
bool m_dofEnabled;

[[maybe_unused]] const bool g_initialized = (Init(), true);

} // namespace

void Init() {
    SetMediumQuality();
    SetResolution(ResolutionTypes::Full);
}

QualityTypes GetQuality() {
    return m_quality;
}

void SetQuality(QualityTypes quality) {
    m_quality = quality;
    ApplyShaderLod();
    // This replaces any earlier `SetDof`, so a separate choice has to be made after the quality is
    // set.
    SetDof(quality == QualityTypes::High);
}

void ApplyShaderLod() {
    Shader::SetMaximumLod(m_shaderLod.at(static_cast<size_t>(m_quality)));
}

bool IsEnabledDof() {
    return m_dofEnabled;
}

void SetDof(bool enable) {
    m_dofEnabled = enable;
}

ResolutionTypes GetResolution() {
    return m_resolution;
}

void SetResolution(ResolutionTypes resolution) {
    m_resolution = resolution;
}

float GetResolutionScale() {
    return m_resolutionScales.at(static_cast<size_t>(m_resolution));
}

} // namespace kelm::GraphicsSettings
