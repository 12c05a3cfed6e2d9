#include "ui/cards/card_tasks.h"

#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

void UpdateCardNewTask::Play(const PtrList<CardData>& cards, Action<> onCompleted) {
    const PtrList<CardData> seen = FindAll(
        cards, [](const Ptr<CardData>& card) { return card && card->IsNew() && card->IsNotRemoved(); });
    seen.empty() ? onCompleted() : MngCardData::SendUpdateCardNew(seen, std::move(onCompleted));
}

void UpdateSupportCardTask::Play(const Ptr<CardData>& card, Action<> onCompleted) {
    if (card->IsSupportCard()) return InfoBarUI::Open(SYSTEM_TEXT_ID::CARD_DETAIL_ALREADY_SUPPORT_CARD);
    OpenOkCancel(FormatMessage(DIALOG_TEXT_ID::CARD_DETAIL_UPDATE_SUPPORT_CARD_CHECK, card->CardName()), [=] {
        MngPlayerData::SendPlayerUpdateSupportCard(card, [onCompleted] {
            InfoBarUI::Open(SYSTEM_TEXT_ID::CARD_DETAIL_UPDATE_SUPPORT_CARD_COMPLETE);
            onCompleted();
        });
    });
}

void KelmUtils::OpenOverCardDialog(const Action<>& onCompleted) {
    MngCardData::IsLimit() ? OpenOk(DIALOG_TEXT_ID::PRODUCE_CARD_LIMIT) : onCompleted();
}

} // namespace kelm
