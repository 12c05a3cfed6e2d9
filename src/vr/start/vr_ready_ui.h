#pragma once

#include "core/enums/se_type.h"
#include "core/enums/vr_control_mode.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"

namespace kelm {
class Label;
class Sprite;
class UIButtonEvent;
class UIDialog;
class Widget;
} // namespace kelm

namespace kelm::vr {

/// Before the goggles go on: a phone turning to landscape, a warning, and once the device is held in
/// landscape-left a countdown from 10 that a tap hurries on. It stays open, completed, until `Close`.
class VrReadyUI : public CachableBehaviour {
public:
    /// For `GYRO_AND_SWIPE` it calls `onCompleted` at once and stays closed.
    void Open(VR_CONTROL_MODE mode, Action<> onCompleted);
    /// Stops both animations without completing them.
    void Close();

    /// What the labels show: 11 before the countdown, then 10 down to 0.
    int Count() const { return m_count; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void PlayPhoneTween();
    void CheckOrientation();
    void ToCountdownState();
    void OnCountdownTapped();
    void CountStep();
    void SetPhoneProgress(float p);

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_screenTouchUI;
    Ref<Widget> m_phoneImageUI;
    Ref<Sprite> m_screenTouchTextUI;
    Ref<Widget> m_topBaseUI, m_countdownBaseUI;
    Ref<Label> m_warningLabelUI;
    List<Ref<Label>> m_countLabelUIList;
    List<Ref<Sprite>> m_countBarUIList;
    Ref<UIButtonEvent> m_countScreenTouchUI;
    SeType m_seType = SeType::TAP;
    /// Seconds.
    float m_phoneTweenIntervalBefore = 0.4f, m_phoneTweenDuration = 1.2f, m_phoneTweenIntervalAfter = 0.8f;
    Action<> m_onCompleted;
    Tween m_phoneTween, m_tween;
    int m_count = 0;
    bool m_isReady = false;
    KELM_FIELDS(m_uiDialog, m_screenTouchUI, m_phoneImageUI, m_screenTouchTextUI, m_topBaseUI,
                m_countdownBaseUI, m_warningLabelUI, m_countLabelUIList, m_countBarUIList,
                m_countScreenTouchUI, m_seType, m_phoneTweenIntervalBefore, m_phoneTweenDuration,
                m_phoneTweenIntervalAfter)
};

} // namespace kelm::vr
