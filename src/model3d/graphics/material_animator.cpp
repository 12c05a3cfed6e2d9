/*
 * Gives a model's renderers their own copies of the materials they share, and writes marker
 * positions into those copies in late update. FbxMaterialAnimator makes the copies and the nodes
 * once, in OnCreate; after that each node holds its material and markers, so a frame needs no
 * look-up by name.
 */
#include "model3d/graphics/material_animator.h"

#include "content/graphics/shader_property.h"
#include "model3d/graphics/locator.h"
#include "platform/render/renderer.h"

namespace kelm {
namespace {

using MaterialExtensions::ExtHasProperty;
using ShaderProperty::Type;

Ref<Transform> ChildStartingWith(const Transform& parent, string_view prefix) {
    for (const Ref<Transform>& child : parent.GetAllChild())
        if (child->Name().starts_with(prefix)) return child;
    return nullptr;
}

Ref<Transform> DirectChild(const SceneNode& parent, string_view name) {
    for (const Ref<Transform>& child : parent.GetAllChild())
        if (child->Name() == name) return child;
    return nullptr;
}

} // namespace

KELM_COMPONENT(FbxMaterialAnimator)
KELM_COMPONENT(MaterialCleaner)

FbxMaterialAnimationNode::FbxMaterialAnimationNode(const Transform& driverRoot, Ptr<Material> material)
    : m_material(std::move(material)), m_alpha(ChildStartingWith(driverRoot, "Alpha")),
      m_uvOffset(ChildStartingWith(driverRoot, "UvOffset")), m_defaultColor(Color::White()),
      m_hasMainTexColor(ExtHasProperty(*m_material, Type::MainTexColor)),
      m_hasUvOffset(ExtHasProperty(*m_material, Type::MainTexUv)) {
    // Read before the first update writes the property, so later updates can replace the alpha and
    // still keep the material's own red, green and blue.
    if (m_hasMainTexColor) m_defaultColor = m_material->GetColor(GetID(Type::MainTexColor));
}

void FbxMaterialAnimationNode::ApplyMaterial() {
    UpdateAlpha();
    UpdateUvScroll();
}

void FbxMaterialAnimationNode::UpdateAlpha() {
    // The marker's value replaces the stored alpha and is not multiplied with it: x = -0.005 gives
    // 0.5. Without the marker or the property the material stays as it is.
    if (m_alpha && m_hasMainTexColor)
        m_material->SetColor(GetID(Type::MainTexColor),
                             m_defaultColor.WithAlpha(Locator::MayaToEngine(m_alpha->LocalPosition()).x));
}

void FbxMaterialAnimationNode::UpdateUvScroll() {
    // Both axes take the factor -100, so y is mirrored here as well as x: a marker at (-0.005,
    // -0.0025) gives the offset (0.5, 0.25).
    if (m_uvOffset && m_hasUvOffset)
        MaterialExtensions::ExtSetUvOffset(*m_material, GetID(Type::MainTexUv),
                                           Vec2(m_uvOffset->LocalPosition()) * Locator::m_mayaScale);
}

Ptr<Material> FbxMaterialAnimator::FindCopy(string_view name) const {
    // The first copy with the name is taken; null means that no copy has it.
    const auto found = std::ranges::find(m_materials, name, [](const auto& copy) { return copy->Name(); });
    return found != m_materials.end() ? *found : nullptr;
}

void FbxMaterialAnimator::OnCreate() {
    SetUpdateOrder(UpdateOrder::LOCATORS);
    m_materialAnimationRoot = DirectChild(*this, m_animationRootName);
    // Leaves before anything is copied, so a model without the root keeps its shared materials.
    if (!m_materialAnimationRoot) return;

    const List<Ref<Renderer>> renderers = GetComponentsInChildren<Renderer>();
    // Lists each distinct material once, so that slots which shared a material also share its copy
    // and animate together.
    List<Ptr<Material>> shared;
    for (const Ref<Renderer>& renderer : renderers)
        for (const Ptr<Material>& slot : renderer->SharedMaterials())
            if (slot && std::ranges::find(shared, slot) == shared.end()) shared.push_back(slot);
    for (const Ptr<Material>& material : shared) m_materials.push_back(material->Copy());

    // Slots find their copy by name, so the copies must exist before this loop. Empty slots stay
    // empty, which keeps the others at their index.
    for (const Ref<Renderer>& renderer : renderers) {
        List<Ptr<Material>> slots = renderer->SharedMaterials();
        for (Ptr<Material>& slot : slots)
            if (slot) slot = FindCopy(slot->Name());
        renderer->SetSharedMaterials(std::move(slots));
    }

    constexpr string_view PREFIX = "Mat";
    for (const Ref<Transform>& driver : m_materialAnimationRoot->GetAllChild()) {
        // A driver "MatBody" drives the copy named "Body". A driver that matches no copy gets no
        // node.
        if (!driver->Name().starts_with(PREFIX)) continue;
        if (const auto copy = FindCopy(driver->Name().substr(PREFIX.size())))
            m_nodeList.emplace_back(*driver, copy);
    }
}

void MaterialCleaner::OnDestroy() {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>())
        renderer->SetSharedMaterials({});
}

void FbxMaterialAnimator::OnLateUpdate() {
    for (FbxMaterialAnimationNode& node : m_nodeList) node.ApplyMaterial();
}

} // namespace kelm
