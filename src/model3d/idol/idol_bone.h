#pragma once

#include "base/enum.h"
#include "core/enums/costume_type.h"
#include "model3d/physics/limb_ik.h"
#include "model3d/stage/transform_dictionary.h"

namespace kelm {

class IdolModel;

/// Finds the bones of one idol. Every rig gives them the same names; see docs/models.md.
class IdolBone {
public:
    /// `SizeOf` follows the bones: the count of them, and no bone.
    KELM_NESTED_ENUM(Type, Root, Pelvis, Spine1, Spine2, Waist, Head, HairRoot, HairHead, HairAttachRoot,
                     Face, EyeRootL, EyeL, EyeRootR, EyeR, BreastC, ArmL, ForearmL, HandL, ArmR, ForearmR,
                     HandR, SkirtRoot, FootL, FootR, IKElbowL, IKHandTargetL, IKHandWeightL, IKElbowR,
                     IKHandTargetR, IKHandWeightR, MeshBone, EffectRoot, PhysicsLocator, FaceCollider,
                     SizeOf);

    IdolBone() = default;
    /// Indexes everything below the model; the pelvis answers for a name that is not there.
    explicit IdolBone(SceneNode& idolModel);

    static string_view GetName(Type type);

    /// Empty when the rig has no such bone. What was attached later is found too.
    Ref<Transform> GetBone(Type type, bool includeInactive = false) const;
    Ref<Transform> GetBone(string_view name, bool includeInactive = false) const;
    /// Throws, naming the idol and the bone, when it is missing.
    Ref<Transform> Require(Type type) const;

    const Ref<TransformDictionary>& Dict() const { return m_dict; }
    const Ref<Transform>& Root() const { return m_boneRoot; }
    const Ref<Transform>& Pelvis() const { return m_bonePelvis; }

private:
    static const std::array<string_view, static_cast<size_t>(Type::SizeOf)> m_names;

    Ref<TransformDictionary> m_dict;
    Ref<Transform> m_boneRoot;
    Ref<Transform> m_bonePelvis;
};

namespace CostumeTypeExt {
/// The bone that a costume part of the kind hangs on; the root for a kind that is no part.
constexpr IdolBone::Type ToIdolBoneType(COSTUME_TYPE type) {
    switch (type) {
    case COSTUME_TYPE::BODY: return IdolBone::Type::BreastC;
    case COSTUME_TYPE::HEAD: return IdolBone::Type::Head;
    case COSTUME_TYPE::FACE: return IdolBone::Type::Face;
    case COSTUME_TYPE::BACK: return IdolBone::Type::Spine1;
    default: return IdolBone::Type::Root;
    }
}
} // namespace CostumeTypeExt

/// Pulls one hand to its target bone, as strongly as the arm's weight marker says.
class HandIK {
public:
    HandIK() : m_mayaScale(-100) {}
    void SetupLeft(IdolModel& idolModel);
    void SetupRight(IdolModel& idolModel);
    /// Adds the solver of the arm `shoulder`, `forearm`, `hand` to `root`, at weight 0, its elbow bent
    /// towards `elbow`, moving the hand `avatarIKGoal`; `weight` is the marker that the motions move.
    void Setup(SceneNode& root, const Ref<Transform>& weight, const Ref<Transform>& shoulder,
               const Ref<Transform>& forearm, const Ref<Transform>& hand, const Ref<Transform>& elbow,
               const Ref<Transform>& target, AvatarIKGoal avatarIKGoal);
    /// The marker's local x times `m_mayaScale` is the weight of both position and rotation; the solver
    /// runs only while that is above 0.
    void Update();

private:
    float m_mayaScale; ///< From the marker's local x, in metres, to the weight.
    Ref<LimbIK> m_limbIK;
    Ref<Transform> m_weight;
};

} // namespace kelm
