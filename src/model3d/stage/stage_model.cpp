/*
 * Readies a stage's node tree: indexes the nodes by name, fits billboards, switches the materials'
 * added lighting and sets up the lights. Creation fills the name index that `GetTransform` reads;
 * the start finds the material animator, and lighting switches before that do nothing. The
 * template set-up is a separate path that searches the tree itself instead of the index. Two small
 * components beside it keep a mesh and turn an object.
 */
#include "model3d/stage/stage_model.h"

#include "content/graphics/shader_property.h"
#include "model3d/graphics/material_animator.h"
#include "model3d/stage/axis_billboard.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace kelm {

KELM_COMPONENT(StageModel)
KELM_COMPONENT(Rotator)
KELM_COMPONENT(CyalumeMesh)

void StageModel::OnCreate() {
    m_transformDictionary = AddComponent<TransformDictionary>();
    m_transformDictionary->SetDefaultTransform(GetTransform());
    m_transformDictionary->SetAllTransform(GetTransform());
}

void StageModel::OnBegin() {
    m_materialAnimator = GetComponentInChildren<FbxMaterialAnimator>();
    SetEnableAddMaterialLighting(false);
}

void StageModel::Setup(const Ref<Camera>& camera) {
    AddAxisBillboard();
    SetAxisBillboardCamera(camera);
}

void StageModel::AddAxisBillboard() {
    m_axisBillboardList.clear();
    for (const Ref<Transform>& node : GetComponentsInChildren<Transform>())
        if (node->Name().starts_with(m_axisBillboardName))
            m_axisBillboardList.push_back(node->AddComponent<AxisBillboard>());
}

void StageModel::SetAxisBillboardCamera(const Ref<Camera>& camera) {
    for (const Ref<AxisBillboard>& billboard : m_axisBillboardList) billboard->SetCamera(camera);
}

void StageModel::SetAxisBillboardCameraList(const List<Ref<Camera>>& cameraList,
                                            const Ref<Transform>& cameraCenter) {
    for (const Ref<AxisBillboard>& billboard : m_axisBillboardList)
        billboard->SetCamera(cameraList, cameraCenter);
}

Ref<Transform> StageModel::GetTransform(string_view name, bool includeInactive) const {
    return m_transformDictionary->GetTransform(name, includeInactive);
}

void StageModel::SetEnableAddMaterialLighting(bool enable) {
    if (!m_materialAnimator) return;
    // The keyword that goes on is switched on all materials before the other goes off.
    const string_view on = enable ? ShaderProperty::m_stageLightingOn : ShaderProperty::m_stageLightingOff;
    const string_view off = enable ? ShaderProperty::m_stageLightingOff : ShaderProperty::m_stageLightingOn;
    const List<Ptr<Material>> materials = m_materialAnimator->GetMaterials();
    for (const Ptr<Material>& material : materials) material->SetKeyword(on, true);
    for (const Ptr<Material>& material : materials) material->SetKeyword(off, false);
}

Ref<SceneObject> StageModel::FindOrCreateChild(const string& name) {
    const Ref<SceneObject> found = FindDeep(name);
    // A new node is not attached here: the caller must put it under the stage, or the next search
    // would miss it and make another.
    return found ? found : SceneObject::Create(name);
}

void StageModel::PrepareStageTemplate() {
    AddCharacterLight();
    AddStageLight();
    StaticizationObjects();
}

void StageModel::StaticizationObjects() {
    // Takes the exact name, or the marker anywhere in a name, case-sensitive: with the default
    // names "floor_static_01" is marked and "Floor_Static" is not.
    for (const Ref<Transform>& node : GetComponentsInChildren<Transform>())
        if (node->Name() == m_cyalumeMeshObjName || node->Name().find(m_staticObjName) != string::npos)
            node->SetStatic(true);
}

void StageModel::AddCharacterLight() {
    const Ref<SceneObject> node = FindOrCreateChild(m_charaLightObjName);
    m_charaLight = node->GetComponent<Light>();
    // A light already on the node keeps its colour, intensity and angle; the values below go only
    // to one made here.
    if (!m_charaLight) {
        m_charaLight = node->AddComponent<Light>();
        m_charaLight->SetColor(Color::White());
        m_charaLight->SetIntensity(1.0588236f);
        // Set before the node goes under the stage, so a new node's angles hold in the world and
        // the stage's own rotation does not turn them.
        node->SetLocalEulerAngles(80, -120, 0);
    }
    // The platform's lights are all directional. The node goes under the stage, where it is in the world.
    node->SetParent(this, true);
}

void StageModel::AddStageLight() {
    const Ref<SceneObject> node = FindOrCreateChild(m_stageLightObjName);
    m_stageLight = node->SafeGetComponent<StageLight>();
    node->SetParent(this, true);
}

void StageModel::AddCyalumeMesh() {
    if (const Ref<SceneObject> node = FindDeep(m_cyalumeMeshObjName);
        node && !node->HasComponent<CyalumeMesh>())
        node->AddComponent<CyalumeMesh>();
}

void CyalumeMesh::OnCreate() {
    // Read once: without a renderer the mesh stays null, and a mesh given to the renderer later is
    // not picked up.
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) m_mesh = renderer->SharedMesh();
}

void Rotator::OnUpdate() {
    // Scaled by the frame's time, so the turn does not depend on the frame rate: 90 degrees per
    // second over 0.02 s gives 1.8 degrees.
    Rotate(m_speed * Time::DeltaTime());
}

} // namespace kelm
