#pragma once

#include "core/enums/button_se_type.h"
#include "core/enums/ui_label_color_type.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/text/set_text.h"
#include "ui/buttons/gate.h"
#include "ui/buttons/gray_out.h"

namespace kelm {

class Label;
class Picture;
class Sprite;
class Texture;
class UIButtonPress;
class UIGrayOut;
class UILabelColor;
class Widget;

/// Turns the touches on its object's collider into the game's button events; it adds no collider of its own.
///
///     m_okButtonUI->mReleased = Weak(this, &ShopDialog::Buy);
///
/// Releases, holds and double taps are dropped while the game is busy or the button is greyed out. The
/// setters act on the first fitting widget on or below the object, and do nothing without one.
class UIButtonEvent : public CachableBehaviour, public PointerListener, public ISetText {
public:
    static constexpr int CAN_NOT_CLICK_FRAME_COUNT = 3;
    /// World units.
    static constexpr float HOLD_ALLOW_DISTANCE = 0.01f;
    static constexpr float HOLD_TIME = 0.6f;

    Action<> mReleased;
    /// Once, after a still press of `HOLD_TIME`. The release still follows, unless `mCanRelease` refuses it.
    Action<> mHold;
    Action<> mReleasedOrHold;
    /// After half a second of pressing, and then twenty times a second.
    Action<> mHolding;
    Action<> mDoubleTap;
    /// These three follow the finger even while the game is busy.
    Action<> mTapDown;
    Action<> mTapUp;
    Action<bool> mPressed;
    /// For release and double tap, and for hold and holding.
    Gate mCanRelease;
    Gate mCanHold;
    /// For the press feedback.
    Event<bool> mPressedForSound;
    Event<> mReleasedForSound;
    Event<> mHoldForSound;

    /// What makes the game busy, asked in order before a slide-out: a scene that is loading, a request in
    /// flight. The program's start-up fills it.
    static List<Func<bool()>>& BusyChecks();
    /// The global tap gate.
    static bool CanTap(bool ignoreConnect = false);
    /// The gate allows it, and the button is neither greyed out nor without a working collider.
    bool CanTapSelf() const;
    bool CannotTapSelf() const { return !CanTapSelf(); }

    /// The first button, in the order they joined the long-press indicator, that is far enough into a hold
    /// to show it.
    static Ref<UIButtonEvent> LongPressAmountMax();
    static bool IsLongPress() { return static_cast<bool>(LongPressAmountMax()); }
    /// 0 at rest, 1 when the hold is due; it goes on growing while the hold is refused.
    float LongPressAmount() const { return mPressingTime / HOLD_TIME; }

    string Text() const;
    void SetText(string_view text) override;
    using ISetText::SetText;
    void SetTextActive(bool isActive);
    /// Through the first `UILabelColor` on or below the button; a label without one keeps its look.
    void SetLabelColorType(UI_LABEL_COLOR_TYPE type);
    void SetSpriteName(string_view name);
    void SetSpriteNameAndSnap(string_view name);
    void SetHeight(int height);
    void SetTexture(const Ptr<Texture>& texture);
    void SetAlpha(float alpha);
    void SetColor(const Color& color);

    /// The first on the object or below it.
    Ref<Collider> GetCollider() const;
    void SetColliderEnabled(bool enabled);
    bool IsGrayOut() const;
    void SetGrayOut(bool isGrayOut);
    void SetGrayOutWithoutChildren(bool isGrayOut);
    void SetReleaseSeType(BUTTON_SE_TYPE type);
    void SetHoldSeType(BUTTON_SE_TYPE type);
    void SetIsLongPressIndicator(bool isLongPressIndicator);
    void SetIgnoreGrayOut(bool ignore) { m_ignoreGrayOut = ignore; }
    void SetIgnoreConnect(bool ignore) { m_ignoreConnect = ignore; }

    void OnPress(bool isDown) override;
    void OnClick() override;
    void OnDoubleClick() override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void UpdateHolding();
    void UpdateHold();
    void Init();
    bool RefusesAsGray() const { return !m_ignoreGrayOut && IsGrayOutIfNotNull(m_uiGrayOut); }
    bool CanTapSelfImpl() const { return CanTap(m_ignoreConnect) && !RefusesAsGray(); }
    /// Found on first use and kept; looked for again while there is none.
    template <class T>
    Ref<T> Cached(Ref<T>& slot, bool inChildren) const;

    bool m_ignoreGrayOut = false;
    /// Takes taps while the game is busy.
    bool m_ignoreConnect = false;
    bool m_isLongPressIndicator = false;

    int mClickFrameCount = CAN_NOT_CLICK_FRAME_COUNT;
    Vec3 mPressStartPosition{};
    /// May still become a hold.
    bool mIsPressing = false;
    /// Unscaled seconds.
    float mPressingTime = 0;
    Ref<UIGrayOut> m_uiGrayOut;
    mutable Ref<Widget> m_uiWidget;
    mutable Ref<Sprite> m_uiSprite;
    mutable Ref<Picture> m_uiTexture;
    mutable Ref<Label> m_uiLabel;
    mutable Ref<UILabelColor> m_uiLabelColor;
    mutable Ref<Collider> m_collider;
    mutable Ref<UIButtonPress> m_uiButtonPress;
    bool m_isInit = false;
    /// The finger is down.
    bool m_isHolding = false;
    bool m_isFirstHolding = false;
    /// Unscaled seconds since the last holding event, or since the press.
    float m_holdingTime = 0;
    /// For tracing which button took a tap.
    string m_rootPath;

    KELM_FIELDS(m_ignoreGrayOut, m_ignoreConnect, m_isLongPressIndicator)
};

// For a button that a layout may leave out: each does nothing without one.

inline void SetColor(const Ref<UIButtonEvent>& button, const Color& color) {
    if (button) button->SetColor(color);
}
/// For any kind of button, an icon too.
template <std::derived_from<UIButtonEvent> Button>
void SetColliderEnabledIfNotNull(const Ref<Button>& button, bool enabled) {
    if (button) button->SetColliderEnabled(enabled);
}
template <std::derived_from<UIButtonEvent> Button>
void SetIsLongPressIndicatorIfNotNull(const Ref<Button>& button, bool takesPart) {
    if (button) button->SetIsLongPressIndicator(takesPart);
}
/// Each replaces the callback of its name.
#define KELM_BUTTON_SETTER(Name, field, Callback)                                                            \
    inline void Name##IfNotNull(const Ref<UIButtonEvent>& button, Callback callback) {                       \
        if (button) button->field = std::move(callback);                                                     \
    }
KELM_BUTTON_SETTER(SetReleased, mReleased, Action<>)
KELM_BUTTON_SETTER(SetHold, mHold, Action<>)
KELM_BUTTON_SETTER(SetPressed, mPressed, Action<bool>)
KELM_BUTTON_SETTER(SetTapDown, mTapDown, Action<>)
KELM_BUTTON_SETTER(SetTapUp, mTapUp, Action<>)
KELM_BUTTON_SETTER(SetHolding, mHolding, Action<>)
KELM_BUTTON_SETTER(SetReleasedOrHold, mReleasedOrHold, Action<>)
#undef KELM_BUTTON_SETTER

} // namespace kelm
