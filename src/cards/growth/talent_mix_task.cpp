/*
 * Carries out one attempt at raising a card's talent level as a chain of steps, each handed the
 * rest as `next`. The three opening checks end the run by showing a dialog without passing `next`
 * on. After the confirmation the request leaves the result data that picks the animation and fills
 * the result. Init must come before the first Play, since the steps are bound to the owner it
 * stores.
 */
#include "cards/growth/talent_mix_task.h"

#include "master/player/const.h"
#include "ui/cards/card_presentation.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/card_growth.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::growth {

void TalentMixTask::Init(const Object* owner) {
    m_owner = owner;
}

// Steps run in the order listed. Each is bound to the owner known at this moment, so a later Init
// with another owner would not rebind them.
void TalentMixTask::Build() {
    m_task.emplace();
    for (void (TalentMixTask::*step)(Action<>) :
         {&TalentMixTask::OpenLackLevelDialog, &TalentMixTask::OpenLackCurrencyDialog,
          &TalentMixTask::OpenLimitDialog, &TalentMixTask::OpenTalentMixCheckUI, &TalentMixTask::Send,
          &TalentMixTask::PlayAnim, &TalentMixTask::OpenTalentMixResultUI})
        m_task->Add(Weak(m_owner, [this, step](Action<> next) { (this->*step)(std::move(next)); }));
}

void TalentMixTask::Play(Ptr<CardData> baseCardData, const PtrList<CardData>& fabricCardList,
                         const PtrList<ItemData>& fabricItemList, Action<> onCompleted) {
    Store(std::move(baseCardData), fabricCardList, fabricItemList);
    // Built on the first run only; building on every press would throw away the chain made before.
    if (!m_task) Build();
    m_task->Play(std::move(onCompleted));
}

void TalentMixTask::OpenLackLevelDialog(Action<> next) {
    // Reaching the release level is enough: with a release level of 20, a player at 19 is stopped
    // and one at 20 goes on.
    if (MngPlayerData::Level() < GetValue(CONST_ID::RELEASE_LEVEL_TALENT_MIX))
        return OpenOk(DIALOG_TEXT_ID::TALENT_MIX_LACK_LEVEL);
    next();
}

void TalentMixTask::OpenLackCurrencyDialog(Action<> next) {
    // Only a price above the balance stops the run; an equal one passes.
    if (GetTalentMixNeedPrice(*m_baseCardData, *m_fabricCardList, *m_fabricItemList) >
        MngCurrencyData::Free())
        return OpenOk(DIALOG_TEXT_ID::TALENT_MIX_LACK_CURRENCY);
    next();
}

void TalentMixTask::OpenLimitDialog(Action<> next) {
    // The page's RefuseMore looks at the success rate alone, so the talent level limit is tested
    // here, before the player is asked to confirm.
    if (m_baseCardData->IsTalentLevelMax()) return OpenOk(DIALOG_TEXT_ID::TALENT_MIX_TALENT_LEVEL_LIMIT);
    next();
}

void TalentMixTask::OpenTalentMixCheckUI(Action<> next) {
    m_talentMixCheckUI->Open(
        *m_fabricCardList, *m_fabricItemList,
        {.info = SYSTEM_TEXT_ID::TALENT_MIX_TALENT_MIX_CHECK_INFO,
         .rareWarning = SYSTEM_TEXT_ID::TALENT_MIX_RARE_WARNING,
         .price = GetTotalTalentMixFabricPrice(*m_fabricCardList) +
                  GetTotalTalentMixFabricPrice(*m_fabricItemList),
         .successRate = m_baseCardData->GetTotalTalentRatePercent(*m_fabricCardList, *m_fabricItemList),
         .baseCard = m_baseCardData},
        std::move(next));
}

void TalentMixTask::Send(Action<> next) {
    SendAndKeep(&MngCardData::SendTalentMixCard, std::move(next));
}

// Runs once the request has handed on, and dereferences m_resultData without a test, so the result
// must be stored by then.
void TalentMixTask::PlayAnim(Action<> next) {
    m_talentMixCheckUI->CompleteClose();
    // Any other outcome ends the run here: no animation, no result, and the completion is not called.
    switch (m_resultData->SuccessType) {
    case TALENT_MIX_SUCCESS_TYPE::NORMAL: return m_successAnim->Play(m_baseCardData, std::move(next));
    // A failed roll passes `next` on as well, so it also reaches the result and the completion.
    case TALENT_MIX_SUCCESS_TYPE::FAILURE: return m_failureAnim->Play(m_baseCardData, std::move(next));
    default: return;
    }
}

void TalentMixTask::OpenTalentMixResultUI(Action<> next) {
    m_talentMixResultUI->OpenWithVoice(*m_resultData);
    next();
}

} // namespace kelm::growth
