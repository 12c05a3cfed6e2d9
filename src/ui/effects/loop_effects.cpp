/*
 * Drives small endless effects: pulsing alpha and scale, swaying arrows, turning circles, a
 * scrolling background and a sprite flipbook. In most of them Play starts an endless tween that
 * only writes a value, and a separate step, Apply or OnUpdate, puts that value on the widget.
 * StartOnce guards Play with m_isPlaying, so that calling it again adds no second tween. What an
 * instance starts from, such as its position or alpha, is read in OnCreate, which has to come
 * before the value is applied. CircleUI stands apart, with a tween of its own that turns it
 * directly.
 */
#include "ui/effects/loop_effects.h"

#include "base/numeric.h"
#include "core/format.h"
#include "platform/render/texture.h"
#include "platform/tween/ease.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/shared_loops.h"

namespace kelm {

using SharedLoops::Endless;
using SharedLoops::Into;
using SharedLoops::StartOnce;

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

void AlphaLoopEffect::OnCreate() {
    m_uiWidget = GetComponent<Widget>();
}
// Does nothing on an object without a widget.
void AlphaLoopEffect::SetWidgetAlpha(float alpha) {
    if (m_uiWidget) m_uiWidget->SetAlpha(alpha);
}

void UILoopAlpha::Play() {
    if (StartOnce(m_isPlaying)) Endless(Into(m_value), 0.5f, 1, 0.5f, LoopType::Yoyo);
}
void UILoopAlpha::Apply() {
    SetWidgetAlpha(m_value);
}

void UILoopAlphaBestPosition::Play() {
    if (StartOnce(m_isPlaying)) Endless(Into(m_value), 0, 1, 0.5f, LoopType::Yoyo);
}
void UILoopAlphaBestPosition::Apply() {
    SetWidgetAlpha(m_value);
}

void UILoopAlphaQuick::Play() {
    if (StartOnce(m_isPlaying)) Endless(Into(m_value), 0.5f, 0, 1);
}
void UILoopAlphaQuick::OnCreate() {
    AlphaLoopEffect::OnCreate();
    if (m_uiWidget) m_defaultAlpha = m_uiWidget->Alpha();
}
void UILoopAlphaQuick::Apply() {
    // Lowers the pulse by as much as the widget's own alpha falls short of 1. With an alpha of
    // 0.8, a value of 0.5 shows as 0.3, and from 0.2 down it stays at 0.
    SetWidgetAlpha(std::max(0.f, m_value - (1 - m_defaultAlpha)));
}

void UILoopAlphaSlow::Play() {
    if (StartOnce(m_isPlaying)) Endless(Into(m_value), 0, 1, 4).SetEase(AnimationCurve);
}
void UILoopAlphaSlow::Apply() {
    // Keeps the alpha from going negative where the easing curve dips below zero.
    SetWidgetAlpha(std::max(0.f, m_value));
}

void UILoopScale::Play() {
    if (StartOnce(m_isPlaying)) Endless(Into(m_value), 1, 1.1f, 0.5f, LoopType::Yoyo);
}
void UILoopScale::Apply() {
    // When disabled, the scale stays as last set and does not go back to 1.
    if (m_isEnabled) SetLocalScale(Vec2(m_value));
}

void UILoopScaleQuick::Play() {
    if (StartOnce(m_isPlaying)) Endless(Into(m_value), 1, 1.3f, 1);
}
void UILoopScaleQuick::Apply() {
    SetLocalScale(Vec2(m_value));
}

void UIScreenTouch::Play() {
    if (StartOnce(m_isPlaying)) Endless(Into(m_value), 1, 0.125f, 1);
}
void UIScreenTouch::OnCreate() {
    m_baseUI = GetComponent<Widget>();
}
void UIScreenTouch::Apply() {
    if (m_isEnabled && m_baseUI) m_baseUI->SetAlpha(m_value);
}

void UILoopMove::Play() {
    if (StartOnce(m_isPlaying))
        Endless(Into(m_value), 0, DISTANCE, DURATION, LoopType::Yoyo).SetEase(Ease::OutCirc);
}

void UILoopMove::OnCreate() {
    // The middle of the sway. Moving the object along that axis later has no lasting effect, as
    // Apply writes the position from this one.
    m_defaultPos = GetLocalPosition();
}

void UILoopMove::Apply() {
    // Shifts the range from 0..DISTANCE so that it starts at -DISTANCE_HALF, on the other side of
    // the default position.
    const float offset = m_value - DISTANCE_HALF;
    switch (mDirectionType) {
    case DirectionType::LeftToRight: return SetLocalPositionX(m_defaultPos.x + offset);
    case DirectionType::RightToLeft: return SetLocalPositionX(m_defaultPos.x - offset);
    case DirectionType::BottomToTop: return SetLocalPositionY(m_defaultPos.y + offset);
    case DirectionType::TopToBottom: return SetLocalPositionY(m_defaultPos.y - offset);
    }
}

const Ref<Sprite>& UILoopMove::spriteUI() {
    // Looked up on first use, so the sprite setters do not depend on OnCreate.
    if (!m_spriteUI) m_spriteUI = GetComponent<Sprite>();
    return m_spriteUI;
}
void UILoopMove::SetSpriteName(string_view name) {
    spriteUI()->SetSpriteName(name);
}
void UILoopMove::SetSpriteNameAndSnap(string_view name) {
    spriteUI()->SetSpriteNameAndSnap(name);
}
void UILoopMove::SetSpriteNameOrEnabled(string_view name) {
    spriteUI()->SetSpriteNameOrEnabled(name);
}
void UILoopMove::SetFillAmount(float fillAmount) {
    spriteUI()->SetFillAmount(fillAmount);
}

void UIBestPositionEffect::Play() {
    constexpr int FRAMES = 32;
    // Captures nothing, so the value, frame number and sprite name are static and all instances
    // show the same frame. A value of 0.5 gives number 16 and the name match_cardlight_17; the
    // name is rebuilt only when the number changes.
    const auto show = [](float value) {
        m_value = value;
        const int number = ToInt(m_value * FRAMES);
        if (number == m_number) return;
        m_number = number;
        m_spriteName = "match_cardlight_" + ZeroFill(number + 1, 2);
    };
    if (StartOnce(m_isPlaying)) Endless(show, 0, 1, 1).SetUnscaled(false);
}
void UIBestPositionEffect::Apply() {
    m_spriteUI->SetSpriteName(m_spriteName);
}

void UIBackground::Play() {
    constexpr float SECONDS_PER_REPEAT = 2;
    if (!StartOnce(m_isPlaying)) return;
    // Both axes run 0 to 1 in the same time, so the picture scrolls diagonally, by one whole
    // texture every two seconds.
    Endless(Into(m_x), 0, 1, SECONDS_PER_REPEAT);
    Endless(Into(m_y), 0, 1, SECONDS_PER_REPEAT);
}
void UIBackground::UpdateUvRect() {
    // Only the origin moves; the width and height, which set the tiling, are kept.
    const Rect uv = m_backUI->UvRect();
    m_backUI->SetUvRect({m_x, m_y, uv.width, uv.height});
}

void UIBackgroundCircle::Play() {
    if (!StartOnce(m_isPlaying)) return;
    Endless(Into(m_value1), 0, 1, DURATION_01);
    Endless(Into(m_value2), 0, 1, DURATION_02);
    Endless(Into(m_value3), 0, 1, DURATION_03);
}
void UIBackgroundCircle::Apply() {
    m_circleUI1->SetLocalEulerAngleZ(glm::mix(0.f, 360.f, m_value1));
    m_circleUI2->SetLocalEulerAngleZ(glm::mix(0.f, -360.f, m_value2));
    // Also one full turn, but half a turn ahead of the first circle: a value of 0.25 gives 270
    // degrees. Each range spans 360 degrees, so its end looks the same as its start.
    m_circleUI3->SetLocalEulerAngleZ(glm::mix(180.f, 540.f, m_value3));
}

void UITapArrowAnim::Play() {
    if (StartOnce(m_isPlaying)) Endless(Into(m_value), 0, 20, 0.5f, LoopType::Yoyo).SetEase(Ease::OutCirc);
}
void UITapArrowAnim::OnCreate() {
    m_defaultX = GetLocalPositionX();
}
void UITapArrowAnim::OnUpdate() {
    // Sways to one side only: from a default of 100, a value of 5 gives 105, or 95 when right to
    // left.
    SetLocalPositionX(m_isRightToLeft ? m_defaultX - m_value : m_defaultX + m_value);
}

void UITapIconAnim::Play() {
    // InQuad fades slowly at first: halfway through, the alpha is still 1 - 0.25 = 0.75.
    if (StartOnce(m_isPlaying)) Endless(Into(m_value), 1, 0, 1).SetEase(Ease::InQuad);
}
void UITapIconAnim::OnCreate() {
    m_baseUI = GetComponent<Widget>();
}
void UITapIconAnim::OnUpdate() {
    if (m_baseUI) m_baseUI->SetAlpha(m_value);
}

void CircleUI::OnCreate() {
    // Ends an earlier tween first, so that two never turn the same circle.
    m_tween.Kill();
    m_tween = Tweens::To(Weak(this, &CircleUI::SetTurn), 0, 1, m_duration)
                  .SetEase(Ease::Linear)
                  .SetLoops(Tween::ENDLESS)
                  .SetUnscaled();
}
void CircleUI::SetTurn(float turn) {
    // The direction is read at each step: a turn of 0.25 is 90 degrees, or -90 when reversed.
    SetLocalEulerAngleZ(glm::mix(0.f, m_isReverse ? -360.f : 360.f, turn));
}

} // namespace kelm
