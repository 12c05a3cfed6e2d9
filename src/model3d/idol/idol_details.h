#pragma once

// The small components that an idol model puts on itself.

#include "core/enums/face_blush_type.h"
#include "model3d/graphics/locator.h"
#include "platform/render/properties.h"

namespace kelm {

class IdolModel;

class Material;
class Mesh;
class Renderer;

/// Sets "_Blush" on the face's first material from the marker "BlushLocator", a child of the face.
class BlushAnimator : public Component {
public:
    /// A `SHY` face blushes for negative values too.
    void SetFaceBlushType(FACE_BLUSH_TYPE type) { m_faceBlushType = type; }
    /// The face renderer's own copy; empty when there is no renderer.
    const Ptr<Material>& GetMaterial() const { return m_material; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    string m_locatorName = "BlushLocator";
    Ref<Locator> m_locator;
    Ref<Renderer> m_renderer;
    Ptr<Material> m_material;
    PropertyId m_blushId{};
    FACE_BLUSH_TYPE m_faceBlushType = FACE_BLUSH_TYPE::NORMAL;

    KELM_FIELDS(m_locatorName)
};

/// Lets a motion ask for a reset of the springs, by raising its marker's value to 1.
class PhysicsLocator : public Locator {
public:
    void Init(IdolModel& idolModel);

private:
    Ref<IdolModel> m_idolModel;
    float m_prevValue = 0;
};

/// Lies on the ground under a foot and fades as the foot rises. Its object has the `MeshRenderer` of the
/// shadow, whose vertex colours it sets.
class FootShadow : public Component {
public:
    void SetTarget(const Ref<Transform>& target) { m_target = target; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnLateUpdate() override;

    float m_groundY = 0.01f;
    float m_fadeoutHeight = 0.5f;
    Color m_color = Color::Black();
    Ref<Transform> m_target;
    /// Its own copy, which goes with it.
    Ptr<Mesh> m_mesh;
    List<float> m_srcVertexAlpha;
    /// What the copy is given each frame.
    List<Color> m_vertexColors;

    KELM_FIELDS(m_groundY, m_fadeoutHeight, m_color)
};

} // namespace kelm
