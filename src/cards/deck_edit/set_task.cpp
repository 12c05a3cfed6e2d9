/*
 * Sends an edited main deck to the server through a chain that is built once and fed by shared
 * data.
 */
#include "cards/deck_edit/set_task.h"

#include "protocol/messages/deck.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::deck_edit {

void SetTask::Play(const Ptr<MainDeckData>& mainDeckData, Action<bool> onCompleted) {
    m_mainDeckData = mainDeckData;
    if (mainDeckData->IsEqualCardUniqIdList(*MngDeckData::MainDeckData())) return onCompleted(false);
    *m_sending = mainDeckData->Data();
    if (!m_task) {
        m_task.emplace();
        m_task->Add(
            [sending = m_sending](Action<> next) { Protocol::send_set_main_deck_data(*sending, next); });
        m_task->Add([](Action<> next) {
            MngTutorialFlag::ClearTutorialFlagIfOffline(TUTORIAL_FLAG::DECK_EDIT_PLAY);
            next();
        });
        m_task->Add([](Action<> next) { next(); });
    }
    m_task->Play([onCompleted] { onCompleted(true); });
}

} // namespace kelm::deck_edit
