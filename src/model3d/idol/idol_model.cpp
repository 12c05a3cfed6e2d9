/*
 * Assembles one idol from her parameters and keeps her pose right from frame to frame. Init looks
 * up bones, springs, hand solvers and animators and then puts her figure on the bones; Setup comes
 * later, places her and gathers the materials that light colours go to. Figure values are stored
 * first and pushed to the bones by the Apply methods, which read the root's current scale. After
 * that the late update does the recurring work: a requested spring reset, the pelvis correction,
 * then the hands.
 */
#include "model3d/idol/idol_model.h"

#include "content/graphics/shader_property.h"
#include "model3d/idol/attachable_model.h"
#include "model3d/idol/idol_details.h"
#include "platform/render/renderer.h"
#include "platform/scene/rotation.h"

namespace kelm {

using Bone = IdolBone::Type;

KELM_COMPONENT(IdolModel)

void IdolModel::CorrectRotation(SceneNode& part) {
    // The turn is multiplied on the right, so it is about the part's own z axis and adds to the
    // rotation it has. Calling this twice turns the part by 180 degrees, whereas
    // CorrectLocalRotation overwrites the rotation and can be repeated.
    part.SetLocalRotation(part.LocalRotation() * Rotations::AngleAxis(90, {0, 0, 1}));
}

void IdolModel::CorrectLocalRotation(SceneNode& part) {
    part.SetLocalRotation(Rotations::AngleAxis(-90, {0, 0, 1}));
}

void IdolModel::SetHeadAccessory(const Ref<SceneNode>& accessory) {
    accessory->SetParent(m_bones.Require(Bone::Head), false);
    CorrectRotation(*accessory);
}

void IdolModel::SetFaceAccessory(const Ref<SceneNode>& accessory) {
    SetHeadAccessory(accessory);
}

void IdolModel::SetBackAccessory(const Ref<SceneNode>& accessory) {
    accessory->SetParent(m_bones.Require(Bone::Spine1), false);
    CorrectRotation(*accessory);
}

void IdolModel::Init(Ptr<IdolModelCreateParameter> param) {
    m_createParam = std::move(param);
    SetName(m_createParam->SceneObjectName);
    // The bones come first because the springs, the hand solvers and the scaling below look them
    // up. InitSprings in turn has to run before ApplyScale and ApplyBreastForce, which pass over
    // springs that have not been found yet.
    m_bones = IdolBone(*this);
    InitSprings();
    m_leftHandIK.SetupLeft(*this);
    m_rightHandIK.SetupRight(*this);

    const Ref<Transform> face = GetBone(Bone::Face, true);
    if (face) m_faceObject = &face->OwnObject();
    SetupAnimator();

    // BodyScale holds a height, not a factor: 1.52 becomes a scale of 1.52 / 1.6 = 0.95. Zero or
    // less means the default height, which is scale 1.
    ConvertHeightToScale(m_createParam->BodyScale > 0 ? m_createParam->BodyScale : m_defaultHeight);
    m_headScale = Vec3(m_createParam->HeadScale);
    m_breastScale = m_createParam->BreastScale;
    m_waistScale = m_createParam->WaistScale;
    ApplyScale();
    SetBreastStiffnessForce(m_createParam->BreastStiffness);
    SetBreastDragForce(m_createParam->BreastDragForce);
    ApplyBreastForce();
    if (face) {
        m_blushAnimator = face->AddComponent<BlushAnimator>();
        m_blushAnimator->SetFaceBlushType(m_createParam->GetCharaModelStgMst()->FaceBlushType());
    }
    if (const Ref<Transform> marker = GetBone(Bone::PhysicsLocator))
        marker->AddComponent<PhysicsLocator>()->Init(*this);
    m_renderer = GetComponent<Renderer>();
}

void IdolModel::OnDestroy() {
    if (m_renderer) {
        // Her own copies of the materials, and the merged mesh, which nothing else holds.
        m_renderer->SetSharedMaterials({});
        if (const auto skinned = m_renderer.As<SkinnedMeshRenderer>()) skinned->SetSharedMesh(nullptr);
    }
    m_materials.clear();
    CleanupAnimations();
}

void IdolModel::InitSprings() {
    const auto tagged = [this](string_view tag) {
        return SpringCollider::FindColliders(tag, m_bones.Pelvis());
    };
    m_faceSpringColliders = tagged("FaceCollider");
    m_frontBodySpringColliders = tagged("FrontBodyCollider");
    m_backBodySpringColliders = tagged("BackBodyCollider");
    m_skirtSpringColliders = tagged("SkirtCollider");

    // A rig whose hair has no springs is a content error, which the first use reports.
    m_hairSpringManager = m_bones.Require(Bone::HairHead)->GetComponent<SpringManager>();
    for (const Ref<SpringBone>& bone : m_hairSpringManager->GetSpringBones())
        if (const auto hair = bone.As<HairSpringBone>())
            hair->SetColliders(m_faceSpringColliders, m_frontBodySpringColliders, m_backBodySpringColliders);
    // The bone itself is required, but it may carry no manager. The list of breast bones then
    // stays empty, and the breast scale and forces are skipped.
    m_breastSpringManager = m_bones.Require(Bone::Spine2)->GetComponent<SpringManager>();
    if (m_breastSpringManager) m_breastSpringBones = m_breastSpringManager->GetSpringBones();
    if (const Ref<Transform> skirt = GetBone(Bone::SkirtRoot))
        m_skirtSpringManager = skirt->GetComponent<SpringManager>();
}

void IdolModel::SetFootShadowTemplate(const SceneObject& shadow) {
    for (const auto& [foot, slot] :
         {std::pair(Bone::FootL, &m_leftFootShadow), {Bone::FootR, &m_rightFootShadow}}) {
        const Ref<SceneObject> copy = SceneObject::Attach(CloneDetached(shadow), this);
        *slot = copy->SafeGetComponent<FootShadow>();
        (*slot)->SetTarget(m_bones.Require(foot));
        copy->SetActive(true);
    }
}

void IdolModel::Setup() {
    SetInitialPosition(m_createParam->Position3d, m_createParam->Rotation);
    SetupMotion();
    CollectMaterials();
    if (IsSupporterOrEnemy()) SetActive(false);
    m_initialized = true;
}

void IdolModel::DestroyUnusedBones() {
    const Ref<Transform> root = GetBone(Bone::HairAttachRoot);
    if (!root) return;
    // A bone counts as unused when it has no child, so whatever is to hang on these bones must be
    // attached before this runs.
    for (const Ref<Transform>& bone : root->GetAllChild())
        if (!bone->HasChild()) bone->DestroySceneObject();
}

Ref<Transform> IdolModel::GetBone(Bone type, bool includeInactive) const {
    return m_bones.GetBone(type, includeInactive);
}

Ref<Transform> IdolModel::GetBone(string_view name, bool includeInactive) const {
    return m_bones.GetBone(name, includeInactive);
}

Ref<Transform> IdolModel::GetDefaultAccBone(string_view boneName) const {
    // Matches by the end of the name, and the first match wins; an empty boneName therefore
    // matches the first entry. Inactive bones are included, so an ornament that is switched off
    // can still be found.
    for (const string& name : m_createParam->GetCharaModelStgMst()->DefaultAccessoryBones())
        if (name.ends_with(boneName)) return GetBone(name, true);
    return nullptr;
}

void IdolModel::SetInitialPosition(const Vec3& position, float rotation) {
    m_initialPosition = position;
    m_initialRotation = Rotations::FromEuler({0, rotation, 0});
    MoveToInitialPosition();
}

void IdolModel::MoveToInitialPosition() {
    SetLocalPosition(m_initialPosition);
    SetLocalRotation(m_initialRotation);
}

void IdolModel::MoveToZeroPosition() {
    ResetLocalPosition();
    SetLocalRotation(Rotations::IDENTITY);
}

void IdolModel::SetLightColor(const Color& color) {
    const PropertyId light = GetID(ShaderProperty::Type::PersonalLight);
    for (const Ptr<Material>& material : m_materials) material->SetColor(light, color);
}

void IdolModel::CollectMaterials() {
    m_materials.clear();
    const auto add = [this](const List<Ptr<Material>>& materials) {
        // Empty pointers are dropped, such as the blush material of a face without a renderer,
        // because SetLightColor uses the entries unchecked.
        std::ranges::copy_if(materials, std::back_inserter(m_materials), &Ptr<Material>::Get);
    };
    if (m_renderer) add(m_renderer->Materials());
    if (m_blushAnimator) add({m_blushAnimator->GetMaterial()});
    for (const Ref<AccessoryModel>& accessory : m_accList) add(accessory->GetMaterials());
    if (m_holdingObjectModel) add(m_holdingObjectModel->GetMaterials());
}

void IdolModel::AddAccessory(const Ref<AccessoryModel>& accessory) {
    // An accessory that reports itself twice is kept once, so its materials are not collected
    // twice.
    if (std::ranges::find(m_accList, accessory) == m_accList.end()) m_accList.push_back(accessory);
}

void IdolModel::SetHoldingObjectModel(const Ref<HoldingObjectModel>& model) {
    m_holdingObjectModel = model;
}

// The order matters. The head and breast scales are divided by the root's scale, so the body must
// be set before them, and the springs read the resulting world scales, so they come last. After
// changing the body scale alone, the others have to be applied again.
void IdolModel::ApplyScale() {
    ApplyBodyScale(m_bodyScale);
    ApplyHeadScale(m_headScale);
    ApplyBreastScale(m_breastScale);
    ApplyWaistScale(m_waistScale);
    ApplySpringsScale();
}

void IdolModel::ResetScale() {
    const Vec3 one(1.0f);
    ApplyBodyScale(one);
    ApplyHeadScale(one);
    ApplyBreastScale(one);
    ApplyWaistScale(one);
    ApplySpringsScale();
}

void IdolModel::ApplyBodyScale(const Vec3& scale) {
    m_bones.Root()->SetLocalScale(scale);
    // Effects follow her height but not her width or depth.
    if (const Ref<Transform> effects = GetBone(Bone::EffectRoot)) effects->SetLocalScale(1, scale.y, 1);
}

void IdolModel::ApplyHeadScale(const Vec3& scale) {
    // Dividing by the root's scale keeps the body's size out of the head: with a root of 0.95 and
    // a head scale of 1, the local scale is about 1.053.
    m_bones.Require(Bone::Head)->SetLocalScale(scale / m_bones.Root()->LocalScale());
}

void IdolModel::ApplyBreastScale(const Vec3& scale) {
    if (m_breastSpringBones.empty()) return;
    const Vec3 own = scale / m_bones.Root()->LocalScale();
    for (const Ref<SpringBone>& bone : m_breastSpringBones) bone->SetLocalScale(own);
    // The chest bone follows the breast bones only in part, and never in y. Up to 1 it goes half
    // the way in x, so 0.8 gives 0.9; above 1 it takes x in full, and z with it. Both cases give x
    // = 1 at exactly 1.
    m_bones.Require(Bone::BreastC)
        ->SetLocalScale(own.x <= 1 ? Vec3((1 + own.x) / 2, 1, 1) : Vec3(own.x, 1, own.z));
}

void IdolModel::ApplyWaistScale(const Vec3& scale) {
    m_bones.Require(Bone::Waist)->SetLocalScale(scale);
}

void IdolModel::ApplySpringsScale() {
    // World scales are used, so a scale on her parents counts too. Only x is read, so an uneven
    // scale is judged by its width. Hair and face colliders go by the head, the body and skirt by
    // the root.
    const float head = GetBone(Bone::Head)->LossyScale().x, root = m_bones.Root()->LossyScale().x;
    if (m_hairSpringManager) m_hairSpringManager->SetScale(head);
    for (const Ref<SpringCollider>& collider : m_faceSpringColliders) collider->SetScale(head);
    for (const SpringColliders* colliders : {&m_frontBodySpringColliders, &m_backBodySpringColliders})
        for (const Ref<SpringCollider>& collider : *colliders) collider->SetScale(root);
    if (m_skirtSpringManager) m_skirtSpringManager->SetScale(root);
    for (const Ref<SpringCollider>& collider : m_skirtSpringColliders) collider->SetScale(root);
}

void IdolModel::ApplyBreastForce() {
    if (!m_breastSpringManager) return;
    for (const Ref<SpringBone>& bone : m_breastSpringManager->GetSpringBones()) {
        bone->stiffnessForce = m_breastStiffnessForce;
        bone->dragForce = m_breastDragForce;
    }
}

void IdolModel::SetActiveBreastSpringManager(bool active) {
    if (!m_breastSpringManager) return;
    // Resetting before the switch leaves the springs at rest when they are turned off, not frozen
    // in mid-swing.
    m_breastSpringManager->ResetPosture();
    m_breastSpringManager->SetEnabled(active);
}

void IdolModel::ResetSpringManager() {
    for (SpringManager* manager :
         {m_hairSpringManager.Get(), m_breastSpringManager.Get(), m_skirtSpringManager.Get()})
        if (manager) manager->ResetPosture();
    for (const Ref<AccessoryModel>& accessory : m_accList) accessory->ResetSpringBones();
}

void IdolModel::OnLateUpdate() {
    // The flag is cleared as it is read, so several requests before this point make one reset. The
    // hands come after the pelvis correction so that they are solved on the corrected pose.
    if (std::exchange(m_isResetSpringBones, false)) ResetSpringManager();
    CorrectPelvis();
    m_leftHandIK.Update();
    m_rightHandIK.Update();
}

// Tall and short idols cover the same ground in a dance.
void IdolModel::CorrectPelvis() {
    // Without this step a paused motion would have its pelvis divided by the scale again in each
    // frame, and she would drift away from her slot. On the first run m_correctedPelvis is empty
    // and equals no position.
    Transform& pelvis = *m_bones.Pelvis();
    // Unmoved by any motion since, it is corrected again from the pose it had, for the scale of now.
    if (pelvis.LocalPosition() == m_correctedPelvis) pelvis.SetLocalPosition(m_animatedPelvis);
    m_animatedPelvis = pelvis.LocalPosition();
    const Vec3 scale = m_bones.Root()->LocalScale();
    const Vec3 slot = Position();
    // Undoes the root's scale on the sideways distance from her slot and leaves the height alone.
    // With the slot at x = 2, a scale of 0.95 and the pelvis at 2.95, the offset 0.95 becomes 1
    // and the pelvis goes to 3.
    pelvis.SetPosition(slot + (pelvis.Position() - slot) / Vec3(scale.x, 1, scale.z));
    // Read back from the transform, not computed, because the test above compares for exact
    // equality with what the transform returns.
    m_correctedPelvis = pelvis.LocalPosition();
}

} // namespace kelm
