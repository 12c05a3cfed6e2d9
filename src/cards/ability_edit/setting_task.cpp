#include "cards/ability_edit/setting_task.h"

#include "master/texts/system_text.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/requests/card_requests.h"

namespace kelm::ability_edit {

CardDataP WithAbilities(const CardDataP& card, const PtrList<AbilityData>& abilities) {
    CardDataP edited = card;
    u32* const slots[] = {&edited.ability_id1, &edited.ability_id2, &edited.ability_id3, &edited.ability_id4};
    for (int i = 0; i < 4; ++i) *slots[i] = i < abilities.Count() && abilities[i] ? abilities[i]->Id() : 0;
    return edited;
}

void SettingTask::Play(const Ptr<CardData>& card, const PtrList<AbilityData>& abilities,
                       Action<> onCompleted) {
    *m_sending = WithAbilities(card->Data(), abilities);
    if (!m_task) {
        m_task.emplace();
        m_task->Add([](Action<> next) { OpenOkCancel2(DIALOG_TEXT_ID::ABILITY_EDIT_DECIDE_CHECK, next); });
        m_task->Add(
            [sending = m_sending](Action<> next) { Protocol::SendSettingCard(CardData(*sending), next); });
        m_task->Add([](Action<> next) {
            OpenInfoBarUI(SYSTEM_TEXT_ID::ABILITY_EDIT_SETTING_COMPLETE_MESSAGE);
            next();
        });
    }
    m_task->Play(std::move(onCompleted));
}

} // namespace kelm::ability_edit
