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

namespace kelm::live_setup {

KELM_COMPONENT(ConditionGaugeUI)
KELM_COMPONENT(RehearsalCheckUI)
KELM_COMPONENT(RehearsalEffect)

void ConditionGaugeUI::UpdateGaugeDisp(Condition condition, float duration, Ease ease, Action<> onCompleted) {
    m_tween.Kill();
    m_tween = Tweens::To(Weak(m_conditionGaugeUI, &Sprite::SetFillAmount), GaugeFillAmount(),
                         condition.Share(), duration)
                  .SetEase(ease);
    m_tween.OnComplete(Weak(this, [=, this] {
        const QUEST_CONDITION_TYPE type = QuestConditionMstExtensions::GetConditionType(
            QuestConditionTable::List(), condition.value, condition.max);
        m_conditionIconUI->SetSpriteName(ToLessonIconSpriteName(type));
        m_conditionGaugeUI->SetSpriteName(ToLessonGaugeSpriteName(type));
        m_conditionLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, condition.value, condition.max);
        onCompleted();
    }));
    if (duration <= 0) m_tween.Complete();
}

float ConditionGaugeUI::GaugeFillAmount() const {
    return m_conditionGaugeUI->FillAmount();
}

void RehearsalCheckUI::Open(Action<> onConfirmed) {
    const i64 cost = GetValue(CONST_ID::LIVE_REHEARSAL_STAMINA), stamina = MngPlayerData::Stamina();
    m_uiDialog->Open();
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::LIVE_SETUP_REHEARSAL_INFO, cost);
    m_warningLabelUI->SetText(SYSTEM_TEXT_ID::LIVE_SETUP_REHEARSAL_WARNING);
    m_beforeStaminaUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, stamina, MngPlayerData::StaminaMax());
    m_afterStaminaUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, stamina - cost, MngPlayerData::StaminaMax());
    m_uiDialog->SetBackEvent(m_noButtonUI->mReleased = m_uiDialog->Closer());
    m_yesButtonUI->mReleased = m_uiDialog->Closer(std::move(onConfirmed));
}

void RehearsalEffect::Play(Condition after, Action<> onCompleted) {
    m_tapEvent->SetActive(true);
    m_rehearsalAnime->Play();
    m_conditionGaugeAnime->mOnCommon = Weak(this, [=, this] { RaiseGauge(after, onCompleted); });
    m_conditionGaugeAnime->Play(Weak(this, [this] { FadeGain(1, 0); }));
}

void RehearsalEffect::RaiseGauge(Condition after, const Action<>& onCompleted) {
    m_gaugeFillTween.Kill();
    m_gaugeFillTween = Tweens::To(Weak(m_conditionGaugeAddUI, &Sprite::SetFillAmount),
                                  m_conditionGaugeUI->GaugeFillAmount(), after.Share(), m_duration)
                           .SetEase(m_gaugeMoveEase);
    FadeGain(0, 1);
    m_conditionGaugeUI->UpdateGaugeDisp(after, m_duration, m_gaugeMoveEase, Weak(this, [this, onCompleted] {
                                            m_tapEvent->SetActive(false);
                                            onCompleted();
                                        }));
}

void RehearsalEffect::FadeGain(float from, float to) {
    m_gaugeAlphaTween.Kill();
    m_gaugeAlphaTween = Tweens::To(Weak(m_conditionGaugeAddUI, &Sprite::SetAlpha), from, to, m_duration);
}

void RehearsalEffect::OnDestroy() {
    m_gaugeAlphaTween.Kill();
    m_gaugeFillTween.Kill();
}

} // namespace kelm::live_setup
