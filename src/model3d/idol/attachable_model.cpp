#include "model3d/idol/attachable_model.h"

#include "core/sequence.h"
#include "master/charas/accessory_model.h"
#include "model3d/idol/idol_model.h"
#include "model3d/physics/spring_manager.h"
#include "platform/render/renderer.h"

namespace kelm {
namespace {

/// What follows the name's "__", if it has exactly one.
optional<string_view> BoneNameIn(string_view name) {
    constexpr string_view SEPARATOR = "__";
    const size_t at = name.find(SEPARATOR);
    if (at == string_view::npos) return std::nullopt;
    const string_view bone = name.substr(at + SEPARATOR.size());
    return bone.find(SEPARATOR) == string_view::npos ? optional(bone) : std::nullopt;
}

void SetShrunk(const Ref<Transform>& bone, bool shrunk) {
    if (bone) bone->SetLocalScale(Vec3(shrunk ? 0.001f : 1));
}

} // namespace

KELM_COMPONENT(AccessoryModel)
KELM_COMPONENT(HoldingObjectModel)

void AttachableModel::OnCreate() {
    m_renderers = GetComponentsInChildren<Renderer>();
    m_springManagers = GetComponentsInChildren<SpringManager>();
}

void AttachableModel::Init(const Ref<IdolModel>& idolModel, Ptr<IndividualAccessoryStgMst> mst) {
    m_idolModel = idolModel;
    m_mst = std::move(mst);
    SetParent(idolModel, false);
    m_modelList.clear();
    for (const Ref<Transform>& node : GetComponentsInChildren<Transform>(true)) {
        const optional<string_view> boneName = BoneNameIn(node->Name());
        if (!boneName || !node->IsActiveSelf()) continue;
        if (const Ref<Transform> bone = idolModel->GetBone(*boneName, true))
            m_modelList.push_back({node, bone});
        else
            node->SetPosition(0, -100, 0);
    }
}

void AttachableModel::Attach() {
    SetVisiblity(true);
    for (const Piece& piece : m_modelList) {
        piece.node->SetParent(piece.bone, false);
        piece.node->ResetLocalPosition();
        piece.node->SetLocalRotation(Quat());
    }
    ResetSpringBones();
}

void AttachableModel::Detach() {
    SetVisiblity(false);
    for (const Piece& piece : m_modelList)
        if (piece.node && piece.node != GetTransform()) piece.node->SetParent(this, false);
}

bool AttachableModel::IsVisible() const {
    return Any(m_renderers, [](const Ref<Renderer>& renderer) { return renderer && renderer->IsEnabled(); });
}

void AttachableModel::SetVisiblity(bool enabled) {
    for (const Ref<Renderer>& renderer : m_renderers)
        if (renderer) renderer->SetEnabled(enabled);
    if (!m_idolModel) return;
    for (const Piece& piece : m_modelList)
        if (piece.bone) SetShrunk(m_idolModel->GetDefaultAccBone(piece.bone->Name()), enabled);
    if (!m_mst) return;
    for (const string& name : m_mst->HideBones) SetShrunk(m_idolModel->GetBone(name, true), enabled);
}

void AttachableModel::SetMaterial(const Ptr<Material>& material) {
    for (const Ref<Renderer>& renderer : m_renderers) renderer->SetSharedMaterial(material);
}

List<Ptr<Material>> AttachableModel::GetMaterials() const {
    List<Ptr<Material>> materials;
    for (const Ref<Renderer>& renderer : m_renderers)
        std::ranges::copy(renderer->Materials(), std::back_inserter(materials));
    return materials;
}

void AttachableModel::ResetSpringBones() {
    for (const Ref<SpringManager>& manager : m_springManagers) manager->ResetPosture();
}

void AccessoryModel::Attach() {
    AttachableModel::Attach();
    m_idolModel->AddAccessory(this);
}

void AccessoryModel::Detach() {
    AttachableModel::Detach();
    if (m_idolModel) m_idolModel->RemoveAccessory(this);
}

void HoldingObjectModel::Attach() {
    AttachableModel::Attach();
    m_idolModel->SetHoldingObjectModel(this);
}

void HoldingObjectModel::Detach() {
    AttachableModel::Detach();
    if (m_idolModel) m_idolModel->SetHoldingObjectModel(nullptr);
}

} // namespace kelm
