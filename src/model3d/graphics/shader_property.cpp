/*
 * Turns property types into shader ids through a table of names built once, and keeps a stage
 * light colour that reaches the shader globals only when it is applied. The helpers at the end
 * work on single materials instead.
 */
#include "model3d/graphics/shader_property.h"

namespace kelm {
namespace ShaderProperty {
namespace {

Color g_stageLightColor = Color::White();

string NameOf(Type type) {
    if (type == Type::MainTexUv) return "_MainTex_ST";
    if (type == Type::BrightnessTexID) return "_BrightnessTex";
    return "_" + string(EnumName(type));
}

// Runs while the program loads. It must stay below `g_stageLightColor`, because variables in one
// file are initialised in the order they are defined and the apply call reads that colour.
[[maybe_unused]] const bool g_globalsAreSet = [] {
    Shader::Globals().EnableKeyword("OUTLINE_CORRECT_EXTRUCTION_OFF");
    ApplyStageLightColor();
    return true;
}();

} // namespace

PropertyId GetID(Type type) {
    // Built on first use, so it is ready even for the load-time call above. The list follows the
    // enum's order, which lets the type's value serve as the index.
    static const List<PropertyId> ids = [] {
        List<PropertyId> all;
        for (const Type each : EnumValues<Type>()) all.emplace_back(string_view(NameOf(each)));
        return all;
    }();
    return ids[static_cast<size_t>(type)];
}

void SetStageLightColor(const Color& color) {
    g_stageLightColor = color;
}

void ResetStageLightColor() {
    g_stageLightColor = Color::White();
}

void ApplyStageLightColor() {
    Shader::Globals().SetColor(GetID(Type::StageLightColor), g_stageLightColor);
}

} // namespace ShaderProperty

bool ExtHasProperty(const Material& material, ShaderProperty::Type type) {
    return material.HasProperty(ShaderProperty::GetID(type));
}

void ExtSetUvOffset(Material& material, PropertyId id, const Vec2& offset) {
    // With (2, 2, 0, 0) stored, an offset of (0.5, 0) gives (2, 2, 0.5, 0).
    material.SetVector(id, Vec4(Vec2(material.GetVector(id)), offset));
}

void ExtSetUvTiling(Material& material, PropertyId id, const Vec2& tiling) {
    const Vec4 old = material.GetVector(id);
    material.SetVector(id, Vec4(tiling, old.z, old.w));
}

Ptr<Material> MaterialExtensions::CreateLegacyDiffuse() {
    return New<Material>(Shader::Find("Diffuse"), "Diffuse");
}

Ptr<Material> MaterialExtensions::SafeCreate(const Ptr<Material>& material) {
    return material ? material->Copy() : CreateLegacyDiffuse();
}

} // namespace kelm
