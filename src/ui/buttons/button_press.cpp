#include "ui/buttons/button_press.h"

#include "content/sound/se_player.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/gray_out.h"

namespace kelm {
namespace {

struct Feedback {
    float pressedScale;
    float deceleration;
    float friction;
    /// A button that shrinks keeps a touch area a little larger than it was.
    float pressedColliderScale;
};

/// By `UIButtonPress::Type`.
constexpr Feedback FEEDBACK[] = {{0.95f, 0.4f, 0.8f, 1.155f}, {1.2f, 0.6f, 0.4f, 1}, {1, 0, 0, 1}};

constexpr float HOVER_BRIGHTNESS = 0.6f;

} // namespace

KELM_COMPONENT(UIButtonPress)
KELM_COMPONENT(UIButtonHover)

void UIButtonPress::OnCreate() {
    const Ref<UIButtonEvent> button = GetComponent<UIButtonEvent>();
    if (!button) return;
    button->mPressedForSound += Weak(this, &UIButtonPress::Press);
    button->mReleasedForSound += Weak(this, &UIButtonPress::PlayReleaseSe);
    button->mHoldForSound += Weak(this, &UIButtonPress::PlayHoldSe);
}

void UIButtonPress::OnDisable() {
    if (!m_restScale) return;
    Press(false);
    ShowScale(1);
    m_restScale.reset();
    m_elasticMover = {0, 0, 1, 1};
}

void UIButtonPress::ApplyFade() {
    m_type = Type::NONE;
    m_releaseSeType = BUTTON_SE_TYPE::CANCEL;
}

void UIButtonPress::ApplySettings() {
    const Feedback& feedback = FEEDBACK[static_cast<int>(m_type)];
    m_elasticMover.Deceleration = feedback.deceleration;
    m_elasticMover.Friction = feedback.friction;
}

void UIButtonPress::PlaySe(BUTTON_SE_TYPE type) const {
    if (m_canUpdate) ButtonSeTypeExtensions::Play(type);
}

void UIButtonPress::Press(bool isPressed) {
    if (m_type == Type::NONE || (isPressed ? !m_canUpdate : !m_restScale)) return;
    const Feedback& feedback = FEEDBACK[static_cast<int>(m_type)];
    m_elasticMover.TargetScale = isPressed ? feedback.pressedScale : 1;
    ApplySettings();
    if (!m_restScale) m_restScale = LocalScale();
    if (const auto collider = GetComponent<Collider>())
        collider->SetScale(isPressed ? feedback.pressedColliderScale : 1);
    if (isPressed) PlayPressSe();
}

void UIButtonPress::OnUpdate() {
    if (!m_restScale) return;
    // A press under way still springs back when its button has meanwhile lost its feedback.
    if (m_type != Type::NONE) ApplySettings();
    bool settled = false;
    m_elasticMover.Update([&settled] { settled = true; });
    ShowScale(m_elasticMover.Scale);
    if (settled && m_elasticMover.Scale == 1) m_restScale.reset();
}

void UIButtonPress::ShowScale(float scale) {
    SetLocalScale(*m_restScale * scale);
}

void UIButtonHover::OnHover(bool isOver) {
    const Ref<Sprite> sprite = GetComponent<Sprite>();
    const float brightness = isOver && !IsGrayOutIfNotNull(GetComponent<UIGrayOut>()) ? HOVER_BRIGHTNESS : 1;
    if (sprite) sprite->SetColor(brightness, brightness, brightness);
}

} // namespace kelm
