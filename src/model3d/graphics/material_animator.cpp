#include "model3d/graphics/material_animator.h"

#include "model3d/graphics/locator.h"
#include "model3d/graphics/shader_property.h"
#include "platform/render/renderer.h"

namespace kelm {
namespace {

using ShaderProperty::Type;

Ref<Transform> ChildStartingWith(const Transform& parent, string_view prefix) {
    for (const Ref<Transform>& child : parent.GetAllChild())
        if (child->Name().starts_with(prefix)) return child;
    return nullptr;
}

} // namespace

KELM_COMPONENT(FbxMaterialAnimator)

FbxMaterialAnimationNode::FbxMaterialAnimationNode(const Transform& driverRoot, Ptr<Material> material)
    : m_material(std::move(material)), m_defaultColor(m_material->GetColor(GetID(Type::MainTexColor))) {
    if (ExtHasProperty(*m_material, Type::MainTexColor)) m_alpha = ChildStartingWith(driverRoot, "Alpha");
    if (ExtHasProperty(*m_material, Type::MainTexUv)) m_uvOffset = ChildStartingWith(driverRoot, "UvOffset");
}

void FbxMaterialAnimationNode::ApplyMaterial() {
    UpdateAlpha();
    UpdateUvScroll();
}

void FbxMaterialAnimationNode::UpdateAlpha() {
    if (m_alpha)
        m_material->SetColor(GetID(Type::MainTexColor), m_defaultColor.WithAlpha(Locator::ValueOf(*m_alpha)));
}

void FbxMaterialAnimationNode::UpdateUvScroll() {
    if (m_uvOffset)
        ExtSetUvOffset(*m_material, GetID(Type::MainTexUv),
                       Vec2(m_uvOffset->LocalPosition()) * Locator::SCALE);
}

Ptr<Material> FbxMaterialAnimator::FindCopy(string_view name) const {
    const auto found = std::ranges::find(m_materials, name, [](const auto& copy) { return copy->Name(); });
    return found != m_materials.end() ? *found : nullptr;
}

void FbxMaterialAnimator::OnCreate() {
    SetUpdateOrder(UpdateOrder::LOCATORS);
    const Ref<Transform> animationRoot = Find(m_animationRootName);
    if (!animationRoot) return;

    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>()) {
        List<Ptr<Material>> slots = renderer->SharedMaterials();
        for (Ptr<Material>& slot : slots) {
            if (!slot) continue;
            const Ptr<Material> copy = FindCopy(slot->Name());
            slot = copy ? copy : m_materials.emplace_back(slot->Copy());
        }
        renderer->SetSharedMaterials(std::move(slots));
    }

    constexpr string_view PREFIX = "Mat";
    for (const Ref<Transform>& driver : animationRoot->GetAllChild()) {
        if (!driver->Name().starts_with(PREFIX)) continue;
        if (const auto copy = FindCopy(driver->Name().substr(PREFIX.size())))
            m_nodeList.emplace_back(*driver, copy);
    }
}

void FbxMaterialAnimator::OnLateUpdate() {
    for (FbxMaterialAnimationNode& node : m_nodeList) node.ApplyMaterial();
}

} // namespace kelm
