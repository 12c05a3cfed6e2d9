#include "cards/deck_save/deck_save_tasks.h"

#include "cards/deck_edit/set_task.h"
#include "core/kelm_utils.h"
#include "master/texts/dialog_text.h"
#include "master/texts/system_text.h"
#include "protocol/messages/deck.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm::deck_save {

PtrList<SaveDeckData> CreateSlots(const PtrList<SaveDeckData>& saved, int count) {
    PtrList<SaveDeckData> slots;
    for (int n = 1; n <= count; ++n) {
        const auto deckNum = static_cast<u8>(n);
        const Ptr<SaveDeckData> deck = SaveDeckDataExt::FindAtDeckNum(saved, deckNum);
        slots.push_back(deck ? deck : New<SaveDeckData>(SaveDeckDataP{.deck_num = deckNum}, true));
    }
    return slots;
}

namespace {

/// The shape of every step of the screen: ask, send, and tell that it is done.
SingleTaskReusable AskSendTell(Step ask, std::initializer_list<Step> sends, SYSTEM_TEXT_ID done) {
    SingleTaskReusable task;
    task.Add(std::move(ask));
    for (const Step& send : sends) task.Add(send);
    task.Add([done](Action<> next) {
        OpenInfoBarUI(done);
        next();
    });
    return task;
}

} // namespace

struct SaveTask::Run {
    u8 deckNum = 0;
    Ptr<MainDeckData> mainDeckData;
    Ptr<SaveDeckData> slot;
    deck_edit::SetTask setTask;
};

void SaveTask::Play(u8 deckNum, const Ptr<MainDeckData>& mainDeckData, const Ptr<SaveDeckData>& slot,
                    Action<> onCompleted) {
    if (!m_run) m_run = std::make_shared<Run>();
    m_run->deckNum = deckNum;
    m_run->mainDeckData = mainDeckData;
    m_run->slot = slot;
    if (!m_task) {
        const auto run = m_run;
        m_task = AskSendTell(
            [run](Action<> next) {
                if (run->slot->IsInvalid())
                    return OpenOkCancel(DIALOG_TEXT_ID::DECK_EDIT_DECK_SAVE_EMPTY, next);
                OpenOkCancel(FormatMessage(DIALOG_TEXT_ID::DECK_EDIT_DECK_SAVE, run->slot->DeckName()), next);
            },
            {[run](Action<> next) { run->setTask.Play(run->mainDeckData, [next](bool) { next(); }); },
             [run](Action<> next) {
                 Protocol::send_set_save_deck_data(run->deckNum, [run, next] {
                     // Offline no push fills the slot, so the step does, from the deck on screen.
                     if (KelmUtils::IsOffline())
                         MngDeckData::SetSaveDeckData(CreateSaveDeckDataP(run->deckNum, *run->mainDeckData));
                     next();
                 });
             }},
            SYSTEM_TEXT_ID::DECK_EDIT_DECK_SAVE_COMPLETE_MESSAGE);
    }
    m_task->Play(std::move(onCompleted));
}

void LoadTask::Play(u8 deckNum, const Ptr<SaveDeckData>& slot, Action<> onCompleted) {
    *m_choice = {deckNum, slot};
    if (!m_task) {
        const auto c = m_choice;
        m_task = AskSendTell(
            [c](Action<> next) {
                OpenOkCancel(FormatMessage(DIALOG_TEXT_ID::DECK_EDIT_DECK_LOAD, c->slot->DeckName()), next);
            },
            {[c](Action<> next) {
                Protocol::send_load_save_deck_data(c->deckNum, [c, next] {
                    // Offline no push brings the slot's deck back as the main deck, so the step does.
                    if (KelmUtils::IsOffline())
                        MngDeckData::MainDeckData()->Set(SaveDeckDataExt::ToMainDeckDataP(*c->slot));
                    next();
                });
            }},
            SYSTEM_TEXT_ID::DECK_EDIT_DECK_LOAD_COMPLETE_MESSAGE);
    }
    m_task->Play(std::move(onCompleted));
}

void DeleteTask::Play(u8 deckNum, const Ptr<SaveDeckData>& slot, Action<> onCompleted) {
    *m_choice = {deckNum, slot};
    if (!m_task) {
        const auto c = m_choice;
        m_task = AskSendTell(
            [c](Action<> next) {
                OpenOkCancel(FormatMessage(DIALOG_TEXT_ID::DECK_SAVE_DELETE_CHECK, c->slot->DeckName()),
                             next);
            },
            {[c](Action<> next) {
                MngDeckData::SendDeleteSaveDeck(c->deckNum, [c, next] {
                    c->slot->Delete();
                    next();
                });
            }},
            SYSTEM_TEXT_ID::DECK_SAVE_DELETE_COMPLETE_MESSAGE);
    }
    m_task->Play(std::move(onCompleted));
}

} // namespace kelm::deck_save
