#include "cards/costume_edit/setting_task.h"

#include "master/texts/dialog_text.h"
#include "master/texts/system_text.h"
#include "protocol/messages/card.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/cards/card_data.h"
#include "userdata/requests/card_requests.h"

namespace kelm::costume_edit {

namespace {
using Send = void (*)(const CardData& card, Action<> onCompleted);

/// The chain that both decides share, built on the first play: the question, whose OK sounds the second
/// decide, the request that `send` makes of the card that `held` points to, and the completion's bar.
void Play(optional<SingleTaskReusable>& task, const std::shared_ptr<Ptr<CardData>>& held, Send send,
          Action<> onCompleted) {
    if (!task) {
        task.emplace();
        task->Add([](Action<> next) { OpenOkCancel2(DIALOG_TEXT_ID::COSTUME_EDIT_DECIDE_CHECK, next); });
        task->Add([held, send](Action<> next) { send(**held, next); });
        task->Add([](Action<> next) {
            OpenInfoBarUI(SYSTEM_TEXT_ID::COSTUME_EDIT_SETTING_COMPLETE_MESSAGE);
            next();
        });
    }
    task->Play(std::move(onCompleted));
}

void SendCharaCostumeSetting(const CardData& card, Action<> onCompleted) {
    Protocol::send_chara_costume_setting(static_cast<u8>(card.CharaId()), card.CostumeBodyId(),
                                         card.CostumeHeadId(), card.CostumeFaceId(), card.CostumeBackId(),
                                         onCompleted);
}
} // namespace

void SettingTask::Play(const Ptr<CardData>& card, Action<> onCompleted) {
    *m_cardData = card;
    costume_edit::Play(m_task, m_cardData, Protocol::SendSettingCard, std::move(onCompleted));
}

void CharaCostumeSettingTask::Play(const Ptr<CardData>& cardData, Action<> onCompleted) {
    *m_cardData = cardData;
    costume_edit::Play(m_task, m_cardData, SendCharaCostumeSetting, std::move(onCompleted));
}

} // namespace kelm::costume_edit
