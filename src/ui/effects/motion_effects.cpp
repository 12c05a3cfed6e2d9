/*
 * Gives objects a scale pop, a fading random shake or a shader blur. The pop and the shake each
 * hold one tween whose setter writes to the object's transform, and a new `Play` first ends the
 * tween still running. The blur has no tween: its setters store values, which reach the material
 * through the picture's render callback.
 */
#include "ui/effects/motion_effects.h"

#include "content/graphics/shader_property.h"
#include "platform/render/material.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"

namespace kelm {

KELM_COMPONENT(UIOnceScale)
KELM_COMPONENT(UIRandomShake)
KELM_COMPONENT(UIBlurTexture)

void UIOnceScale::Play() {
    const float peak = m_type == Type::MIDDLE ? 1.25f : 1.1f;
    m_tweener.Kill();
    // The two yoyo legs are one rise and one fall, so `MIDDLE` goes 1, 1.25, 1 in 0.2 seconds.
    // Starting from 1, not from the present scale, keeps quick repeats from adding up.
    m_tweener = TweenUtils::To(
                    this, [this](float scale) { OnUpdate(scale); }, 1, peak, 0.1f)
                    .SetLoops(2, LoopType::Yoyo)
                    .SetUnscaled();
}

void UIRandomShake::Play(float duration, float power, Action<> onCompleted) {
    // This must come before the position is read: completing puts the object back, whereas a start
    // taken in the middle of a shake would become a displaced rest position.
    m_tweener.Complete();
    m_startPosition = LocalPosition();
    m_power = power;
    const auto shake = [this](float value) {
        if (Time::TimeScale() < 0.001f) return;
        const float x = Random::Range(-1.f, 1.f);
        const float y = Random::Range(-1.f, 1.f);
        // The reach shrinks in a straight line: with power 10, each axis strays by up to 10 at
        // first, 5 halfway and 0 at the end.
        SetLocalPosition(m_startPosition + Rotation() * (Vec3(x, y, 0) * m_power) * (1 - value));
    };
    m_tweener = TweenUtils::To(this, shake, 0, 1, duration)
                    .SetEase(Ease::Linear)
                    .OnComplete(Weak(this, [this, onCompleted] {
                        // The restore is explicit because the setter does nothing while time
                        // stands still, so a shake completed then would otherwise stay displaced.
                        SetLocalPosition(m_startPosition);
                        onCompleted();
                    }));
}

void UIBlurTexture::OnCreate() {
    if (!m_textureUI) m_textureUI = GetComponent<Picture>();
    if (!m_textureUI) m_textureUI = GetSceneObject()->AddComponent<Picture>();
    m_textureUI->SetMaterial(New<Material>(Shader::Find(SHADER_NAME)));
    m_blurPowerID = ShaderProperty::GetID(ShaderProperty::Type::BlurPower);
    m_blurOffsetID = ShaderProperty::GetID(ShaderProperty::Type::BlurOffset);
    m_texelSizeID = ShaderProperty::GetID(ShaderProperty::Type::TexelSize);
    m_blurPower = 0;
    CalcTexelSize();
    m_textureUI->onRender = Weak(this, [this](Material& material) { OnRender(material); });
}

void UIBlurTexture::SetBlurPower(float blurPower) {
    m_blurPower = std::clamp(blurPower, 0.f, 1.f);
}

void UIBlurTexture::CalcTexelSize() {
    // A widget of no width or height has no texel on that axis: 0 rather than a division by zero.
    const auto inverse = [](float size) { return size == 0 ? 0.f : 1.f / size; };
    const Vec2 size = m_textureUI->Size();
    const Vec2 texel(inverse(size.x), inverse(size.y));
    // A picture of 200 by 50 gives (0.005, 0.02, 0.005, 0.02).
    m_calcTexelSize = Vec4(texel, texel);
}

void UIBlurTexture::OnRender(Material& material) const {
    material.SetFloat(m_blurPowerID, m_blurPower);
    material.SetFloat(m_blurOffsetID, BLUR_OFFSET_PARAM);
    material.SetVector(m_texelSizeID, m_calcTexelSize);
}

} // namespace kelm
