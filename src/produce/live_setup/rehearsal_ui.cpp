/*
 * Shows a condition gauge, a dialog for a rehearsal's stamina cost, and the effect that raises the
 * gauge afterwards. RehearsalEffect drives the gauge: its animation's common event starts the
 * move, and a second sprite grows beside it to mark the gain. Completion travels back through
 * callbacks, from the gauge's tween to the effect and on to the caller. The tweens are kept in
 * fields, so that a new one can replace the old and destruction can stop them.
 */
#include "produce/live_setup/rehearsal_ui.h"

#include "master/player/const.h"
#include "master/quests/quest_condition.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/effects/animation_players.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/quests/ilesson_data.h"

namespace kelm::live_setup {

KELM_COMPONENT(ConditionGaugeUI)
KELM_COMPONENT(RehearsalCheckUI)
KELM_COMPONENT(RehearsalEffect)

void ConditionGaugeUI::UpdateGaugeDisp(const ILessonData& lesson, float duration, bool isAnime, Ease ease,
                                       Action<> onCompleted) {
    UpdateGaugeDisp(lesson.Condition(), lesson.ConditionMax(), lesson.TotalBonus(), duration, isAnime, ease,
                    std::move(onCompleted));
}

void ConditionGaugeUI::UpdateGaugeDisp(i32 condition, u32 conditionMax, i32 /*totalBonus*/, float duration,
                                       bool isAnime, Ease ease, Action<> onCompleted) {
    // A gauge without a length stays empty rather than divide by zero.
    const float target =
        conditionMax == 0 ? 0 : static_cast<float>(condition) / static_cast<float>(conditionMax);
    // Without animation everything happens inside this call: `onCompleted` has run before it
    // returns.
    if (!isAnime) {
        m_conditionGaugeUI->SetFillAmount(target);
        return ShowCondition(condition, conditionMax, onCompleted);
    }
    // Two tweens would write the fill in turn, so a running move ends before the next starts from
    // wherever the gauge stands. For 30 of 120 it heads for 0.25.
    m_tween.Kill();
    m_tween =
        Tweens::To(Weak(m_conditionGaugeUI, &Sprite::SetFillAmount), GaugeFillAmount(), target, duration)
            .SetEase(ease)
            .OnComplete(Weak(this, [=, this] { ShowCondition(condition, conditionMax, onCompleted); }));
}

void ConditionGaugeUI::ShowCondition(i32 condition, u32 conditionMax, const Action<>& onCompleted) {
    // The type follows from condition and maximum through the quest condition table, and picks
    // both sprites, so face and colour agree.
    const QUEST_CONDITION_TYPE type =
        QuestConditionMstExtensions::GetConditionType(QuestConditionTable::List(), condition, conditionMax);
    m_conditionIconUI->SetSpriteName(ToLessonIconSpriteName(type));
    m_conditionGaugeUI->SetSpriteName(ToLessonGaugeSpriteName(type));
    m_conditionLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, condition, conditionMax);
    // Last, so that the caller finds the face, the colour and the fraction already up to date.
    onCompleted();
}

float ConditionGaugeUI::GaugeFillAmount() const {
    return m_conditionGaugeUI->FillAmount();
}

void RehearsalCheckUI::Open(Action<> onConfirmed) {
    m_uiDialog->Open();
    // Signed 64-bit values keep the preview a plain difference: a stamina of 50 and a cost of 20
    // show 30. Nothing is spent here; that is left to `onConfirmed`.
    const i64 cost = GetValue(CONST_ID::LIVE_REHEARSAL_STAMINA), stamina = MngPlayerData::Stamina();
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::LIVE_SETUP_REHEARSAL_INFO, cost);
    m_warningLabelUI->SetText(SYSTEM_TEXT_ID::LIVE_SETUP_REHEARSAL_WARNING);
    m_beforeStaminaUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, stamina, MngPlayerData::StaminaMax());
    m_afterStaminaUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, stamina - cost, MngPlayerData::StaminaMax());
    m_uiDialog->SetBackEvent(m_noButtonUI->mReleased = m_uiDialog->Closer());
    m_yesButtonUI->mReleased = m_uiDialog->Closer(std::move(onConfirmed));
}

void RehearsalEffect::OnCreate() {
    Init();
    // Off until Play, or the effect would swallow taps while idle.
    m_tapEvent->SetColliderEnabled(false);
}

void RehearsalEffect::Init() {
    // Play may come before OnCreate, so both call this; `exchange` returns the old flag, and the
    // second call leaves at once.
    if (std::exchange(m_isInit, true)) return;
    m_conditionGaugeAddUI->SetActive(false);
}

void RehearsalEffect::Play(const ILessonData& lesson, Action<> onCompleted) {
    Init();
    m_tapEvent->SetColliderEnabled(true);
    m_rehearsalAnime->Play();
    // Hooked before the animation plays, so its event finds the handler. Condition and maximum are
    // copied, because the event can come after the `lesson` reference has ended.
    m_conditionGaugeAnime->mOnCommon =
        Weak(this, [=, this, condition = i32{lesson.Condition()}, max = lesson.ConditionMax()] {
            RaiseGauge(condition, max, onCompleted);
        });
    m_conditionGaugeAnime->Play(Weak(this, &RehearsalEffect::FadeOutGain));
}

void RehearsalEffect::RaiseGauge(i32 condition, u32 conditionMax, const Action<>& onCompleted) {
    m_conditionGaugeUI->UpdateGaugeDisp(condition, conditionMax, 0, m_duration, true, m_gaugeMoveEase,
                                        Weak(this, [this, onCompleted] {
                                            // Taps pass again as soon as the gauge arrives, before
                                            // the caller goes on; the gain's fade-out is not
                                            // awaited.
                                            m_tapEvent->SetColliderEnabled(false);
                                            onCompleted();
                                        }));
    // The gauge's tween has not stepped yet: the gained part starts where the gauge stands.
    const float from = m_conditionGaugeUI->GaugeFillAmount();
    m_gaugeFillTween.Kill();
    const float to = conditionMax == 0 ? 0 : static_cast<float>(condition) / static_cast<float>(conditionMax);
    // Same target, duration and ease as the gauge's own tween, so both edges move together: from
    // 0.25 to 0.5 for 60 of 120.
    m_gaugeFillTween = Tweens::To(Weak(m_conditionGaugeAddUI, &Sprite::SetFillAmount), from, to, m_duration)
                           .SetEase(m_gaugeMoveEase);
    FadeInGain();
}

void RehearsalEffect::FadeInGain() {
    m_conditionGaugeAddUI->SetActive(true);
    m_conditionGaugeAddUI->SetAlpha(0);
    FadeGain(0, 1);
}

void RehearsalEffect::FadeOutGain() {
    m_conditionGaugeAddUI->SetAlpha(1);
    FadeGain(1, 0);
}

void RehearsalEffect::FadeGain(float from, float to) {
    // Both fades share this tween, so a fade-out replaces a fade-in that is still running instead
    // of fighting over the alpha.
    m_gaugeAlphaTween.Kill();
    m_gaugeAlphaTween = Tweens::To(Weak(m_conditionGaugeAddUI, &Sprite::SetAlpha), from, to, m_duration);
}

void RehearsalEffect::OnDestroy() {
    m_gaugeAlphaTween.Kill();
    m_gaugeFillTween.Kill();
}

} // namespace kelm::live_setup
