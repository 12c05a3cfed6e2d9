#pragma once

#include "platform/render/material.h"

/// The names by which the 3D code talks to its shaders.
namespace kelm::ShaderProperty {

/// A property is named "_" and its member's name, but for `MainTexUv` ("_MainTex_ST") and
/// `BrightnessTexID` ("_BrightnessTex").
KELM_ENUM(Type, MainTex, MainTexColor, MainTexUv, Brightness, BrightnessTexID, BlurTex, Blur, BlurPower,
          BlurOffset, BloomPower, BloomTex0, BloomPower0, BloomTex1, BloomPower1, BloomTex2, BloomPower2,
          BloomTex3, BloomPower3, Height, ShakeXSinCos, ShakeZSinCos, FocalDepth, FocalLength, BokehPower,
          ColorMatrix, ColorArray, Blush, StageLightColor, PersonalLight, AudienceHeight, TexelSize);

/// How many properties `Type` names.
inline constexpr int NumberOfTypes = static_cast<int>(Type::TexelSize) + 1;

inline constexpr string_view DOF_FRONT = "DOF_FRONT";
inline constexpr string_view DOF_BACK = "DOF_BACK";
inline constexpr string_view DOF_ALL = "DOF_ALL";
inline constexpr string_view STAGE_LIGHTING_ON = "STAGE_LIGHTING_ON";
inline constexpr string_view STAGE_LIGHTING_OFF = "STAGE_LIGHTING_OFF";
inline constexpr string_view BRIGHTNESS_DIRECT_DRAW_ON = "BRIGHTNESS_DIRECT_DRAW_ON";
inline constexpr string_view BRIGHTNESS_DIRECT_DRAW_OFF = "BRIGHTNESS_DIRECT_DRAW_OFF";

PropertyId GetID(Type type);

/// These two only store the colour; stage shaders see it after `ApplyStageLightColor`.
void SetStageLightColor(const Color& color);
void ResetStageLightColor();
void ApplyStageLightColor();

} // namespace kelm::ShaderProperty

namespace kelm {

bool ExtHasProperty(const Material& material, ShaderProperty::Type type);
/// A texture's transform is the vector (tiling, offset); each of these keeps the other half.
void ExtSetUvOffset(Material& material, PropertyId id, const Vec2& offset);
void ExtSetUvTiling(Material& material, PropertyId id, const Vec2& tiling);

namespace MaterialExtensions {
Ptr<Material> CreateLegacyDiffuse();
/// A copy, or a plain diffuse material in place of none.
Ptr<Material> SafeCreate(const Ptr<Material>& material);
} // namespace MaterialExtensions

} // namespace kelm
