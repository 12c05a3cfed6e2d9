/*
 * Shows what hot mode costs in stamina and what would be left. OK goes on to the recovery dialog
 * whether or not the stamina is enough.
 */
#include "produce/lesson/hot_check_ui.h"

#include "master/texts/enum_string.h"
#include "menu_kit/stamina/stamina_recovery_ui.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

KELM_COMPONENT(HotCheckUI)

void HotCheckUI::Open(const LessonData& lessonData, LESSON_POLICY_TYPE policy, Action<> onCompleted) {
    const u32 stamina = MngPlayerData::Stamina(), max = MngPlayerData::StaminaMax(),
              cost = lessonData.HotStamina();
    const bool isEnough = stamina >= cost;
    m_uiDialog->Open();
    m_titleLabelUI->SetText(SYSTEM_TEXT_ID::LESSON_HOT_CHECK_TITLE);
    m_messageLabelUI->SetText(SYSTEM_TEXT_ID::LESSON_HOT_CHECK_MESSAGE, cost, ToText(policy));
    m_enoughUI->SetActive(isEnough);
    m_shortUI->SetActive(!isEnough);
    for (const auto& label : m_staminaLabels) label->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, stamina, max);
    // The numbers are unsigned, so the difference is taken only when it cannot wrap: 30 - 20 shows
    // 10, but 10 - 20 would give a huge number.
    if (isEnough) m_afterLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, stamina - cost, max);

    // The assignment yields the closer itself, so the back event and the cancel button share it,
    // and it carries no onCompleted.
    m_uiDialog->SetBackEvent(m_cancelButtonUI->mReleased = m_uiDialog->Closer());
    m_okButtonUI->mReleased =
        Weak(this, [=, this] { m_staminaRecoveryUI->Open(cost, m_uiDialog->Closer(onCompleted)); });
}

void HotCheckUI::Close(Action<> onClosed) {
    m_uiDialog->Close(std::move(onClosed));
}

} // namespace kelm::lesson
