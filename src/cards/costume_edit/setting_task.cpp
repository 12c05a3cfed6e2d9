#include "cards/costume_edit/setting_task.h"

#include "master/texts/dialog_text.h"
#include "master/texts/system_text.h"
#include "protocol/messages/card.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/cards/card_data.h"
#include "userdata/requests/card_requests.h"

namespace kelm::costume_edit {

SettingTask::SettingTask() : SettingTask(Protocol::SendSettingCard) {}

void SettingTask::Play(const Ptr<CardData>& card, Action<> onCompleted) {
    *m_cardData = card;
    if (!m_task) {
        m_task.emplace();
        const auto held = m_cardData;
        m_task->Add([](Action<> next) { OpenOkCancel2(DIALOG_TEXT_ID::COSTUME_EDIT_DECIDE_CHECK, next); });
        m_task->Add([held, send = m_send](Action<> next) { send(**held, next); });
        m_task->Add([](Action<> next) {
            OpenInfoBarUI(SYSTEM_TEXT_ID::COSTUME_EDIT_SETTING_COMPLETE_MESSAGE);
            next();
        });
    }
    m_task->Play(std::move(onCompleted));
}

CharaCostumeSettingTask::CharaCostumeSettingTask()
    : SettingTask([](const CardData& card, Action<> onCompleted) {
          Protocol::send_chara_costume_setting(static_cast<u8>(card.CharaId()), card.CostumeBodyId(),
                                               card.CostumeHeadId(), card.CostumeFaceId(),
                                               card.CostumeBackId(), onCompleted);
      }) {}

} // namespace kelm::costume_edit
