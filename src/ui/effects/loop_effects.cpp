#include "ui/effects/loop_effects.h"

#include "base/numeric.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/tween/ease.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"

namespace kelm {
namespace {

/// From 0 to 1 in so many seconds, over and over.
float Repeat(float seconds, double now = Time::UnscaledNow()) {
    return seconds > 0 ? static_cast<float>(std::fmod(now / seconds, 1)) : 0;
}

/// From 0 to 1 in so many seconds, and back.
float PingPong(float seconds) {
    return 1 - std::abs(1 - 2 * Repeat(2 * seconds));
}

float Bounce() {
    return EvaluateEase(Ease::OutCirc, PingPong(0.5f));
}

} // namespace

KELM_COMPONENT(UILoopAlpha)
KELM_COMPONENT(UILoopAlphaBestPosition)
KELM_COMPONENT(UILoopAlphaQuick)
KELM_COMPONENT(UILoopAlphaSlow)
KELM_COMPONENT(UILoopScale)
KELM_COMPONENT(UILoopScaleQuick)
KELM_COMPONENT(UILoopMove)
KELM_COMPONENT(UIScreenTouch)
KELM_COMPONENT(UITapIconAnim)
KELM_COMPONENT(UITapArrowAnim)
KELM_COMPONENT(UIBestPositionEffect)
KELM_COMPONENT(CircleUI)
KELM_COMPONENT(UIBackground)
KELM_COMPONENT(UIBackgroundCircle)

void LoopEffect::SetWidgetAlpha(float alpha) {
    GetComponent<Widget>()->SetAlpha(alpha);
}

void UILoopAlpha::Apply() {
    SetWidgetAlpha(glm::mix(0.5f, 1.f, PingPong(0.5f)));
}
void UILoopAlphaBestPosition::Apply() {
    SetWidgetAlpha(PingPong(0.5f));
}
void UILoopAlphaSlow::Apply() {
    SetWidgetAlpha(glm::smoothstep(0.35f, 0.65f, PingPong(2)));
}
void UIScreenTouch::Apply() {
    SetWidgetAlpha(glm::mix(1.f, 0.125f, Repeat(1)));
}
void UITapIconAnim::Apply() {
    SetWidgetAlpha(1 - EvaluateEase(Ease::InQuad, Repeat(1)));
}
void UILoopScale::Apply() {
    SetLocalScale(Vec2(glm::mix(1.f, 1.1f, PingPong(0.5f))));
}
void UILoopScaleQuick::Apply() {
    SetLocalScale(Vec2(glm::mix(1.f, 1.3f, Repeat(1))));
}

void UILoopAlphaQuick::Apply() {
    if (!m_defaultAlpha) m_defaultAlpha = GetComponent<Widget>()->Alpha();
    SetWidgetAlpha(std::max(0.f, glm::mix(0.5f, 0.f, Repeat(1)) - (1 - *m_defaultAlpha)));
}

void UIBestPositionEffect::Apply() {
    constexpr int FRAMES = 32;
    const int frame = ToInt(Repeat(1, Time::Now()) * FRAMES) % FRAMES;
    GetComponent<Sprite>()->SetSpriteName(fmt::format("match_cardlight_{:02}", frame + 1));
}

Ref<Sprite> UILoopMove::GetSprite() const {
    return GetComponent<Sprite>();
}

void UILoopMove::Apply() {
    static const Vec2 DIRECTIONS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    SetOffset(DIRECTIONS[static_cast<int>(m_directionType)] * DISTANCE * (Bounce() - 0.5f));
}

void UITapArrowAnim::Apply() {
    SetOffset({(m_isRightToLeft ? -20.f : 20.f) * Bounce(), 0});
}

void CircleUI::Apply() {
    SetLocalEulerAngleZ((m_isReverse ? -360.f : 360.f) * Repeat(m_duration));
}

void UIBackground::Apply() {
    constexpr float SECONDS_PER_REPEAT = 2;
    const Ref<Picture> picture = GetComponent<Picture>();
    const Ptr<Texture>& texture = picture->GetTexture();
    if (!texture) return;
    const Vec2 repeats = picture->Size() / Vec2(texture->Width(), texture->Height());
    picture->SetUvRect({Repeat(SECONDS_PER_REPEAT), Repeat(SECONDS_PER_REPEAT), repeats.x, repeats.y});
}

void UIBackgroundCircle::Apply() {
    m_circleUI1->SetLocalEulerAngleZ(360 * Repeat(DURATION_01));
    m_circleUI2->SetLocalEulerAngleZ(-360 * Repeat(DURATION_02));
    m_circleUI3->SetLocalEulerAngleZ(180 + 360 * Repeat(DURATION_03));
}

} // namespace kelm
