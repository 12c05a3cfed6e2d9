/*
 * Animates a button's scale and plays its sounds in answer to the events of the `UIButtonEvent` on
 * the same object. `OnBegin` subscribes to them; `Press` and `Release` then only set the spring's
 * target and play a sound, and `OnUpdate` moves the scale there until the spring reports its end.
 * The hover class shares no state with this and only tints the sprite.
 */
#include "ui/buttons/button_press.h"

#include "content/sound/se_player.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/gray_out.h"

namespace kelm {
namespace {

// One row for each feedback type, picked by the enum's number, so the rows must stay in the order
// SMALL, BIG, NONE.
struct Settings {
    float targetScale;
    float defaultScale;
    float deceleration;
    float friction;
};

/// By `UIButtonPress::Type`.
constexpr Settings SETTINGS[] = {{0.95f, 1, 0.4f, 0.8f}, {1.2f, 1, 0.6f, 0.4f}, {1, 1, 0, 0}};

/// A button that shrinks keeps a touch area a little larger than it was.
constexpr float COLLIDER_MARGIN = 1.1f;

constexpr float HOVER_BRIGHTNESS = 0.6f;

} // namespace

KELM_COMPONENT(UIButtonPress)
KELM_COMPONENT(UIButtonHover)

void UIButtonPress::OnBegin() {
    ApplySettings();
    m_isUpdate = false;
    m_elasticMover = {m_deceleration, m_friction, m_defaultScale, m_defaultScale};
    m_boxCollider = GetComponent<Collider>();
    m_defaultColliderSize = m_boxCollider ? m_boxCollider->Size() : Vec2(0);
    const Ref<UIButtonEvent> button = GetComponent<UIButtonEvent>();
    if (!button) return;
    button->mPressedForSound += Weak(this, &UIButtonPress::Press);
    button->mReleasedForSound += Weak(this, &UIButtonPress::Release);
    button->mHoldForSound += Weak(this, &UIButtonPress::PlayHoldSe);
}

void UIButtonPress::Rest() {
    // Spring and object are reset together, so a button disabled in the middle of a press does not
    // come back at a partial scale.
    m_elasticMover.Amplitude = 0;
    m_elasticMover.Scale = m_elasticMover.TargetScale = m_defaultScale;
    ShowScale(m_defaultScale);
}

void UIButtonPress::ApplyFade() {
    // With NONE, `Press` returns early, press sound included, while `Release` still plays the
    // cancel sound.
    mType = Type::NONE;
    mReleaseSeType = BUTTON_SE_TYPE::CANCEL;
}

void UIButtonPress::ApplySettings() {
    const Settings& settings = SETTINGS[static_cast<int>(mType)];
    m_targetScale = settings.targetScale;
    m_defaultScale = settings.defaultScale;
    m_deceleration = settings.deceleration;
    m_friction = settings.friction;
}

void UIButtonPress::PlaySe(BUTTON_SE_TYPE type) const {
    if (m_canUpdate) ButtonSeTypeExtensions::Play(type);
}

void UIButtonPress::Press(bool isPressed) {
    if (!m_canUpdate || mType == Type::NONE) return;
    m_elasticMover.TargetScale = isPressed ? m_targetScale : m_defaultScale;
    m_isUpdate = true;
    // For SMALL the factor is (|1 - 0.95| + 1) × 1.1 = 1.155, which at a scale of 0.95 still
    // covers about 1.10 of the resting size. Letting go sets it back to 1.
    if (mType == Type::SMALL && m_boxCollider)
        m_boxCollider->SetScale(
            isPressed ? (std::abs(m_defaultScale - m_targetScale) + m_defaultScale) * COLLIDER_MARGIN : 1);
    if (isPressed) PlayPressSe();
}

void UIButtonPress::Release() {
    m_elasticMover.TargetScale = m_defaultScale;
    PlayReleaseSe();
}

void UIButtonPress::OnUpdate() {
    if (!m_isUpdate) return;
    ApplySettings();
    m_elasticMover.Deceleration = m_deceleration;
    m_elasticMover.Friction = m_friction;
    // The callback stops the updates until the next `Press` sets the flag again.
    m_elasticMover.Update([this] { m_isUpdate = false; });
    ShowScale(m_elasticMover.Scale);
}

void UIButtonPress::ShowScale(float scale) {
    SetLocalScale({scale, scale, LocalScale().z});
}

void UIButtonHover::Init() {
    if (m_isInit) return;
    m_isInit = true;
    m_uiSprite = GetComponent<Sprite>();
    m_uiGrayOut = GetComponent<UIGrayOut>();
}

void UIButtonHover::OnHover(bool isHover) {
    Init();
    // A greyed-out sprite must be left alone, because the end of a hover would otherwise paint
    // full white over the grey.
    if (IsGrayOutIfNotNull(m_uiGrayOut) || !m_uiSprite) return;
    const float brightness = isHover ? HOVER_BRIGHTNESS : 1;
    m_uiSprite->SetColor(brightness, brightness, brightness);
}

} // namespace kelm
