/*
 * Simulates the free end of a bone as a point with momentum and turns the bone to follow it. The
 * present and previous tip positions stand for its velocity; a step carries the tip on, adds the
 * forces, holds it at the bone's length and pushes it out of the colliders. `Setup` must measure
 * that length before the first step, and a parent must be stepped before its child, whose position
 * depends on the parent's rotation.
 */
#include "model3d/physics/spring_bone.h"

#include "model3d/vector_math.h"
#include "platform/scene/rotation.h"
#include "platform/scene/time.h"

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
    // The last object has nothing to point at and gets no bone. Siblings are linked too: a root A
    // with leaves B and C gives A to B and B to C.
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
    m_transform = GetTransform();
    m_localRotation = LocalRotation();
    m_scalingRadius = radius;
    m_currTipPos = child ? child->Position() : Vec3(0);
}

void SpringBone::StopTip() {
    // Equal present and previous positions mean no velocity in the next step.
    if (child) m_currTipPos = m_prevTipPos = child->Position();
}

void SpringBone::Setup() {
    ApplyRadius();
    if (!child) return;
    m_springLength = glm::distance(Position(), child->Position());
    StopTip();
}

void SpringBone::SetScale(float scale) {
    m_scale = scale;
    Setup();
}

void SpringBone::ResetPosture() {
    // The rotation goes first, because it moves the child from which the tip is read.
    if (m_localRotation) SetLocalRotation(*m_localRotation);
    StopTip();
}

void SpringBone::CalcBoneAxis() {
    const Vec3 direction = NormalizedOrZero(child->Position() - Position());
    boneAxis = Vec3(NormalizedOrZero(WorldToLocal() * Vec4(direction, 0)));
}

void SpringBone::UpdateSpring() {
    UpdateSpring(Time::DeltaTime());
}

void SpringBone::UpdateSpring(float deltaTime) {
    if (deltaTime == 0 || !m_localRotation) return;
    SetLocalRotation(*m_localRotation);
    const Vec3 position = Position();
    const auto keepLength = [&](const Vec3& tip) {
        return NormalizedOrZero(tip - position) * m_springLength + position;
    };

    const float s = deltaTime * deltaTime;
    // The division by `s` cancels out when the force is applied: a stiffness of 0.05 moves the tip
    // 0.05 units whatever the step, and a tip that last moved 0.1 carries on by 0.08 with a drag
    // of 0.2.
    Vec3 force = Rotation() * boneAxis * stiffnessForce / s;
    force += (m_prevTipPos - m_currTipPos) * dragForce / s;
    force += springForce / s;
    const Vec3 previous = m_currTipPos;
    m_currTipPos = m_currTipPos - m_prevTipPos + m_currTipPos + force * s;
    m_currTipPos = keepLength(m_currTipPos);
    for (const Ref<SpringCollider>& entry : colliders) {
        const SpringCollider* collider = entry.Get();
        if (!collider) continue;
        const Vec3 centre = collider->Position();
        const Vec3 away = m_currTipPos - centre;
        const float reach = m_scalingRadius + collider->GetRadius();
        // Restoring the length after the push moves the tip again, so the length wins over exact
        // contact. A later collider tests the tip as the earlier ones left it.
        if (glm::length(away) <= reach) m_currTipPos = keepLength(centre + NormalizedOrZero(away) * reach);
    }
    m_prevTipPos = previous;

    const Vec3 axis = Rotation() * boneAxis;
    SetRotation(Rotations::FromTo(axis, m_currTipPos - position) * Rotation());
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
