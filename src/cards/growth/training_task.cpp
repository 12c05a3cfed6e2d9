/*
 * Runs one training as a chain of six steps, where each step is handed the `next` that starts the
 * one after it. The two checks come first and refuse by opening a dialog without calling `next`,
 * which ends the chain before anything is confirmed or sent. The steps take no card or material
 * arguments, so `Store` has to fill the members before the chain plays.
 */
#include "cards/growth/training_task.h"

#include "core/task.h"
#include "ui/cards/card_presentation.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/card_growth.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_currency_data.h"

namespace kelm::growth {

void TrainingTask::Play(Ptr<CardData> baseCardData, const PtrList<CardData>& fabricCardList,
                        const PtrList<ItemData>& fabricItemList, Action<> onCompleted) {
    Store(std::move(baseCardData), fabricCardList, fabricItemList);
    SingleTask task;
    // The order is binding: `PlayAnim` closes the confirmation opened before `Send`, and the last
    // step reads `m_resultData`, which belongs to the request.
    for (void (TrainingTask::*step)(Action<>) :
         {&TrainingTask::OpenLackCurrencyDialog, &TrainingTask::OpenLimitDialog,
          &TrainingTask::OpenTrainingCheckUI, &TrainingTask::Send, &TrainingTask::PlayAnim,
          &TrainingTask::OpenTrainingResultUI})
        task.Add(Weak(m_owner, [this, step](Action<> next) { (this->*step)(std::move(next)); }));
    task.Play(std::move(onCompleted));
}

void TrainingTask::OpenLackCurrencyDialog(Action<> next) {
    // An exact match passes: a need of 500 against 500 goes on, 501 against 500 opens the dialog.
    if (GetTrainingNeedPrice(*m_baseCardData, *m_fabricCardList, *m_fabricItemList) > MngCurrencyData::Free())
        return OpenOk(DIALOG_TEXT_ID::MIX_LACK_CURRENCY);
    next();
}

void TrainingTask::OpenLimitDialog(Action<> next) {
    if (m_baseCardData->IsChanceRankMax()) return OpenOk(DIALOG_TEXT_ID::TRAINING_CHANCE_RANK_LIMIT);
    next();
}

void TrainingTask::OpenTrainingCheckUI(Action<> next) {
    m_trainingCheckUI->Open(*m_fabricCardList, *m_fabricItemList,
                            {.info = SYSTEM_TEXT_ID::TRAINING_TRAINING_CHECK_INFO,
                             .rareWarning = SYSTEM_TEXT_ID::TRAINING_RARE_WARNING,
                             .price = GetTotalTrainingFabricPrice(*m_fabricCardList) +
                                      GetTotalTrainingFabricPrice(*m_fabricItemList)},
                            std::move(next));
}

void TrainingTask::Send(Action<> next) {
    SendAndKeep(&MngCardData::SendTrainingCard, std::move(next));
}

void TrainingTask::PlayAnim(Action<> next) {
    // The confirmation stays up during the request and is closed only here.
    m_trainingCheckUI->CompleteClose();
    m_trainingAnim->Play(m_baseCardData, std::move(next));
}

void TrainingTask::OpenTrainingResultUI(Action<> next) {
    m_trainingResultUI->OpenWithVoice(*m_resultData);
    next();
}

} // namespace kelm::growth
