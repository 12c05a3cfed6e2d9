#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"

// The pieces of Layouts/Produce/rehearsal.xml: the live setup screen holds them, though no control of it
// opens them.

namespace kelm {
class AnimeEventHandler;
class Label;
class Sprite;
class UIButtonEvent;
class UIDialog;
class ILessonData;
} // namespace kelm

namespace kelm::live_setup {

/// A lesson's condition as a gauge, a face and a fraction.
class ConditionGaugeUI : public CachableBehaviour {
public:
    /// The gauge moves to the lesson's condition.
    void UpdateGaugeDisp(const ILessonData& lesson, float duration, bool isAnime, Ease ease,
                         Action<> onCompleted);
    /// The gauge moves to `condition` of `conditionMax`, at once or, when `isAnime`, over `duration` seconds.
    /// The face, the colour and the fraction follow once it has arrived; then `onCompleted`. The total bonus
    /// is not shown.
    void UpdateGaugeDisp(i32 condition, u32 conditionMax, i32 totalBonus, float duration, bool isAnime,
                         Ease ease, Action<> onCompleted);
    float GaugeFillAmount() const;

private:
    void OnDestroy() override { m_tween.Kill(); }
    void ShowCondition(i32 condition, u32 conditionMax, const Action<>& onCompleted);

    Ref<Sprite> m_conditionIconUI, m_conditionGaugeUI;
    Ref<Label> m_conditionLabelUI;
    Tween m_tween;
    KELM_FIELDS(m_conditionIconUI, m_conditionGaugeUI, m_conditionLabelUI)
};

/// Confirms the stamina that a rehearsal costs.
class RehearsalCheckUI : public CachableBehaviour {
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
class RehearsalEffect : public CachableBehaviour {
public:
    /// Hides the gained part of the gauge. Once.
    void Init();
    /// Raises the gauge to the lesson's condition; `onCompleted` once it has arrived.
    void Play(const ILessonData& lesson, Action<> onCompleted);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void RaiseGauge(i32 condition, u32 conditionMax, const Action<>& onCompleted);
    void FadeInGain();
    void FadeOutGain();
    void FadeGain(float from, float to);

    Ref<AnimeEventHandler> m_rehearsalAnime;
    Ref<AnimeEventHandler> m_conditionGaugeAnime; ///< The gauge moves at its common event.
    Ref<ConditionGaugeUI> m_conditionGaugeUI;
    Ref<Sprite> m_conditionGaugeAddUI; ///< The gained part of the gauge.
    Ref<UIButtonEvent> m_tapEvent;     ///< Its collider swallows taps while the effect plays.
    Ease m_gaugeMoveEase = Ease::OutSine;
    float m_duration = 0.6f; ///< Seconds.
    bool m_isInit = false;
    Tween m_gaugeAlphaTween, m_gaugeFillTween;
    KELM_FIELDS(m_rehearsalAnime, m_conditionGaugeAnime, m_conditionGaugeUI, m_conditionGaugeAddUI,
                m_tapEvent, m_gaugeMoveEase, m_duration)
};

} // namespace kelm::live_setup
