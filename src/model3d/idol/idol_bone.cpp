#include "model3d/idol/idol_bone.h"

#include "model3d/graphics/locator.h"

namespace kelm {

using enum IdolBone::Type;

IdolBone::IdolBone(SceneNode& idolModel) : m_dict(idolModel.AddComponent<TransformDictionary>()) {
    m_dict->SetAllTransform(idolModel.GetTransform());
    m_boneRoot = Require(Type::Root);
    m_bonePelvis = Require(Type::Pelvis);
    m_dict->SetDefaultTransform(m_bonePelvis);
}

string_view IdolBone::GetName(Type type) {
    // clang-format off
    static const List<string_view> names{
        "BodyRoot", "BodyPelvis", "BodySpine1", "BodySpine2", "BodyWaist", "BodyHead",
        "HairRoot", "HairHead", "HairAttachRoot",
        "Face", "FaceEyeRootL", "FaceEyeL", "FaceEyeRootR", "FaceEyeR",
        "BodyBreastC", "BodyArmL", "BodyForearmL", "BodyHandL", "BodyArmR", "BodyForearmR", "BodyHandR",
        "SkirtRoot", "BodyFootL", "BodyFootR",
        "BodyIKElbowL", "BodyIKHandTargetL", "BodyIKHandWeightL",
        "BodyIKElbowR", "BodyIKHandTargetR", "BodyIKHandWeightR",
        "body_model", "EffectRoot", "PhysicsLocator", "FaceCollider"};
    // clang-format on
    return names[static_cast<size_t>(type)];
}

Ref<Transform> IdolBone::GetBone(Type type, bool includeInactive) const {
    return GetBone(GetName(type), includeInactive);
}

Ref<Transform> IdolBone::GetBone(string_view name, bool includeInactive) const {
    return m_dict->GetTransform(name, includeInactive);
}

Ref<Transform> IdolBone::Require(Type type) const {
    const Ref<Transform> bone = GetBone(type, true);
    if (!bone)
        Throw(ErrorKind::InvalidData, "the model of {} has no bone '{}'", m_dict->Name(), GetName(type));
    return bone;
}

void HandIK::SetupLeft(SceneNode& idolModel, const IdolBone& bones) {
    Setup(idolModel, bones, {IKHandWeightL, ArmL, ForearmL, HandL, IKElbowL, IKHandTargetL});
}

void HandIK::SetupRight(SceneNode& idolModel, const IdolBone& bones) {
    Setup(idolModel, bones, {IKHandWeightR, ArmR, ForearmR, HandR, IKElbowR, IKHandTargetR});
}

void HandIK::Setup(SceneNode& idolModel, const IdolBone& bones, const std::array<IdolBone::Type, 6>& arm) {
    const auto [weight, shoulder, forearm, hand, elbow, target] = arm;
    m_weight = bones.Require(weight);
    m_limbIK = idolModel.AddComponent<LimbIK>();
    m_limbIK->upper = bones.Require(shoulder);
    m_limbIK->lower = bones.Require(forearm);
    m_limbIK->end = bones.Require(hand);
    m_limbIK->bendGoal = bones.Require(elbow);
    m_limbIK->target = bones.Require(target);
}

void HandIK::Update() {
    if (m_limbIK && m_weight)
        m_limbIK->positionWeight = m_limbIK->rotationWeight = Locator::ValueOf(*m_weight);
}

} // namespace kelm
