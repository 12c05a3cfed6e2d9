#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

// The two appeals that are not in the hand. Their pieces are in Layouts/Live/hand.xml.
namespace kelm {

class LiveCardData;
class LiveCardIconUI;
class UIButtonEvent;
class Widget;

/// The special appeal's button, which pulses while it is enabled.
class SpAppealButtonUI : public Component {
public:
    Action<> OnReleased;

    void SetEnable(bool isEnable);
    /// By alpha; hidden, it takes no taps.
    void Show(bool isShow);
    /// As a tap. Does nothing unless it is enabled.
    void Click();
    void SetGrayOut(bool isGrayOut);
    /// Restarts the pulse, which runs as long as the button lives, and shows its glow, or hides them.
    void PlayEffect(bool isPlay);
    void OnUpdateEffect(float progress);

private:
    void OnCreate() override;
    void OnDestroy() override {
        m_tweener.Kill();
        OnReleased = {};
    }

    Ref<Widget> m_baseUI;
    Ref<UIButtonEvent> m_appealButtonUI;
    Ref<Widget> m_additiveSpriteUI, m_buttonEffectUI;
    /// Of the glow, at the end of a pulse.
    Vec3 m_maxScale{1};
    /// The pulse goes on while the game is paused.
    bool m_isTutorial = false;
    bool m_isEnable = false;
    Tween m_tweener;
    KELM_FIELDS(m_baseUI, m_appealButtonUI, m_additiveSpriteUI, m_buttonEffectUI, m_maxScale, m_isTutorial)
};

/// The supporter's special appeal. It can be used once, and then vanishes.
class SupportAppealButtonUI : public Component {
public:
    /// Answers whether the appeal was accepted.
    Func<bool()> OnReleased;
    /// Unset, it says no.
    Func<bool()> CanRelease;

    /// Shown only for a card that has a special appeal.
    void SetDisp(const Ptr<LiveCardData>& supporter);
    /// Stays bright while it vanishes.
    void SetGrayOut(bool isGrayOut);
    void Click();
    /// While the click plays.
    bool IsPlaying() const { return m_isPlaying; }
    bool IsNotPlaying() const { return !IsPlaying(); }
    /// Swells to `maxScale` and fades out over `duration`, then the button is gone for the live.
    void PlayClickEffect(float maxScale, float duration, Action<> onCompleted = {});

private:
    void OnCreate() override;
    void OnDestroy() override { OnReleased = CanRelease = {}; }
    /// 0 is at rest, 1 gone.
    void ShowClickEffect(float progress, float maxScale);

    Ref<Widget> m_baseUI, m_frameAdditiveUI;
    Ref<UIButtonEvent> m_appealButtonUI;
    Ref<LiveCardIconUI> m_cardIconUI;
    Ref<Widget> m_buttonEffectUI;
    float m_animeDuration = 0.5f;
    float m_maxButtonScale = 1.3f;
    bool m_isPlaying = false;
    Tween m_tweener;
    KELM_FIELDS(m_baseUI, m_frameAdditiveUI, m_appealButtonUI, m_cardIconUI, m_buttonEffectUI,
                m_animeDuration, m_maxButtonScale)
};

} // namespace kelm
