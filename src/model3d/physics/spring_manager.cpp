/*
 * Steps a list of spring bones in each late update and reports how long that took. The order of
 * the list matters: a bone's position follows its parent's rotation, so stepping or resetting a
 * child first would use a stale place.
 */
#include "model3d/physics/spring_manager.h"

#include "core/kelm_utils.h"
#include "platform/scene/time.h"

namespace kelm {

KELM_COMPONENT(SpringManager)

void SpringManager::AddComponentAutomatically(const Ref<SceneNode>& root) {
    List<Ref<SpringBone>> bones;
    for (Ref<SpringBone> bone : root->GetComponentsInChildren<SpringBone>()) {
        if (!bone->HasParent() || bone->GetParent()->HasComponent<SpringBone>()) continue;
        // The walk goes parent first along `child` and stops before a leaf or a branching bone,
        // neither of which is listed. A bone directly below another spring bone starts no walk of
        // its own.
        for (; bone && bone->ChildCount() == 1; bone = bone->child->GetComponent<SpringBone>()) {
            if (!bone->child) return;
            bones.push_back(bone);
        }
    }
    const Ref<SpringManager> manager = root->SafeGetComponent<SpringManager>();
    manager->SetSpringBones(std::move(bones));
    manager->SetProfilePriority(40);
}

void SpringManager::SetSpringCollider(const SpringColliders& colliders) {
    for (const Ref<SpringBone>& bone : springBones) bone->colliders = colliders;
}

void SpringManager::UpdateSprings(float deltaTime) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    for (const Ref<SpringBone>& bone : springBones) bone->UpdateSpring(deltaTime);
    UpdateProfiler(std::chrono::duration<float>(Clock::now() - start).count());
}

void SpringManager::UpdateProfiler(float time) {
    if (!m_data) return;
    // At a target of 60 frames a second, 0.004 seconds give a share of 0.24 and the text
    // "04.000ms" after the name.
    const float rate = time / (1.f / static_cast<float>(KelmUtils::TargetFrameRate()));
    m_data(rate, fmt::format("{} {:06.3f}ms", m_name, time * 1000));
}

void SpringManager::ResetPosture() {
    for (const Ref<SpringBone>& bone : springBones) bone->ResetPosture();
}

void SpringManager::CalcBoneAxis() {
    for (const Ref<SpringBone>& bone : springBones) bone->CalcBoneAxis();
}

void SpringManager::SetScale(float scale) {
    for (const Ref<SpringBone>& bone : springBones) bone->SetScale(scale);
}

void SpringManager::OnLateUpdate() {
    // A step of 0, as when game time stands still, leaves the bones as they are.
    UpdateSprings(m_unscaledDeltaTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

} // namespace kelm
