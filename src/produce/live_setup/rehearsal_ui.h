#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

// The pieces of Layouts/Produce/rehearsal.xml. No screen offers a rehearsal, since courses keep no condition.

namespace kelm {
class AnimeEventHandler;
class Label;
class Sprite;
class UIButtonEvent;
class UIDialog;
} // namespace kelm

namespace kelm::live_setup {

struct Condition {
    i32 value = 0;
    u32 max = 0;

    float Share() const { return max == 0 ? 0 : static_cast<float>(value) / static_cast<float>(max); }
};

/// A unit's condition as a gauge, a face and a fraction.
class ConditionGaugeUI : public Component {
public:
    /// The face, the colour and the fraction follow when the gauge has arrived, which is at once without a
    /// duration.
    void UpdateGaugeDisp(Condition condition, float duration = 0, Ease ease = Ease::Linear,
                         Action<> onCompleted = {});
    float GaugeFillAmount() const;

private:
    void OnDestroy() override { m_tween.Kill(); }

    Ref<Sprite> m_conditionIconUI, m_conditionGaugeUI;
    Ref<Label> m_conditionLabelUI;
    Tween m_tween;
    KELM_FIELDS(m_conditionIconUI, m_conditionGaugeUI, m_conditionLabelUI)
};

/// Confirms the stamina that a rehearsal costs.
class RehearsalCheckUI : public Component {
public:
    /// A no does not call back.
    void Open(Action<> onConfirmed);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_infoLabelUI, m_warningLabelUI, m_beforeStaminaUI, m_afterStaminaUI;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    KELM_FIELDS(m_uiDialog, m_infoLabelUI, m_warningLabelUI, m_beforeStaminaUI, m_afterStaminaUI,
                m_noButtonUI, m_yesButtonUI)
};

/// Announces a rehearsal and raises the condition gauge, swallowing taps meanwhile.
class RehearsalEffect : public Component {
public:
    void Play(Condition after, Action<> onCompleted);

private:
    void OnDestroy() override;
    void RaiseGauge(Condition after, const Action<>& onCompleted);
    void FadeGain(float from, float to);

    Ref<AnimeEventHandler> m_rehearsalAnime;
    Ref<AnimeEventHandler> m_conditionGaugeAnime; ///< The gauge moves at its common event.
    Ref<ConditionGaugeUI> m_conditionGaugeUI;
    Ref<Sprite> m_conditionGaugeAddUI; ///< The glow over the gauge.
    Ref<UIButtonEvent> m_tapEvent;
    Ease m_gaugeMoveEase = Ease::OutSine;
    float m_duration = 0.6f;
    Tween m_gaugeAlphaTween, m_gaugeFillTween;
    KELM_FIELDS(m_rehearsalAnime, m_conditionGaugeAnime, m_conditionGaugeUI, m_conditionGaugeAddUI,
                m_tapEvent, m_gaugeMoveEase, m_duration)
};

} // namespace kelm::live_setup
