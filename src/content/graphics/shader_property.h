#pragma once

#include "platform/render/material.h"

/// The names by which the 3D code talks to its shaders.
namespace kelm::ShaderProperty {

KELM_ENUM(Type, MainTex, MainTexColor, MainTexUv, Brightness, BrightnessTexID, BlurTex, Blur, BlurPower,
          BlurOffset, BloomPower, BloomTex0, BloomPower0, BloomTex1, BloomPower1, BloomTex2, BloomPower2,
          BloomTex3, BloomPower3, Height, ShakeXSinCos, ShakeZSinCos, FocalDepth, FocalLength, BokehPower,
          ColorMatrix, ColorArray, Blush, StageLightColor, PersonalLight, AudienceHeight, TexelSize,
          NumberOfTypes);

/// How many properties `Type` names.
inline constexpr int NumberOfTypes = static_cast<int>(Type::NumberOfTypes);

// The keywords that switch shader variants.
inline constexpr string_view m_dofFront = "DOF_FRONT";
inline constexpr string_view m_dofBack = "DOF_BACK";
inline constexpr string_view m_dofAll = "DOF_ALL";
inline constexpr string_view m_stageLightingOn = "STAGE_LIGHTING_ON";
inline constexpr string_view m_stageLightingOff = "STAGE_LIGHTING_OFF";
inline constexpr string_view m_brightnessDirectDrawOn = "BRIGHTNESS_DIRECT_DRAW_ON";
inline constexpr string_view m_brightnessDirectDrawOff = "BRIGHTNESS_DIRECT_DRAW_OFF";

/// The shader's name of each property, by `Type`.
const std::array<string_view, NumberOfTypes>& PropertyNames();

PropertyId GetID(Type type);

/// These two only store the colour; stage shaders see it after `ApplyStageLightColor`.
void SetStageLightColor(const Color& color);
const Color& GetStageLightColor();
void ResetStageLightColor();
void ApplyStageLightColor();

} // namespace kelm::ShaderProperty

namespace kelm::MaterialExtensions {

bool ExtHasProperty(const Material& material, ShaderProperty::Type type);
/// A texture's transform is the vector (tiling, offset); each of these keeps the other half.
void ExtSetUvOffset(Material& material, PropertyId id, const Vec2& offset);
void ExtSetUvTiling(Material& material, PropertyId id, const Vec2& tiling);
Ptr<Material> CreateLegacyDiffuse();
/// A copy, or a plain diffuse material in place of none.
Ptr<Material> SafeCreate(const Ptr<Material>& material);

} // namespace kelm::MaterialExtensions
