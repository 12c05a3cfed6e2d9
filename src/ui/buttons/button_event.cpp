#include "ui/buttons/button_event.h"

#include "ui/buttons/button_lock.h"

#include "core/sequence.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_press.h"
#include "ui/buttons/gray_out.h"
#include "ui/lists/endless_scroll.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_color.h"

namespace kelm {
namespace {

constexpr float FIRST_HOLDING_SECONDS = 0.5f;
constexpr float NEXT_HOLDING_SECONDS = 0.05f;
constexpr float LONG_PRESS_SHOWN_FROM = 0.2f;

List<Ref<UIButtonEvent>> pressedButtons;

} // namespace

KELM_COMPONENT(UIButtonEvent)

List<Func<bool()>>& UIButtonEvent::BusyChecks() {
    static List<Func<bool()>> checks;
    return checks;
}

bool UIButtonEvent::CanTap(bool ignoreConnect) {
    if (EndlessScrollUI::IsCreating()) return false;
    return ignoreConnect ||
           (!SlideUIBase::IsPlaying() && !Any(BusyChecks(), [](const auto& isBusy) { return isBusy(); }));
}

bool UIButtonEvent::CanTapSelf() const {
    return PassesGates() && GetCollider() && GetCollider()->IsEnabled();
}

Ref<UIButtonEvent> UIButtonEvent::LongPressAmountMax() {
    for (const Ref<UIButtonEvent>& button : pressedButtons) {
        if (button && button->m_isLongPressIndicator && button->LongPressAmount() >= LONG_PRESS_SHOWN_FROM)
            return button;
    }
    return nullptr;
}

void UIButtonEvent::OnCreate() {
    SafeGetComponent<Collider>();
}

void UIButtonEvent::OnDisable() {
    m_isDown = m_mayHold = false;
    m_pressingTime = 0;
    std::erase(pressedButtons, Ref(this));
}

void UIButtonEvent::OnPress(bool isDown) {
    m_pressStartPosition = Position();
    m_isDown = m_mayHold = isDown;
    m_pressingTime = 0;
    m_untilHolding = FIRST_HOLDING_SECONDS;
    std::erase(pressedButtons, Ref(this));
    if (isDown) pressedButtons.push_back(this);
    if (RefusesAsGray()) {
        if (!isDown) mPressedForSound(false); // greyed under the finger, it must still spring back
        return;
    }
    (isDown ? mTapDown : mTapUp)();
    mPressed(isDown);
    mPressedForSound(isDown);
}

void UIButtonEvent::OnClick() {
    if (m_isDown || m_clickFrameCount < CAN_NOT_CLICK_FRAME_COUNT || !mCanRelease() || !PassesGates()) return;
    m_clickFrameCount = 0;
    mReleasedForSound();
    mReleased();
    mReleasedOrHold();
}

void UIButtonEvent::OnDoubleClick() {
    if (!m_isDown && mCanRelease() && PassesGates()) mDoubleTap();
}

void UIButtonEvent::OnUpdate() {
    if (m_isDown && mHolding) UpdateHolding();
    m_clickFrameCount = std::min(m_clickFrameCount + 1, CAN_NOT_CLICK_FRAME_COUNT);
    if (m_mayHold) UpdateHold();
}

void UIButtonEvent::UpdateHolding() {
    m_untilHolding -= Time::UnscaledDeltaTime();
    if (m_untilHolding > 0) return;
    m_untilHolding = NEXT_HOLDING_SECONDS;
    if (mCanHold() && PassesGates()) mHolding();
}

void UIButtonEvent::UpdateHold() {
    const Vec2 moved = glm::abs(Vec2(Position()) - m_pressStartPosition);
    const bool strayed = std::max(moved.x, moved.y) > HOLD_ALLOW_DISTANCE;
    m_pressingTime += Time::UnscaledDeltaTime();
    if (!strayed && (m_pressingTime < HOLD_TIME || !mCanHold() || !PassesGates())) return;

    m_mayHold = false;
    m_pressingTime = 0;
    if (strayed) return;
    // A button that does nothing on a hold must not lose its click to one, as it would on a slow frame.
    if (mHold || mReleasedOrHold) m_clickFrameCount = 0;
    mHoldForSound();
    mHold();
    mReleasedOrHold();
}

string UIButtonEvent::Text() const {
    const Ref<Label> label = GetComponentInChildren<Label>(true);
    return label ? label->Text() : "";
}

void UIButtonEvent::SetText(string_view text) {
    if (const auto label = GetComponentInChildren<Label>(true)) label->SetText(text);
}

void UIButtonEvent::SetTextActive(bool isActive) {
    SetActiveIfNotNull(GetComponentInChildren<Label>(true), isActive);
}

void UIButtonEvent::SetLabelColorType(UI_LABEL_COLOR_TYPE type) {
    if (const auto labelColor = GetComponentInChildren<UILabelColor>(true)) labelColor->SetType(type);
}

void UIButtonEvent::SetSpriteName(string_view name) {
    if (const auto sprite = GetComponentInChildren<Sprite>(true)) sprite->SetSpriteName(name);
}

void UIButtonEvent::SetSpriteNameAndSnap(string_view name) {
    if (const auto sprite = GetComponentInChildren<Sprite>(true)) sprite->SetSpriteNameAndSnap(name);
}

void UIButtonEvent::SetHeight(int height) {
    if (const auto sprite = GetComponentInChildren<Sprite>(true))
        sprite->SetHeight(static_cast<float>(height));
}

void UIButtonEvent::SetTexture(const Ptr<Texture>& texture) {
    if (const auto picture = GetComponentInChildren<Picture>(true)) picture->SetTexture(texture);
}

void UIButtonEvent::SetAlpha(float alpha) {
    if (const auto widget = GetComponent<Widget>()) widget->SetAlpha(alpha);
}

void UIButtonEvent::SetColor(const Color& color) {
    if (const auto widget = GetComponent<Widget>()) widget->SetColor(color);
}

Ref<Collider> UIButtonEvent::OwnCollider() {
    if (!m_collider || m_collider->GetSceneObject() != GetSceneObject())
        m_collider = SafeGetComponent<Collider>();
    return m_collider;
}

Ref<UIButtonPress> UIButtonEvent::OwnPress() {
    if (!m_press || m_press->GetSceneObject() != GetSceneObject()) m_press = GetComponent<UIButtonPress>();
    return m_press;
}

void UIButtonEvent::SetColliderEnabled(bool enabled) {
    OwnCollider()->SetEnabled(enabled);
    // A tutorial that turns to a button it locked before lets go of the lock.
    if (enabled)
        if (const auto lock = GetComponent<UIButtonLock>(); lock && lock->IsLocked()) lock->SetLocked(false);
}
bool UIButtonEvent::IsGrayOut() const {
    return IsGrayOutIfNotNull(GetComponent<UIGrayOut>());
}
void UIButtonEvent::SetGrayOut(bool isGrayOut) {
    if (const auto lock = GetComponent<UIButtonLock>(); lock && lock->KeepGrayOut(isGrayOut, true)) return;
    kelm::SetGrayOut(this, isGrayOut);
}
void UIButtonEvent::SetGrayOutWithoutChildren(bool isGrayOut) {
    if (const auto lock = GetComponent<UIButtonLock>(); lock && lock->KeepGrayOut(isGrayOut, false)) return;
    kelm::SetGrayOutWithoutChildren(this, isGrayOut);
}

void UIButtonEvent::SetReleaseSeType(BUTTON_SE_TYPE type) {
    if (const auto press = OwnPress()) press->SetReleaseSeType(type);
}

void UIButtonEvent::SetHoldSeType(BUTTON_SE_TYPE type) {
    if (const auto press = OwnPress()) press->SetHoldSeType(type);
}

} // namespace kelm
