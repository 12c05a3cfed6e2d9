#pragma once

#include "model3d/graphics/lights.h"
#include "model3d/graphics/post_effect_settings.h"
#include "model3d/stage/transform_dictionary.h"
#include "platform/render/light.h"

namespace kelm {

class AxisBillboard;
class Camera;
class FbxMaterialAnimator;
class Mesh;

/// The root of a stage: finds its nodes by name, turns its billboards and holds its lights.
class StageModel : public Component {
public:
    /// Makes every node named "AxisBillboard..." face this camera.
    void Setup(const Ref<Camera>& camera);
    /// A new list, with a billboard added to each active node named "AxisBillboard...": a second call adds
    /// another to each.
    void AddAxisBillboard();
    void SetAxisBillboardCamera(const Ref<Camera>& camera);
    /// For a stereo view: both eyes see the billboards face the centre between them.
    void SetAxisBillboardCameraList(const List<Ref<Camera>>& cameraList, const Ref<Transform>& cameraCenter);

    const Ref<TransformDictionary>& GetTransformDictionary() const { return m_transformDictionary; }
    using Component::GetTransform;
    /// "default" is the stage's root. Empty when no node has the name.
    Ref<Transform> GetTransform(string_view name, bool includeInactive = false) const;

    Ref<Light> GetCharacterLight() const { return m_charaLight; }
    Ref<StageLight> GetStageLight() const { return m_stageLight; }
    const DofController& GetDofController() const { return m_dofController; }

    void SetVisible(bool visible) { SetActive(visible); }
    /// Brightens the materials of the stage's material animator, if it has one. Off at the start.
    void SetEnableAddMaterialLighting(bool enable);

    /// Takes the lights on the nodes "CharacterLight" and "StageLight", making whatever is missing, and marks
    /// the still nodes static: the set-up of a stage's template, before its layout is written.
    void PrepareStageTemplate();
    void AddCharacterLight();
    void AddStageLight();
    /// Marks static every active node named "CyalumeMesh" or with "static" in its name.
    void StaticizationObjects();
    /// Marks the node "CyalumeMesh", if the stage has one, as the glow sticks' mesh.
    void AddCyalumeMesh();

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    Ref<SceneObject> FindOrCreateChild(const string& name);

    OptionalRef<Light> m_charaLight;
    OptionalRef<StageLight> m_stageLight;
    DofController m_dofController;
    Ref<TransformDictionary> m_transformDictionary;
    List<Ref<AxisBillboard>> m_axisBillboardList;
    Ref<FbxMaterialAnimator> m_materialAnimator;
    string m_axisBillboardName = "AxisBillboard"; ///< Prefix of the nodes that face the camera.
    string m_cyalumeMeshObjName = "CyalumeMesh";
    string m_staticObjName = "static"; ///< Part of the name of a node that never moves.
    string m_charaLightObjName = "CharacterLight";
    string m_stageLightObjName = "StageLight";

    KELM_FIELDS(m_charaLight, m_stageLight, m_dofController, m_axisBillboardName, m_cyalumeMeshObjName,
                m_staticObjName, m_charaLightObjName, m_stageLightObjName)
};

/// The mesh of a stage that the audience's glow sticks are drawn on, taken from its renderer when created.
/// The colour marks it in a developer's view.
class CyalumeMesh : public Component {
public:
    const Ptr<Mesh>& GetMesh() const { return m_mesh; }
    const Color& GetColor() const { return m_color; }

protected:
    void OnCreate() override;

private:
    Color m_color{1, 1, 0};
    Ptr<Mesh> m_mesh;

    KELM_FIELDS(m_color)
};

/// Spins its object about its own axes, in game time.
class Rotator : public Component {
    void OnUpdate() override;

    Vec3 m_speed; ///< Degrees per second.

    KELM_FIELDS(m_speed)
};

} // namespace kelm
