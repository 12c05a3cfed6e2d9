#pragma once

#include "platform/scene/component.h"

namespace kelm {

/// A sphere round its object that the tips of spring bones stay out of.
class SpringCollider : public Component {
public:
    /// The colliders on and below `root` whose object has this tag, inactive ones included.
    static List<Ref<SpringCollider>> FindColliders(string_view tag, const Ref<SceneNode>& root);

    /// In world units.
    float GetRadius() const { return m_scalingRadius; }
    float GetNonScalingRadius() const { return m_radius; }
    void SetRadius(float radius) {
        m_radius = radius;
        ApplyRadius();
    }
    void SetScale(float scale) {
        m_scale = scale;
        ApplyRadius();
    }
    void ApplyRadius() { m_scalingRadius = m_radius * m_scale; }

protected:
    void OnCreate() override { ApplyRadius(); }

private:
    float m_radius = 0.07f;
    float m_scalingRadius = 0.05f; ///< Scaled, and what the springs test against; set at creation.
    float m_scale = 1;
    Color m_gizmoColor = Color::White();

    KELM_FIELDS(m_radius, m_scale, m_gizmoColor)
};

using SpringColliders = List<Ref<SpringCollider>>;

/// Turns its bone towards a tip that is simulated as a point mass. A `SpringManager` steps it.
/// The forces are offsets of the tip per step, in world units, whatever the step's length.
class SpringBone : public Component {
public:
    /// Makes one chain of everything on and below `root`, each object pointing at the next in tree order.
    static void AddComponentsInChildrenAutomatically(const Ref<SceneNode>& root, float stiffness, float drag,
                                                     const Vec3& force = {0, -0.0001f, 0});

    /// Measures the bone's length in the present pose and stops the tip.
    void Setup();
    void SetRadius(float value) {
        radius = value;
        ApplyRadius();
    }
    /// Scales the radius that collisions use: after a change of `radius` or of the scale.
    void ApplyRadius() { m_scalingRadius = radius * m_scale; }
    /// The model's scale, which the radius follows. Runs `Setup`.
    void SetScale(float scale);
    /// Back to the rest pose, with no swing left.
    void ResetPosture();
    /// Does nothing for a step of no time. Otherwise it overrides any animation of this bone.
    void UpdateSpring(float deltaTime);
    /// A step of the game-time frame.
    void UpdateSpring();
    /// Sets `boneAxis` from where the child is now.
    void CalcBoneAxis();

    OptionalRef<Transform> child; ///< Its position is the tip at rest.
    Vec3 boneAxis{0, 1, 0};       ///< Towards the child, in the bone's space.
    float radius = 0.03f;         ///< Of the tip.
    float stiffnessForce = 0.05f;
    float dragForce = 0.2f; ///< The share of its speed that the tip loses per step.
    Vec3 springForce{0, 0.0001f, 0};
    SpringColliders colliders;

    KELM_FIELDS(child, boneAxis, radius, stiffnessForce, dragForce, springForce, colliders)

protected:
    void OnCreate() override;
    void OnBegin() override { Setup(); }

private:
    void StopTip();

    float m_springLength = 0;
    optional<Quat> m_localRotation; ///< The rest pose, once created.
    Ref<Transform> m_transform;
    Vec3 m_currTipPos;
    Vec3 m_prevTipPos;
    float m_scale = 1;
    float m_scalingRadius = radius; ///< What collisions use.
    Color m_gizmoColor = Color::White();
};

/// Hair comes apart from the body, so it names the kinds of the body's colliders that it wants.
class HairSpringBone : public SpringBone {
public:
    /// Appends those of the three sets that this bone has switched on.
    void SetColliders(const SpringColliders& face, const SpringColliders& front, const SpringColliders& back);

private:
    bool m_faceCollisionEnabled = false;
    bool m_frontBodyCollisionEnabled = false;
    bool m_backBodyCollisionEnabled = false;

    KELM_MORE_FIELDS(SpringBone, m_faceCollisionEnabled, m_frontBodyCollisionEnabled,
                     m_backBodyCollisionEnabled)
};

class SkirtSpringBone : public SpringBone {};

} // namespace kelm
