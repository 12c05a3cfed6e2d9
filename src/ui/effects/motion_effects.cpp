#include "ui/effects/motion_effects.h"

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
    m_tweener = TweenUtils::To(
                    this, [this](float scale) { SetLocalScale(scale, scale); }, 1, peak, 0.1f)
                    .SetLoops(2, LoopType::Yoyo)
                    .SetUnscaled();
}

void UIRandomShake::Play(float duration, float power, Action<> onCompleted) {
    m_tweener.Complete();
    const Vec3 start = LocalPosition();
    const auto shake = [this, start](float reach) {
        if (Time::TimeScale() < 0.001f) return;
        const float x = Random::Range(-1.f, 1.f);
        const float y = Random::Range(-1.f, 1.f);
        SetLocalPosition(start + Rotation() * Vec3(x, y, 0) * reach);
    };
    m_tweener = TweenUtils::To(this, shake, power, 0, duration)
                    .SetEase(Ease::Linear)
                    .OnComplete(Weak(this, [this, start, onCompleted] {
                        SetLocalPosition(start);
                        onCompleted();
                    }));
}

void UIBlurTexture::SetBlurPower(float power) {
    constexpr float BLUR_OFFSET = 1.2175f;
    const Ref<Picture> picture = GetComponent<Picture>();
    if (!(power > 0)) return picture->SetMaterial(nullptr);
    if (!picture->GetMaterial())
        picture->SetMaterial(New<Material>(Shader::Find("Shaders/widget_blur.glsl")));

    Material& material = *picture->GetMaterial();
    material.SetFloat("_BlurPower", std::min(power, 1.f));
    material.SetFloat("_BlurOffset", BLUR_OFFSET);
    material.SetVector("_TexelSize", Vec4(m_calcTexelSize, m_calcTexelSize));
}

void UIBlurTexture::CalcTexelSize() {
    m_calcTexelSize = 1.f / glm::max(GetComponent<Picture>()->Size(), Vec2(1));
}

} // namespace kelm
