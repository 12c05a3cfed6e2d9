/*
 * Turns a steady look into a teleport. `TeleporterManager` builds the markers from a layout and
 * stands the viewer on the first one. In its late update `Gazer` casts a thin sphere along its
 * forward axis, tells markers when the gaze comes, stays or goes, and moves the camera root once a
 * marker's count is full. That count, `m_stayedTime`, also drives the marker's size and picture.
 * `GazerBlocker` keeps a box upright at its parent, to stand in the way of the cast.
 */
#include "vr/rig/gazer.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/loader.h"
#include "model3d/physics/box_collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/layout.h"
#include "platform/scene/rotation.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "vr/rig/vr_camera_manager.h"

namespace kelm::vr {

KELM_COMPONENT(Teleporter)
KELM_COMPONENT(Gazer)
KELM_COMPONENT(TeleporterManager)
KELM_COMPONENT(GazerBlocker)

// Teleporter

void Teleporter::OnCreate() {
    m_meshScale = m_meshScaleMin;
    m_renderer = GetComponentInChildren<Renderer>();
    if (m_renderer && m_renderer->GetMaterial()) {
        m_material = m_renderer->GetMaterial(); // the renderer's own copy
    }
}

void Teleporter::ResetStayedTime() {
    m_stayedTime = 0;
    SetUvX(0);
}

// Adds up frame time rather than frames, so the wait does not depend on the frame rate: with
// frames of 0.5 s the fourth call in a row returns true.
bool Teleporter::OnHitStay() {
    m_stayedTime += Time::DeltaTime();
    SetUvX(m_stayedTime);
    if (m_stayedTime < m_gazeTime) return false;
    ResetStayedTime();
    return true;
}

void Teleporter::SetUvX(float time) {
    if (!m_material) return;
    Vec4 st = m_material->GetVector("_MainTex_ST");
    // The z of `_MainTex_ST` is the horizontal offset. Gaze times from 0 to 2 s become offsets
    // from 0 to 0.5: 1 s gives 1 * 0.5 * 0.5 = 0.25. The first factor fits a `m_gazeTime` of 2,
    // and the clamp holds the end position.
    st.z = glm::clamp(time * 0.5f, 0.f, 1.f) * 0.5f;
    m_material->SetVector("_MainTex_ST", st);
}

void Teleporter::RotateTo(const Vec3& position) {
    SetRotation(Rotations::Look(position - Position()));
}

void Teleporter::OnUpdate() {
    const bool isGazed = m_stayedTime > 0;
    const float target = isGazed ? m_meshScaleMax : m_meshScaleMin, rate = isGazed ? 4.f : 6.f;
    // Covers a share of the remaining way each frame, faster when shrinking than when growing.
    // From 0.4 towards 1, a frame of 0.05 s gives 0.4 + 0.6 * 0.05 * 4 = 0.52.
    m_meshScale += (target - m_meshScale) * Time::DeltaTime() * rate;
    if (m_meshNode) m_meshNode->SetLocalScale(Vec3(m_meshScale));
}

// Gazer

void Gazer::SetTeleporter(const Ref<Teleporter>& teleporter) {
    // Shown before the new one is hidden, so that a marker set twice in a row still ends up
    // hidden.
    if (m_currentTeleporter) m_currentTeleporter->GetSceneObject()->SetActive(true);
    m_currentTeleporter = teleporter;
    teleporter->GetSceneObject()->SetActive(false);
    // Without a camera root or a teleport node only the move is skipped; the marker still becomes
    // the current one and is reported.
    if (m_cameraRoot && teleporter->GetTeleportNode())
        m_cameraRoot->SetPosition(teleporter->GetTeleportNode()->Position());
    m_onTeleported(teleporter);
}

Ref<Teleporter> Gazer::FindCandidate() const {
    const optional<RaycastHit> hit =
        Physics::SphereCast(Position(), m_sphereRadius, ForwardAxis(), m_gazeDistance, m_collisionLayer);
    if (!hit) return {};
    const Ref<Rigidbody> body = hit->collider->AttachedRigidbody();
    if (!body) return {};
    // A head that is already inside a collider of this layer gazes at nothing, even if the cast
    // has found a marker.
    if (Physics::CheckSphere(Position(), m_sphereRadius, m_collisionLayer)) return {};
    // Empty when the body hit first is no marker, which is how a `GazerBlocker` stops the gaze.
    return body->GetComponent<Teleporter>();
}

void Gazer::OnLateUpdate() {
    const Ref<Teleporter> previous = m_gazingTeleporter, candidate = FindCandidate();
    // Moving straight from one marker to another enters the new one and exits the old one in the
    // same frame. The count starts a frame after the entry, as staying needs the same candidate
    // twice.
    if (candidate && candidate != previous) candidate->OnHitEnter();
    if (candidate && candidate == previous && candidate->OnHitStay()) SetTeleporter(candidate);
    if (previous && previous != candidate) previous->OnHitExit();
    m_gazingTeleporter = candidate;
}

// TeleporterManager

void TeleporterManager::LoadAndCreate(u32 id, Action<> onCompleted) {
    Load(fmt::format(PATH_FORMAT, id), std::move(onCompleted));
}

void TeleporterManager::Load(const string& path, Action<> onCompleted) {
    Loader::Load<Layout>(this, path, Weak(this, [this, onCompleted](const Ptr<Layout>& layout) {
                             if (layout) {
                                 const List<Ptr<SceneObject>> built = layout->BuildDetached();
                                 // Only the first object built from the layout is used; its
                                 // children are the standing points.
                                 if (!built.empty()) Create(built.front());
                             }
                             onCompleted();
                         }));
}

void TeleporterManager::Create(const Ptr<SceneObject>& fbx) {
    if (!fbx) return;
    const Ref<SceneObject> instance = SceneObject::Attach(fbx);
    instance->SetRotation(Rotations::FromEuler({0, 180, 0}));
    instance->SetParent(this, true);
    for (const Ref<SceneObject>& point : instance->GetChildren(true)) {
        const Ref<Teleporter> marker = Instantiate(m_teleporter, point);
        // Placed on its point first, because turning to the centre starts from the marker's own
        // position.
        marker->SetLocalPosition(Vec3(0));
        marker->GetSceneObject()->SetActive(true);
        marker->RotateToCenter();
        // If no point has this name, the viewer stays where the camera root already is.
        if (point->Name() == m_firstTeleporterName) m_cameraMngr->Gazer()->SetTeleporter(marker);
    }
}

void TeleporterManager::OnDestroy() {
    AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::VR_TELEPORTER);
}

// GazerBlocker

void GazerBlocker::OnCreate() {
    m_rb = GetComponent<Rigidbody>();
    if (!m_rb) m_rb = AddComponent<Rigidbody>();
    m_box = GetComponent<BoxCollider>();
    if (!m_box) m_box = AddComponent<BoxCollider>();
    // Kinematic, because `OnLateUpdate` places the box itself and the physics must not move it.
    m_rb->SetIsKinematic(true);
}

void GazerBlocker::SetSize(const Vec3& size) {
    m_box->SetSize(size);
}

void GazerBlocker::OnLateUpdate() {
    Vec3 facing = ForwardAxis();
    facing.y = 0;
    SetRotation(Rotations::Look(facing));
    // Back onto the parent first, so that x and z are the parent's; the height is then half the
    // box's, which puts its bottom at 0. A box 1.6 high is centred at 0.8.
    SetLocalPosition(Vec3(0));
    const Vec3 position = Position();
    SetPosition({position.x, m_box->Size().y * 0.5f, position.z});
}

} // namespace kelm::vr
