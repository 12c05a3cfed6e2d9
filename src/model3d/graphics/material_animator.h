#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace kelm {

/// Drives one material from the marker nodes below a driver node: the child "Alpha..." gives the alpha of
/// "_MainTexColor", and the child "UvOffset..." the texture's offset.
class FbxMaterialAnimationNode {
public:
    FbxMaterialAnimationNode(const Transform& driverRoot, Ptr<Material> material);

    /// Both of the updates below.
    void ApplyMaterial();
    /// The alpha of "_MainTexColor" from the marker "Alpha".
    void UpdateAlpha();
    /// The offset of "_MainTex" from the marker "UvOffset".
    void UpdateUvScroll();

private:
    Ptr<Material> m_material;
    Ref<Transform> m_alpha;
    Ref<Transform> m_uvOffset;
    Color m_defaultColor; ///< White when the material has no "_MainTexColor".
    bool m_hasMainTexColor = false;
    bool m_hasUvOffset = false;
};

/// Lets go of the renderers' own materials under its object when it goes: the materials that
/// `Renderer::Materials` copied.
class MaterialCleaner : public Component {
protected:
    void OnDestroy() override;
};

/// Lets a model's animation change its materials. Each child "Mat<name>" of the child "MatAnim" drives the
/// material of that name; the model's renderers get copies for the purpose. Without "MatAnim" it does
/// nothing.
class FbxMaterialAnimator : public Component {
public:
    const List<Ptr<Material>>& GetMaterials() const { return m_materials; }

protected:
    void OnCreate() override;
    void OnDestroy() override { m_materials = {}; }

private:
    void OnLateUpdate() override;
    Ptr<Material> FindCopy(string_view name) const;

    string m_animationRootName = "MatAnim";
    Ref<Transform> m_materialAnimationRoot;
    List<FbxMaterialAnimationNode> m_nodeList;
    List<Ptr<Material>> m_materials;

    KELM_FIELDS(m_animationRootName)
};

} // namespace kelm
