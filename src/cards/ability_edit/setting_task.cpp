/*
 * Sends a card's chosen abilities in steps: ask, send, show the completion message, call back. The
 * chain is built at the first Play and then reused, so its steps read the card and the ids from
 * `m_sending`, which each Play overwrites before it starts the chain.
 */
#include "cards/ability_edit/setting_task.h"

#include "master/texts/system_text.h"
#include "protocol/messages/card.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm::ability_edit {

std::array<u32, 4> AbilityIdsOf(const PtrList<AbilityData>& abilities) {
    std::array<u32, 4> ids{};
    // Ids 7 and 9 give {7, 9, 0, 0}. A null entry gives 0 in its own place, and a fifth ability is
    // left out.
    for (int i = 0; i < 4; ++i) ids[i] = i < abilities.Count() && abilities[i] ? abilities[i]->Id() : 0;
    return ids;
}

void SettingTask::Play(const Ptr<CardData>& card, const PtrList<AbilityData>& abilities,
                       Action<> onCompleted) {
    *m_sending = {card, AbilityIdsOf(abilities)};
    if (!m_task) {
        m_task.emplace();
        m_task->Add([](Action<> next) { OpenOkCancel2(DIALOG_TEXT_ID::ABILITY_EDIT_DECIDE_CHECK, next); });
        // Captures the shared pointer, because captured values would stay those of the first Play.
        m_task->Add([sending = m_sending](Action<> next) {
            const CardData& card = *sending->card;
            const auto& [first, second, third, fourth] = sending->abilityIds;
            Protocol::send_setting_card(card.UniqId(), static_cast<u8>(card.CharaId()), card.CostumeBodyId(),
                                        card.CostumeHeadId(), card.CostumeFaceId(), card.CostumeBackId(),
                                        card.IsCostumeHeadDisp(), card.IsCostumeFaceDisp(),
                                        card.IsCostumeBackDisp(), first, second, third, fourth, next);
        });
        m_task->Add([](Action<> next) {
            OpenInfoBarUI(SYSTEM_TEXT_ID::ABILITY_EDIT_SETTING_COMPLETE_MESSAGE);
            next();
        });
    }
    m_task->Play(std::move(onCompleted));
}

} // namespace kelm::ability_edit
