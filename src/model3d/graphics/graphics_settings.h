#pragma once

#include "base/enum.h"

/// The rendering quality. It starts at `Medium` and `Full`.
namespace kelm::GraphicsSettings {

/// `Low` leaves out the idols' outlines; `High` adds depth of field.
KELM_ENUM(QualityTypes, Low, Medium, High, SizeOf);
KELM_ENUM(ResolutionTypes, Full, _66Percent, _50Percent, SizeOf);

void Init();

QualityTypes GetQuality();
/// Sets the shaders' level of detail, and depth of field on for `High` only.
void SetQuality(QualityTypes quality);
inline void SetLowQuality() {
    SetQuality(QualityTypes::Low);
}
inline void SetMediumQuality() {
    SetQuality(QualityTypes::Medium);
}
inline void SetHighQuality() {
    SetQuality(QualityTypes::High);
}

/// Puts the current level's shader level of detail on the renderer.
void ApplyShaderLod();
/// Post-effect cameras read this when they start.
bool IsEnabledDof();
void SetDof(bool enable);

/// The choice is only stored.
ResolutionTypes GetResolution();
void SetResolution(ResolutionTypes resolution);
inline void SetFullResolution() {
    SetResolution(ResolutionTypes::Full);
}
inline void Set66PercentResolution() {
    SetResolution(ResolutionTypes::_66Percent);
}
inline void Set50PercentResolution() {
    SetResolution(ResolutionTypes::_50Percent);
}
float GetResolutionScale();

} // namespace kelm::GraphicsSettings
