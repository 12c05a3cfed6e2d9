/*
 * Runs the requests that change a card's marks: seen, lent to others, locked. The two reusable
 * tasks build their steps on the first run, and the steps read a shared request object that each
 * Play fills before it starts them. A step that does not call next ends the run, and onCompleted
 * is then not reached.
 */
#include "ui/cards/card_tasks.h"

#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

void UpdateCardNewTask::Play(const PtrList<CardData>& cards, Action<> onCompleted) {
    // Null entries, cards without the mark and removed cards are left out, so the request names
    // just the cards that need it.
    const PtrList<CardData> seen = FindAll(
        cards, [](const Ptr<CardData>& card) { return card && card->IsNew() && card->IsNotRemoved(); });
    seen.empty() ? onCompleted() : MngCardData::SendUpdateCardNew(seen, std::move(onCompleted));
}

void card_detail::UpdateSupportCardTask::Play(const Ptr<CardData>& card, Action<> onCompleted) {
    // The steps are built once and would otherwise keep the first card; they hold the request, so
    // changing its content is enough.
    m_request->card = card;
    if (!std::exchange(m_isInit, true)) {
        const Ptr<Request> request = m_request;
        m_task.Add("already", [request](Action<> next) {
            if (!request->card->IsSupportCard()) return next();
            // next is not called here, so a card that is already lent out gets the notice and
            // neither the question nor the request.
            InfoBarUI::Open(SYSTEM_TEXT_ID::CARD_DETAIL_ALREADY_SUPPORT_CARD);
        });
        m_task.Add("check", [request](Action<> next) {
            // Passing next to the dialog makes the run wait for the player's answer.
            OpenOkCancel(FormatMessage(DIALOG_TEXT_ID::CARD_DETAIL_UPDATE_SUPPORT_CARD_CHECK,
                                       request->card->CardName()),
                         next);
        });
        m_task.Add("send", [request](Action<> next) {
            MngPlayerData::SendPlayerUpdateSupportCard(request->card, next);
        });
        m_task.Add("complete", [](Action<> next) {
            InfoBarUI::Open(SYSTEM_TEXT_ID::CARD_DETAIL_UPDATE_SUPPORT_CARD_COMPLETE);
            next();
        });
    }
    m_task.Play(std::move(onCompleted));
}

void card_detail::LockTask::Play(const Ptr<CardData>& card, bool isLock, Action<> onCompleted) {
    *m_request = {card, isLock};
    if (!std::exchange(m_isInit, true)) {
        // The steps capture the pointer and not the values, so a later run sees the card and the
        // lock state set above.
        const Ptr<Request> request = m_request;
        m_task.Add("send", [request](Action<> next) {
            MngCardData::SendUpdateCardLock(request->card, request->isLock, next);
        });
        m_task.Add("complete", [](Action<> next) { next(); });
    }
    m_task.Play(std::move(onCompleted));
}

} // namespace kelm
