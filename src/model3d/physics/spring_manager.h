#pragma once

#include "base/event.h"
#include "model3d/physics/spring_bone.h"

namespace kelm {

/// Steps one group of spring bones (hair, breast, skirt, an accessory) each frame, after animation.
class SpringManager : public Component {
public:
    /// Gives `root` a manager of all the unbranched chains below it. If a bone of a chain has no `child`,
    /// nothing is changed.
    static void AddComponentAutomatically(const Ref<SceneNode>& root);

    const List<Ref<SpringBone>>& GetSpringBones() const { return springBones; }
    /// Parents must come before their children.
    void SetSpringBones(List<Ref<SpringBone>> bones) { springBones = std::move(bones); }
    /// Replaces the colliders of every bone.
    void SetSpringCollider(const SpringColliders& colliders);

    void UpdateSprings(float deltaTime);
    void ResetPosture();
    void CalcBoneAxis();
    void SetScale(float scale);
    void SetEnableUnscaledDeltaTime(bool enable) { m_unscaledDeltaTime = enable; }

    /// The label and sort priority of the group's row in the profiler.
    const string& ProfileName() const { return m_name; }
    void SetName(string name) { m_name = std::move(name); }
    int ProfilePriority() const { return m_profilePriority; }
    void SetProfilePriority(int priority) { m_profilePriority = priority; }
    /// Asks for a row of the developer's profiler, which lies above this layer: a listener of `OnEntered`
    /// makes it, with the name, the priority, a cyan bar and black text, enters it and hands back, through
    /// `SetProfileData`, how to write it.
    void EnteryProfiler() { OnEntered(*this); }
    /// Writes the row with the share of a frame's time and the text.
    void SetProfileData(Action<float, const string&> row) { m_data = std::move(row); }
    bool HasProfileData() const { return static_cast<bool>(m_data); }
    /// Hands the row the share of a frame's time that `time` seconds take and "name 00.000ms". Nothing while
    /// no row is entered.
    void UpdateProfiler(float time);
    static inline Event<SpringManager&> OnEntered;

protected:
    void OnCreate() override { SetUpdateOrder(UpdateOrder::SPRINGS); }
    /// The group's row goes on the profiler there is when it begins.
    void OnBegin() override { EnteryProfiler(); }

private:
    void OnLateUpdate() override;

    string m_name;
    List<Ref<SpringBone>> springBones;
    int m_profilePriority = 0;
    Vec3 m_gizmoCubeScale{0.02f};
    bool m_unscaledDeltaTime = false;
    Color m_boneColor = Color::White();
    Action<float, const string&> m_data;

    KELM_FIELDS(m_name, springBones, m_profilePriority, m_gizmoCubeScale, m_unscaledDeltaTime, m_boneColor)
};

} // namespace kelm
