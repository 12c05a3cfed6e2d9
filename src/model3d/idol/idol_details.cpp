/*
 * Turns the movement of transforms into effects on an idol's face, springs and foot shadows. The
 * blush and the spring reset share one path: a locator hands its marker to a callback, which reads
 * the marker's converted local x. The foot shadow has no locator; it follows its target in its own
 * late update and rewrites the vertex colours of a private mesh copy made at creation.
 */
#include "model3d/idol/idol_details.h"

#include "content/graphics/shader_property.h"
#include "model3d/idol/idol_model.h"
#include "platform/render/renderer.h"

namespace kelm {

KELM_COMPONENT(BlushAnimator)
KELM_COMPONENT(PhysicsLocator)
KELM_COMPONENT(FootShadow)

void BlushAnimator::OnCreate() {
    m_blushId = GetID(ShaderProperty::Type::Blush);
    m_renderer = GetComponentInChildren<Renderer>();
    if (m_renderer) m_material = m_renderer->GetMaterial();
}

void BlushAnimator::OnBegin() {
    const Ref<Transform> marker = Find(m_locatorName);
    if (!marker) return;
    m_locator = AddComponent<Locator>();
    m_locator->SetTargetTrasform(marker);
    m_locator->m_onUpdate = Weak(this, [this](Transform& target) {
        if (!m_material) return;
        const float value = Locator::MayaToEngine(target.LocalPosition()).x;
        // At -0.4 a SHY face gets 0.4, any other type 0.
        m_material->SetFloat(m_blushId, m_faceBlushType == FACE_BLUSH_TYPE::SHY ? std::abs(value)
                                                                                : std::max(0.0f, value));
    });
}

void BlushAnimator::OnDestroy() {
    // The renderer shares the copy, and it goes with the last of them.
    m_material = nullptr;
}

void PhysicsLocator::Init(IdolModel& idolModel) {
    m_idolModel = &idolModel;
    SetTargetTrasform(GetTransform());
    m_onUpdate = Weak(this, [this](Transform& marker) {
        const float value = MayaToEngine(marker.LocalPosition()).x;
        // Asks only on the step from below 1 to 1 or more: 0.2, 1, 1 asks once, and the value must
        // drop below 1 before it can ask again.
        if (std::exchange(m_prevValue, value) < 1 && value >= 1) m_idolModel->ResetSpringBones();
    });
}

void FootShadow::OnCreate() {
    SetUpdateOrder(UpdateOrder::SHADOWS);
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    m_mesh = renderer->SharedMesh()->Copy();
    m_vertexColors = m_mesh->colors;
    // Vertices without a colour become white, so their source alpha is 1.
    m_vertexColors.resize(m_mesh->positions.size(), Color::White());
    for (Color& color : m_vertexColors) m_srcVertexAlpha.push_back(std::exchange(color, m_color).a);
    m_mesh->colors = m_vertexColors;
    renderer->SetSharedMesh(m_mesh);
}

void FootShadow::OnLateUpdate() {
    if (!m_target || !m_mesh) return;
    const Vec3 foot = m_target->Position();
    // With the default fields, a foot at height 0.26 gives 1 - 0.25 / 0.5 = 0.5; at 0.51 or higher
    // the shadow is gone.
    const float alpha = 1 - glm::clamp((foot.y - m_groundY) / m_fadeoutHeight, 0.0f, 1.0f);
    for (size_t i = 0; i < m_srcVertexAlpha.size(); ++i) m_vertexColors[i].a = m_srcVertexAlpha[i] * alpha;
    m_mesh->colors = m_vertexColors;
    m_mesh->MarkChanged();
    SetPosition(foot.x, m_groundY, foot.z);
}

void FootShadow::OnDestroy() {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    // A mesh that someone else has put on the renderer since is left there.
    if (renderer && renderer->SharedMesh() == m_mesh) renderer->SetSharedMesh(nullptr);
    m_mesh = nullptr;
}

} // namespace kelm
