/*
 * Carries out one mix as a chain of steps, each of which receives the rest of the chain as `next`.
 * A step that does not pass `next` on ends the run there. Play stores the base card and the
 * selections for the steps, and the request leaves the result data that the last two steps read.
 * Init must come before Play.
 */
#include "cards/growth/mix_task.h"

#include "core/sequence.h"
#include "ui/cards/card_presentation.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/card_growth.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_currency_data.h"

namespace kelm::growth {

// Safe to repeat before every run: once the chain exists the call returns at once, so the first
// owner stays.
void MixTask::Init(const Object* owner) {
    if (m_task) return;
    m_owner = owner;
    m_task.emplace();
    // The order of this list is the order of the run: the checks come before the request, the
    // animation and result after it.
    for (void (MixTask::*step)(Action<>) :
         {&MixTask::OpenLackCurrencyDialog, &MixTask::OpenSameCheckUI, &MixTask::OpenMixCheckUI,
          &MixTask::Send, &MixTask::PlayAnim, &MixTask::OpenMixResultUI})
        m_task->Add(Weak(owner, [this, step](Action<> next) { (this->*step)(std::move(next)); }));
}

void MixTask::Play(Ptr<CardData> baseCardData, const PtrList<CardData>& fabricCardList,
                   const PtrList<ItemData>& fabricItemList, Action<> onCompleted) {
    Store(std::move(baseCardData), fabricCardList, fabricItemList);
    // Worked out once at the press and kept for the result step, which runs after the request.
    m_isChangePosition = Any(fabricItemList, &ItemData::IsMixPositionChange);
    m_task.value().Play(std::move(onCompleted));
}

void MixTask::OpenLackCurrencyDialog(Action<> next) {
    // A price equal to the balance passes: 1000 against 1000 goes on, 1001 ends the run with the
    // dialog.
    if (GetMixNeedPrice(*m_baseCardData, *m_fabricCardList, *m_fabricItemList) > MngCurrencyData::Free())
        return OpenOk(DIALOG_TEXT_ID::MIX_LACK_CURRENCY);
    next();
}

void MixTask::OpenSameCheckUI(Action<> next) {
    const u32 sameCardId = m_baseCardData->SameCardId();
    // Only cards are compared with the base; `next` goes to the dialog, which decides whether the
    // run continues.
    if (Any(*m_fabricCardList, [=](const Ptr<CardData>& card) { return card->SameCardId() == sameCardId; }))
        return OpenOkCancel(DIALOG_TEXT_ID::MIX_SAME_WARNING, std::move(next));
    next();
}

void MixTask::OpenMixCheckUI(Action<> next) {
    m_mixCheckUI->Open(*m_fabricCardList, *m_fabricItemList,
                       {.info = SYSTEM_TEXT_ID::MIX_MIX_CHECK_INFO,
                        .rareWarning = SYSTEM_TEXT_ID::MIX_RARE_WARNING,
                        .price = GetMixNeedPrice(*m_baseCardData, *m_fabricCardList, *m_fabricItemList)},
                       std::move(next));
}

void MixTask::Send(Action<> next) {
    SendAndKeep(&MngCardData::SendMixCard, std::move(next));
}

// Needs m_resultData to be set, as it is dereferenced without a test.
void MixTask::PlayAnim(Action<> next) {
    m_mixCheckUI->CompleteClose();
    // Any other outcome ends the run here: no animation, no result, and the completion is not called.
    switch (m_resultData->SuccessType) {
    case MIX_SUCCESS_TYPE::GREAT: return m_greatAnim->Play(m_baseCardData, std::move(next));
    case MIX_SUCCESS_TYPE::NORMAL: return m_successAnim->Play(m_baseCardData, std::move(next));
    default: return;
    }
}

void MixTask::OpenMixResultUI(Action<> next) {
    m_mixResultUI->OpenWithVoice(m_isChangePosition, *m_resultData);
    next();
}

} // namespace kelm::growth
