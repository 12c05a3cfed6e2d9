#include "model3d/physics/spring_bone.h"

#include "model3d/vector_math.h"
#include "platform/scene/rotation.h"

namespace kelm {

KELM_COMPONENT(SpringCollider)
KELM_COMPONENT(SpringBone)
KELM_COMPONENT(HairSpringBone)
KELM_COMPONENT(SkirtSpringBone)

SpringColliders SpringCollider::FindColliders(string_view tag, const Ref<SceneNode>& root) {
    SpringColliders colliders = root->GetComponentsInChildren<SpringCollider>(true);
    std::erase_if(colliders, [&](const auto& collider) { return collider->OwnObject().Tag() != tag; });
    return colliders;
}

void SpringBone::AddComponentsInChildrenAutomatically(const Ref<SceneNode>& root, float stiffness, float drag,
                                                      const Vec3& force) {
    const List<Ref<Transform>> chain = root->GetComponentsInChildren<Transform>();
    for (int i = 0; i + 1 < chain.Count(); ++i) {
        const Ref<SpringBone> bone = chain[i]->SafeGetComponent<SpringBone>();
        bone->child = chain[i + 1];
        bone->stiffnessForce = stiffness;
        bone->dragForce = drag;
        bone->springForce = force;
        bone->CalcBoneAxis();
    }
}

void SpringBone::OnCreate() {
    m_localRotation = LocalRotation();
    m_scalingRadius = radius;
    StopTip();
}

void SpringBone::StopTip() {
    if (child) m_currTipPos = m_prevTipPos = child->Position();
}

void SpringBone::Setup() {
    ApplyRadius();
    if (child) m_springLength = glm::distance(Position(), child->Position());
    StopTip();
}

void SpringBone::SetScale(float scale) {
    m_scale = scale;
    Setup();
}

void SpringBone::ResetPosture() {
    if (m_localRotation) SetLocalRotation(*m_localRotation);
    StopTip();
}

void SpringBone::CalcBoneAxis() {
    boneAxis = NormalizedOrZero(Vec3(WorldToLocal() * Vec4(child->Position() - Position(), 0)));
}

void SpringBone::UpdateSpring(float deltaTime) {
    if (deltaTime == 0 || !m_localRotation) return;
    SceneObject& bone = OwnObject();
    const SceneObject* parent = bone.ParentObject();
    const Quat parentRotation = parent ? parent->WorldRotation() : Rotations::IDENTITY;
    const Vec3 position = bone.LocalPose().position;
    const Vec3 origin = parent ? Vec3(parent->WorldMatrix() * Vec4(position, 1)) : position;
    const Quat rest = parentRotation * *m_localRotation;
    const Vec3 restAxis = rest * boneAxis;
    const auto keepLength = [&](const Vec3& tip) {
        return origin + NormalizedOrZero(tip - origin) * m_springLength;
    };

    const Vec3 momentum = (m_currTipPos - m_prevTipPos) * (1 - dragForce);
    Vec3 tip = keepLength(m_currTipPos + momentum + restAxis * stiffnessForce + springForce);
    for (const Ref<SpringCollider>& entry : colliders) {
        const SpringCollider* collider = entry.Get();
        if (!collider) continue;
        const Vec3 centre = collider->OwnObject().WorldMatrix()[3];
        const Vec3 away = tip - centre;
        const float reach = m_scalingRadius + collider->GetRadius();
        if (glm::dot(away, away) <= reach * reach) tip = keepLength(centre + NormalizedOrZero(away) * reach);
    }
    m_prevTipPos = std::exchange(m_currTipPos, tip);
    bone.EditLocalPose().rotation =
        glm::conjugate(parentRotation) * Rotations::FromTo(restAxis, tip - origin) * rest;
}

void HairSpringBone::SetColliders(const SpringColliders& face, const SpringColliders& front,
                                  const SpringColliders& back) {
    const auto append = [this](bool enabled, const SpringColliders& more) {
        if (enabled) colliders.insert(colliders.end(), more.begin(), more.end());
    };
    append(m_faceCollisionEnabled, face);
    append(m_frontBodyCollisionEnabled, front);
    append(m_backBodyCollisionEnabled, back);
}

} // namespace kelm
