/*
 * Finds an idol's bones by type or name, and drives a hand's limb solver from an animated bone.
 * Every lookup by type becomes a name and goes through one `TransformDictionary`, filled when
 * `IdolBone` is constructed. `HandIK` takes its bones from there once, in setup, and afterwards
 * `Update` only carries the weight over to the solver.
 */
#include "model3d/idol/idol_bone.h"

#include "model3d/idol/idol_model.h"

namespace kelm {

using enum IdolBone::Type;

IdolBone::IdolBone(SceneNode& idolModel) : m_dict(idolModel.AddComponent<TransformDictionary>()) {
    // The dictionary has to be filled before the two lookups below. The pelvis can become its
    // default only once it has been found.
    m_dict->SetAllTransform(idolModel.GetTransform());
    m_boneRoot = GetBone(Type::Root, true);
    m_bonePelvis = GetBone(Type::Pelvis, true);
    m_dict->SetDefaultTransform(m_bonePelvis);
}

// clang-format off
const std::array<string_view, static_cast<size_t>(IdolBone::Type::SizeOf)> IdolBone::m_names{
    "BodyRoot", "BodyPelvis", "BodySpine1", "BodySpine2", "BodyWaist", "BodyHead",
    "HairRoot", "HairHead", "HairAttachRoot",
    "Face", "FaceEyeRootL", "FaceEyeL", "FaceEyeRootR", "FaceEyeR",
    "BodyBreastC", "BodyArmL", "BodyForearmL", "BodyHandL", "BodyArmR", "BodyForearmR", "BodyHandR",
    "SkirtRoot", "BodyFootL", "BodyFootR",
    "BodyIKElbowL", "BodyIKHandTargetL", "BodyIKHandWeightL",
    "BodyIKElbowR", "BodyIKHandTargetR", "BodyIKHandWeightR",
    "body_model", "EffectRoot", "PhysicsLocator", "FaceCollider"};
// clang-format on

string_view IdolBone::GetName(Type type) {
    // The type's value is the index, so the name table must keep the order of `Type`. `SizeOf` is
    // one past the end, and `at` throws for it.
    return m_names.at(static_cast<size_t>(type));
}

Ref<Transform> IdolBone::GetBone(Type type, bool includeInactive) const {
    return GetBone(GetName(type), includeInactive);
}

Ref<Transform> IdolBone::GetBone(string_view name, bool includeInactive) const {
    return m_dict->GetTransform(name, includeInactive);
}

Ref<Transform> IdolBone::Require(Type type) const {
    // Inactive bones count as present; only a bone that is not found at all throws.
    const Ref<Transform> bone = GetBone(type, true);
    if (!bone)
        Throw(ErrorKind::InvalidData, "the model of {} has no bone '{}'", m_dict->Name(), GetName(type));
    return bone;
}

void HandIK::SetupLeft(IdolModel& idolModel) {
    const IdolBone& bones = idolModel.Bones();
    // The left and right setups differ only in the bones and the goal they pass. A bone that is
    // not found is handed on unchecked.
    Setup(idolModel, bones.GetBone(IKHandWeightL), bones.GetBone(ArmL), bones.GetBone(ForearmL),
          bones.GetBone(HandL), bones.GetBone(IKElbowL), bones.GetBone(IKHandTargetL),
          AvatarIKGoal::LeftHand);
}

void HandIK::SetupRight(IdolModel& idolModel) {
    const IdolBone& bones = idolModel.Bones();
    Setup(idolModel, bones.GetBone(IKHandWeightR), bones.GetBone(ArmR), bones.GetBone(ForearmR),
          bones.GetBone(HandR), bones.GetBone(IKElbowR), bones.GetBone(IKHandTargetR),
          AvatarIKGoal::RightHand);
}

void HandIK::Setup(SceneNode& root, const Ref<Transform>& weight, const Ref<Transform>& shoulder,
                   const Ref<Transform>& forearm, const Ref<Transform>& hand, const Ref<Transform>& elbow,
                   const Ref<Transform>& target, AvatarIKGoal avatarIKGoal) {
    // Each call adds another solver and keeps hold of the newest only, so set up each `HandIK`
    // once.
    m_limbIK = root.AddComponent<LimbIK>();
    m_limbIK->upper = shoulder;
    m_limbIK->lower = forearm;
    m_limbIK->end = hand;
    m_limbIK->target = target;
    // Both weights start at 0, so the solver does not pull the hand until `Update` raises them.
    // Without a weight bone `Update` returns early and they stay at 0.
    m_limbIK->positionWeight = 0;
    m_limbIK->rotationWeight = 0;
    m_limbIK->bendGoal = elbow;
    m_limbIK->goal = avatarIKGoal;
    m_weight = weight;
}

void HandIK::Update() {
    if (!m_limbIK || !m_weight) return;
    // The bone's local x position serves as an animation channel for the weight, not as a place.
    // At 0 or below the solver is switched off; above that, the same value weighs position and
    // rotation, with no upper limit applied here.
    const float weight = m_weight->GetLocalPositionX() * m_mayaScale;
    m_limbIK->SetEnabled(weight > 0);
    m_limbIK->positionWeight = m_limbIK->rotationWeight = weight;
}

} // namespace kelm
