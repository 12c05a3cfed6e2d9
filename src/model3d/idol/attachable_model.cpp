/*
 * Hangs a model's pieces on an idol's bones and takes them back. `Init` puts the model under the
 * idol and pairs nodes with bones by name; `Attach` then shows the model, moves each piece onto
 * its bone and resets the springs, and `Detach` hides it and returns the pieces. Visibility also
 * decides whether the idol's default accessories and listed bones are shrunk, so the two do not
 * show together. The two subclasses add only the registration with the idol.
 */
#include "model3d/idol/attachable_model.h"

#include "core/sequence.h"
#include "master/charas/accessory_model.h"
#include "model3d/graphics/material_animator.h"
#include "model3d/idol/idol_model.h"
#include "model3d/physics/spring_manager.h"
#include "platform/render/renderer.h"

namespace kelm {
namespace {

void SetShrunk(const Ref<Transform>& bone, bool shrunk) {
    shrunk ? AttachableSingleModel::MinimizeBone(bone) : AttachableSingleModel::MaximizeBone(bone);
}

} // namespace

void AttachableSingleModel::Init(const Ref<IdolModel>& idolModel, const Ref<Transform>& parent,
                                 const Ref<Transform>& attachable, const Ref<Transform>& target) {
    m_idolModel = idolModel;
    m_parent = parent;
    m_attachable = attachable;
    m_target = target;
}

void AttachableSingleModel::Attach() {
    if (!m_attachable) return;
    if (!m_target) return m_attachable->SetPosition(0, -100, 0);
    // The piece takes the bone's place and direction; its scale is not reset here.
    m_attachable->SetParent(m_target, false);
    m_attachable->ResetLocalPosition();
    m_attachable->SetLocalRotation(Quat());
    MinimizeDefaultAcc();
}

void AttachableSingleModel::Detach() {
    // A model that is one piece has its root as the piece: its loader takes the root back.
    if (m_attachable && m_target && m_attachable != m_parent) m_attachable->SetParent(m_parent, false);
    MaximizeDefaultAcc();
}

void AttachableSingleModel::SetEnableDefaultAcc(bool enable) {
    enable ? MaximizeDefaultAcc() : MinimizeDefaultAcc();
}

string AttachableSingleModel::GetTargetBoneName() const {
    return m_target ? string(m_target->Name()) : string();
}

void AttachableSingleModel::MinimizeDefaultAcc() {
    if (m_idolModel && m_target) MinimizeBone(m_idolModel->GetDefaultAccBone(GetTargetBoneName()));
}

void AttachableSingleModel::MaximizeDefaultAcc() {
    if (m_idolModel && m_target) MaximizeBone(m_idolModel->GetDefaultAccBone(GetTargetBoneName()));
}

void AttachableSingleModel::MinimizeBone(const Ref<Transform>& bone) {
    if (bone) bone->SetLocalScale(Vec3(0.001f));
}

void AttachableSingleModel::MaximizeBone(const Ref<Transform>& bone) {
    // The earlier scale is not remembered, so a bone handled by this pair is expected to rest at
    // scale 1.
    if (bone) bone->SetLocalScale(Vec3(1));
}

KELM_COMPONENT(AccessoryModel)
KELM_COMPONENT(HoldingObjectModel)

void AttachableModel::OnCreate() {
    // Gathered once, while the pieces are still below the model. After `Attach` they hang on the
    // idol's bones, where a search from here would not reach them, yet these lists still do.
    m_renderers = GetComponentsInChildren<Renderer>();
    m_springManagers = GetComponentsInChildren<SpringManager>();
    AddComponent<MaterialCleaner>();
}

void AttachableModel::BoneData::Hide() const {
    m_bone->SetPosition(0, -100, 0);
}

List<AttachableModel::BoneData> AttachableModel::GetNodeData() const {
    List<BoneData> nodes;
    for (const Ref<Transform>& node : GetComponentsInChildren<Transform>()) {
        const string_view name = node->Name();
        // "Ribbon__BodyHead" splits at 6, and the text from 8 on gives "BodyHead". "A__B__C"
        // leaves "B__C", which holds a second separator, so that node is skipped.
        const size_t at = name.find(m_splitString);
        if (at == string_view::npos) continue;
        const string_view bone = name.substr(at + m_splitString.size());
        if (bone.find(m_splitString) == string_view::npos) nodes.push_back({node, string(bone)});
    }
    return nodes;
}

void AttachableModel::Init(const Ref<IdolModel>& idolModel, Ptr<IndividualAccessoryStgMst> mst) {
    m_idolModel = idolModel;
    m_mst = std::move(mst);
    SetParent(idolModel, false);
    // Forgets the earlier pieces without detaching them. Pieces still on the idol's bones are not
    // below this model and would not be found again, so `Detach` comes before another `Init`.
    m_modelList.clear();
    for (const BoneData& node : GetNodeData()) {
        const Ref<Transform> target = idolModel->GetBone(node.m_boneName, true);
        if (!target) {
            // A parked node gets no entry in the list, so `Attach` and `Detach` leave it where it
            // is.
            node.Hide();
            continue;
        }
        m_modelList.emplace_back().Init(idolModel, GetTransform(), node.m_bone, target);
    }
}

void AttachableModel::Attach() {
    SetVisiblity(true);
    for (AttachableSingleModel& piece : m_modelList) piece.Attach();
    // Comes last, so that the springs start from where the pieces now hang and not from where they
    // were before the move.
    ResetSpringBones();
}

void AttachableModel::Detach() {
    SetVisiblity(false);
    for (AttachableSingleModel& piece : m_modelList) piece.Detach();
}

bool AttachableModel::IsVisible() const {
    return Any(m_renderers, [](const Ref<Renderer>& renderer) { return renderer && renderer->IsEnabled(); });
}

void AttachableModel::SetVisiblity(bool enabled) {
    for (const Ref<Renderer>& renderer : m_renderers)
        if (renderer) renderer->SetEnabled(enabled);
    // Without an idol only the renderers are switched; without `m_mst` the default accessories
    // still change, but no further bones do.
    if (!m_idolModel) return;
    for (AttachableSingleModel& piece : m_modelList) piece.SetEnableDefaultAcc(!enabled);
    if (!m_mst) return;
    // `enabled` is passed as `shrunk`: showing the model shrinks these bones and hiding it sets
    // them back to full size. A name with no bone is passed over by the null check in the scaling
    // functions.
    for (const string& name : m_mst->HideBones()) SetShrunk(m_idolModel->GetBone(name, true), enabled);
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
    // Attaching needs the idol given to `Init`, while detaching also copes with having none.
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
    // Empties the idol's slot without looking at which model is in it, so when swapping, detach
    // the old object before attaching the new one.
    if (m_idolModel) m_idolModel->SetHoldingObjectModel(nullptr);
}

} // namespace kelm
