/*
 * Maps property types to shader names and ids, holds the stage light colour, and offers helpers
 * for materials. Everything shared sits in one table built on the first call that needs it, which
 * also switches the global outline keywords. The colour takes two steps: it is stored first, and
 * reaches the shaders when ApplyStageLightColor runs.
 */
#include "content/graphics/shader_property.h"

namespace kelm {
namespace ShaderProperty {
namespace {

/// Built on first use: the names, the stage light colour, the global outline keyword, then the ids.
struct Table {
    // The order must match `Type`, whose value is the index: MainTexUv is 2 and finds
    // "_MainTex_ST". A new type needs its name at the same place; a missing one would still
    // compile and leave an empty name at the end.
    std::array<string_view, NumberOfTypes> m_propertyNames{
        "_MainTex",      "_MainTexColor", "_MainTex_ST",      "_Brightness",    "_BrightnessTex",
        "_BlurTex",      "_Blur",         "_BlurPower",       "_BlurOffset",    "_BloomPower",
        "_BloomTex0",    "_BloomPower0",  "_BloomTex1",       "_BloomPower1",   "_BloomTex2",
        "_BloomPower2",  "_BloomTex3",    "_BloomPower3",     "_Height",        "_ShakeXSinCos",
        "_ShakeZSinCos", "_FocalDepth",   "_FocalLength",     "_BokehPower",    "_ColorMatrix",
        "_ColorArray",   "_Blush",        "_StageLightColor", "_PersonalLight", "_AudienceHeight",
        "_TexelSize"};
    Color m_stageLightColor = Color::White();
    List<PropertyId> m_idList;

    Table() {
        Shader::Globals().EnableKeyword("OUTLINE_CORRECT_EXTRUCTION_OFF");
        Shader::Globals().DisableKeyword("OUTLINE_CORRECT_EXTRUCTION_ON");
        for (const string_view name : m_propertyNames) m_idList.emplace_back(name);
    }
};

Table& Properties() {
    // A local static is built once, even if several threads make the first call together.
    static Table table;
    return table;
}

} // namespace

const std::array<string_view, NumberOfTypes>& PropertyNames() {
    return Properties().m_propertyNames;
}

PropertyId GetID(Type type) {
    // `at` checks the index, which matters for `Type::NumberOfTypes`: it is one past the last id.
    return Properties().m_idList.at(static_cast<size_t>(type));
}

void SetStageLightColor(const Color& color) {
    Properties().m_stageLightColor = color;
}

const Color& GetStageLightColor() {
    return Properties().m_stageLightColor;
}

void ResetStageLightColor() {
    // Stores white without sending it, so shaders keep the last applied colour until
    // ApplyStageLightColor is called again.
    Properties().m_stageLightColor = Color::White();
}

void ApplyStageLightColor() {
    Shader::Globals().SetColor(GetID(Type::StageLightColor), Properties().m_stageLightColor);
}

} // namespace ShaderProperty

namespace MaterialExtensions {

bool ExtHasProperty(const Material& material, ShaderProperty::Type type) {
    return material.HasProperty(ShaderProperty::GetID(type));
}

void ExtSetUvOffset(Material& material, PropertyId id, const Vec2& offset) {
    // `id` must name the transform vector, such as MainTexUv, not the texture. An offset of (0.5,
    // 0) turns (2, 2, 0, 0) into (2, 2, 0.5, 0).
    material.SetVector(id, Vec4(Vec2(material.GetVector(id)), offset));
}

void ExtSetUvTiling(Material& material, PropertyId id, const Vec2& tiling) {
    // The old vector is read first because the whole vector is written back; without its z and w
    // the offset would be lost.
    const Vec4 old = material.GetVector(id);
    material.SetVector(id, Vec4(tiling, old.z, old.w));
}

Ptr<Material> CreateLegacyDiffuse() {
    return New<Material>(Shader::Find("Legacy Shaders/Diffuse"), "Diffuse");
}

Ptr<Material> SafeCreate(const Ptr<Material>& material) {
    return material ? material->Copy() : CreateLegacyDiffuse();
}

} // namespace MaterialExtensions

} // namespace kelm
