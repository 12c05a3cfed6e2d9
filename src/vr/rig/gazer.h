#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace kelm {
class BoxCollider;
class Renderer;
class Rigidbody;
} // namespace kelm

namespace kelm::vr {

class VrCameraManager;

/// A standing point of a VR scene. Gazed at for two seconds, it takes the viewer there; its marker grows
/// while gazed at, and a picture on it slides to show how far the gaze has come.
class Teleporter : public Component {
public:
    static constexpr float m_gazeTime = 2;

    void OnHitEnter() { ResetStayedTime(); }
    void OnHitExit() { ResetStayedTime(); }
    void ResetStayedTime();
    /// Another frame of gaze; true once the two seconds are full, which starts the count again.
    bool OnHitStay();
    void SetUvX(float time);
    void RotateTo(const Vec3& position);
    void RotateToCenter() { RotateTo({0, 0, 0}); }
    const Ref<SceneNode>& GetTeleportNode() const { return m_teleportNode; }
    float StayedTime() const { return m_stayedTime; }
    float MeshScale() const { return m_meshScale; }

protected:
    void OnCreate() override;
    void OnDestroy() override { m_material.Reset(); }

private:
    void OnUpdate() override;

    Ref<SceneNode> m_teleportNode, m_meshNode;
    float m_meshScaleMin = 0.4f, m_meshScaleMax = 1;
    KELM_FIELDS(m_teleportNode, m_meshNode, m_meshScaleMin, m_meshScaleMax)
    float m_stayedTime = 0;
    float m_meshScale = 0;
    Ref<Renderer> m_renderer;
    Ptr<Material> m_material;
};

/// The viewer's gaze, on the head: finds the marker looked at, and teleports the camera root to it.
class Gazer : public Component {
public:
    void SetCameraRoot(const Ref<SceneNode>& root) { m_cameraRoot = root; }
    void SetOnTeleported(Action<const Ref<Teleporter>&> onTeleported) {
        m_onTeleported = std::move(onTeleported);
    }
    const Ref<Teleporter>& CurrentTeleporter() const { return m_currentTeleporter; }
    const Ref<Teleporter>& GazingTeleporter() const { return m_gazingTeleporter; }

    /// Stands the viewer on `teleporter`: the marker left shows again, this one hides.
    virtual void SetTeleporter(const Ref<Teleporter>& teleporter);

protected:
    void OnCreate() override { SetUpdateOrder(UpdateOrder::GAZE); }

private:
    void OnLateUpdate() override;
    /// The marker that the gaze falls on, if nothing is in the way and the head is in no blocker.
    Ref<Teleporter> FindCandidate() const;

    Ref<SceneNode> m_cameraRoot;
    u32 m_collisionLayer = 0;
    float m_sphereRadius = 0.01f;
    float m_gazeDistance = 20;
    KELM_FIELDS(m_cameraRoot, m_collisionLayer, m_sphereRadius, m_gazeDistance)
    Ref<Teleporter> m_gazingTeleporter, m_currentTeleporter;
    Action<const Ref<Teleporter>&> m_onTeleported;
};

/// Lays out the markers of a song: a layout whose children are the standing points; "pos00" is where the
/// viewer starts.
class TeleporterManager : public Component {
public:
    static constexpr string_view PATH_FORMAT = "VR/Teleporter/{}.xml";

    void LoadAndCreate(u32 id, Action<> onCompleted);
    /// Calls back also when there is no layout; not once the manager is gone.
    void Load(const string& path, Action<> onCompleted);
    void Create(const Ptr<SceneObject>& fbx);

protected:
    void OnDestroy() override;

private:
    Ref<Teleporter> m_teleporter;
    Ref<VrCameraManager> m_cameraMngr;
    string m_firstTeleporterName = "pos00";
    KELM_FIELDS(m_teleporter, m_cameraMngr, m_firstTeleporterName)
};

/// An invisible box round an idol that stops the gaze. It stands upright on the ground below its parent and
/// keeps only the yaw of its own forward direction.
class GazerBlocker : public Component {
public:
    void SetSize(const Vec3& size);

protected:
    void OnCreate() override;

private:
    void OnLateUpdate() override;

    Ref<Rigidbody> m_rb;
    Ref<BoxCollider> m_box;
};

} // namespace kelm::vr
