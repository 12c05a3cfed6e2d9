/*
 * Turns a button's press, click and double-click events into the callbacks its owner sets, with
 * separate ones for sounds. `OnPress` records the start or end of a press, and `OnUpdate` runs two
 * timers on it: one fires a single hold, the other repeats while the finger stays down. Clicks and
 * holds share a frame counter that keeps a click from following too closely. The setters look up
 * their widget on first use and do nothing when the button has none.
 */
#include "ui/buttons/button_event.h"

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

// Seconds before the first `mHolding` call and between later ones. The timer is only checked once
// a frame and restarts from zero, so at 30 frames a second the 0.05 becomes two frames, about
// 0.067.
constexpr float FIRST_HOLDING_SECONDS = 0.5f;
constexpr float NEXT_HOLDING_SECONDS = 0.05f;
constexpr float LONG_PRESS_SHOWN_FROM = 0.2f;

/// The buttons that take part in the long-press indicator, in the order they joined.
List<Ref<UIButtonEvent>> m_list;

} // namespace

KELM_COMPONENT(UIButtonEvent)

List<Func<bool()>>& UIButtonEvent::BusyChecks() {
    // A local static is built on the first call, so checks can be added even while other files'
    // globals are being set up.
    static List<Func<bool()>> checks;
    return checks;
}

bool UIButtonEvent::CanTap(bool ignoreConnect) {
    // `ignoreConnect` lifts only the busy checks and the slide check; a list that is still
    // creating its cells refuses taps either way.
    if (!ignoreConnect &&
        (Any(BusyChecks(), [](const auto& isBusy) { return isBusy(); }) || SlideUIBase::IsPlaying()))
        return false;
    return !EndlessScrollUI::IsCreating();
}

bool UIButtonEvent::CanTapSelf() const {
    const Ref<Collider> collider = GetCollider();
    return CanTapSelfImpl() && collider && collider->IsEnabled();
}

Ref<UIButtonEvent> UIButtonEvent::LongPressAmountMax() {
    // Walks a copy, so a button that joins or leaves meanwhile does not disturb the loop. The
    // first match in joining order wins: with amounts of 0.3 and then 0.9, it is the one at 0.3.
    for (const Ref<UIButtonEvent>& button : List<Ref<UIButtonEvent>>(m_list)) {
        if (button && button->LongPressAmount() >= LONG_PRESS_SHOWN_FROM) return button;
    }
    return nullptr;
}

void UIButtonEvent::SetIsLongPressIndicator(bool isLongPressIndicator) {
    // An unchanged value must stop here, or a repeated `true` would enter the button twice.
    if (isLongPressIndicator == m_isLongPressIndicator) return;
    m_isLongPressIndicator = isLongPressIndicator;
    if (isLongPressIndicator)
        m_list.push_back(this);
    else
        std::erase(m_list, Ref(this));
}

void UIButtonEvent::OnCreate() {
    Init();
    // A flag already set at creation joins here, as the setter ignores an unchanged value.
    if (m_isLongPressIndicator) m_list.push_back(this);
}

void UIButtonEvent::Init() {
    if (m_isInit) return;
    m_isInit = true;
    m_uiGrayOut = GetComponent<UIGrayOut>();
}

// Ends a press in progress, so that the timers do not run on when the button is enabled again.
void UIButtonEvent::OnDisable() {
    mIsPressing = m_isHolding = false;
    m_isFirstHolding = true;
}

// Drops the handlers with whatever they captured, and leaves `m_list`, which outlives the button
// and would otherwise keep a reference to it.
void UIButtonEvent::OnDestroy() {
    mReleased = mHold = mReleasedOrHold = mHolding = mDoubleTap = mTapDown = mTapUp = {};
    mPressed = {};
    mCanRelease = mCanHold = Gate();
    mPressedForSound.Clear();
    mReleasedForSound.Clear();
    mHoldForSound.Clear();
    std::erase(m_list, Ref(this));
}

void UIButtonEvent::OnPress(bool isDown) {
    Init();
    mPressStartPosition = Position();
    // The release has to arrive before the click, since `OnClick` refuses while `m_isHolding` is
    // set. A grey button still records the press; only the callbacks below are skipped.
    mIsPressing = m_isHolding = isDown;
    m_isFirstHolding = true;
    mPressingTime = m_holdingTime = 0;
    if (RefusesAsGray()) return;
    (isDown ? mTapDown : mTapUp)();
    mPressed(isDown);
    mPressedForSound(isDown);
}

void UIButtonEvent::OnClick() {
    Init();
    if (m_isHolding || !mCanRelease() || !CanTapSelfImpl() || mClickFrameCount < CAN_NOT_CLICK_FRAME_COUNT)
        return;
    mClickFrameCount = 0;
    mReleasedForSound();
    mReleased();
    mReleasedOrHold();
}

void UIButtonEvent::OnDoubleClick() {
    Init();
    // Neither checks nor resets the frame counter, so a double tap can directly follow a click.
    if (!m_isHolding && mCanRelease() && CanTapSelfImpl()) mDoubleTap();
}

void UIButtonEvent::OnUpdate() {
    if (mHolding && m_isHolding) UpdateHolding();
    // Counted before `UpdateHold`, so a hold that fires in this frame leaves the counter at 0. The
    // cap stops it from growing while the button is idle.
    mClickFrameCount = std::min(mClickFrameCount + 1, CAN_NOT_CLICK_FRAME_COUNT);
    if (mIsPressing) UpdateHold();
}

void UIButtonEvent::UpdateHolding() {
    // Unscaled time keeps the repeat going at its usual pace when the game is paused or slowed.
    m_holdingTime += Time::UnscaledDeltaTime();
    if (m_holdingTime < (m_isFirstHolding ? FIRST_HOLDING_SECONDS : NEXT_HOLDING_SECONDS)) return;
    m_holdingTime = 0;
    m_isFirstHolding = false;
    // The timer has restarted by now, so a refused call is tried again only after the next
    // interval.
    if (mCanHold() && CanTapSelfImpl()) mHolding();
}

void UIButtonEvent::UpdateHold() {
    // Measures how far the button itself has moved, as in a scrolling list, by the larger of x and
    // y. Too far gives up the hold for this press, but `m_isHolding` stays set and `mHolding` goes
    // on.
    const Vec3 moved = glm::abs(Position() - mPressStartPosition);
    if (std::max(moved.x, moved.y) > HOLD_ALLOW_DISTANCE) {
        mIsPressing = false;
        mPressingTime = 0;
        return;
    }
    mPressingTime += Time::UnscaledDeltaTime();
    // A closed gate does not end the press: the time stays reached, and the hold fires in the
    // first later frame that allows it.
    if (mPressingTime < HOLD_TIME || !mCanHold() || !CanTapSelfImpl()) return;
    // Cleared before the callbacks, so one press gives at most one hold; the zeroed counter
    // refuses a click right after it.
    mIsPressing = false;
    mPressingTime = 0;
    mClickFrameCount = 0;
    mHoldForSound();
    mHold();
    mReleasedOrHold();
}

template <class T>
Ref<T> UIButtonEvent::Cached(Ref<T>& slot, bool inChildren) const {
    // Only a found component is remembered; a missing one is searched for again on the next call,
    // so it may be added later.
    if (!slot) slot = inChildren ? GetComponentInChildren<T>(true) : GetComponent<T>();
    return slot;
}

string UIButtonEvent::Text() const {
    const Ref<Label> label = Cached(m_uiLabel, true);
    return label ? label->Text() : "";
}

void UIButtonEvent::SetText(string_view text) {
    if (const auto label = Cached(m_uiLabel, true)) label->SetText(text);
}

void UIButtonEvent::SetTextActive(bool isActive) {
    SetActiveIfNotNull(Cached(m_uiLabel, true), isActive);
}

void UIButtonEvent::SetLabelColorType(UI_LABEL_COLOR_TYPE type) {
    if (const auto labelColor = Cached(m_uiLabelColor, true)) labelColor->SetType(type);
}

void UIButtonEvent::SetSpriteName(string_view name) {
    if (const auto sprite = Cached(m_uiSprite, true)) sprite->SetSpriteName(name);
}

void UIButtonEvent::SetSpriteNameAndSnap(string_view name) {
    if (const auto sprite = Cached(m_uiSprite, true)) sprite->SetSpriteNameAndSnap(name);
}

void UIButtonEvent::SetHeight(int height) {
    if (const auto sprite = Cached(m_uiSprite, true)) sprite->SetHeight(static_cast<float>(height));
}

void UIButtonEvent::SetTexture(const Ptr<Texture>& texture) {
    if (const auto picture = Cached(m_uiTexture, true)) picture->SetTexture(texture);
}

void UIButtonEvent::SetAlpha(float alpha) {
    if (const auto widget = Cached(m_uiWidget, false)) widget->SetAlpha(alpha);
}

void UIButtonEvent::SetColor(const Color& color) {
    if (const auto widget = Cached(m_uiWidget, false)) widget->SetColor(color);
}

Ref<Collider> UIButtonEvent::GetCollider() const {
    return Cached(m_collider, true);
}

void UIButtonEvent::SetColliderEnabled(bool enabled) {
    if (const auto collider = GetCollider()) collider->SetEnabled(enabled);
}
bool UIButtonEvent::IsGrayOut() const {
    return IsGrayOutIfNotNull(GetComponent<UIGrayOut>());
}
// A button may have no grey-out; it then stays as it is.
void UIButtonEvent::SetGrayOut(bool isGrayOut) {
    // The `kelm::` is needed: inside the class the plain name finds this one-argument member and
    // hides the free function.
    if (GetComponent<UIGrayOut>()) kelm::SetGrayOut(this, isGrayOut);
}
void UIButtonEvent::SetGrayOutWithoutChildren(bool isGrayOut) {
    if (GetComponent<UIGrayOut>()) kelm::SetGrayOutWithoutChildren(this, isGrayOut);
}

void UIButtonEvent::SetReleaseSeType(BUTTON_SE_TYPE type) {
    if (const auto press = Cached(m_uiButtonPress, false)) press->SetReleaseSeType(type);
}

void UIButtonEvent::SetHoldSeType(BUTTON_SE_TYPE type) {
    if (const auto press = Cached(m_uiButtonPress, false)) press->SetHoldSeType(type);
}

} // namespace kelm
