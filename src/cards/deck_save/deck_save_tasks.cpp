/*
 * Runs the saving, loading, deleting and renaming of a slot as chains of steps, each step starting
 * the next one when it is done. A chain is built on the first Play and reused, while its steps
 * read their input from a shared fields object that each Play overwrites first. Two runs of one
 * task must therefore not overlap. Offline, saving and loading change the local decks instead of
 * asking the server to copy them.
 */
#include "cards/deck_save/deck_save_tasks.h"

#include "cards/deck_edit/set_task.h"
#include "core/kelm_utils.h"
#include "master/texts/dialog_text.h"
#include "master/texts/system_text.h"
#include "net/server_errors.h"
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

void SaveTask::Play(u8 deckNum, const Ptr<MainDeckData>& mainDeckData, const Ptr<SaveDeckData>& saveDeckData,
                    Action<> onCompleted) {
    *m_fields = {deckNum, mainDeckData, saveDeckData};
    // The steps capture the pointer to the fields, not the arguments of this call. After saving to
    // slot 3, a save to slot 7 reuses the chain and its steps read 7.
    if (!m_task) {
        const auto f = m_fields;
        m_task = AskSendTell(
            [f](Action<> next) {
                // An empty slot has no name to put into the question, and nothing in it would be
                // overwritten, so it gets a text of its own.
                if (f->m_saveDeckData->IsInvalid())
                    return OpenOkCancel(DIALOG_TEXT_ID::DECK_EDIT_DECK_SAVE_EMPTY, next);
                OpenOkCancel(
                    FormatMessage(DIALOG_TEXT_ID::DECK_EDIT_DECK_SAVE, f->m_saveDeckData->DeckName()), next);
            },
            {[f](Action<> next) {
                 // A step of its own for each save; it lives until it has answered.
                 const auto setTask = std::make_shared<deck_edit::SetTask>();
                 // Has to come before the slot is saved, since that request carries only a slot
                 // number and no cards: the server's main deck must already be the edited one. The
                 // bool is ignored, because an unchanged deck still has to be saved to the slot.
                 setTask->Play(f->m_mainDeckData, [setTask, next](bool) { next(); });
             },
             [f](Action<> next) {
                 // With no server to keep the slot, the unit is kept here.
                 if (KelmUtils::IsOffline()) {
                     MngDeckData::SetSaveDeckData(CreateSaveDeckDataP(f->m_deckNum, *f->m_mainDeckData));
                     return next();
                 }
                 Protocol::send_set_save_deck_data(f->m_deckNum, next);
             }},
            SYSTEM_TEXT_ID::DECK_EDIT_DECK_SAVE_COMPLETE_MESSAGE);
    }
    m_task->Play(std::move(onCompleted));
}

void LoadTask::Play(u8 deckNum, const Ptr<SaveDeckData>& saveDeckData, Action<> onCompleted) {
    *m_fields = {deckNum, saveDeckData};
    if (!m_task) {
        const auto f = m_fields;
        m_task = AskSendTell(
            [f](Action<> next) {
                OpenOkCancel(
                    FormatMessage(DIALOG_TEXT_ID::DECK_EDIT_DECK_LOAD, f->m_saveDeckData->DeckName()), next);
            },
            {[f](Action<> next) {
                // With no server to copy the slot, the main unit takes its cards here.
                if (KelmUtils::IsOffline()) {
                    // Changes the existing main deck object in place, so whoever already holds it
                    // sees the loaded cards.
                    MngDeckData::MainDeckData()->Set(SaveDeckDataExt::ToMainDeckDataP(*f->m_saveDeckData));
                    return next();
                }
                Protocol::send_load_save_deck_data(f->m_deckNum, next);
            }},
            SYSTEM_TEXT_ID::DECK_EDIT_DECK_LOAD_COMPLETE_MESSAGE);
    }
    m_task->Play(std::move(onCompleted));
}

void DeleteTask::Play(u8 deckNum, const Ptr<SaveDeckData>& saveDeckData, Action<> onCompleted) {
    *m_fields = {deckNum, saveDeckData};
    if (!m_task) {
        const auto f = m_fields;
        m_task = AskSendTell(
            [f](Action<> next) {
                OpenOkCancel(
                    FormatMessage(DIALOG_TEXT_ID::DECK_SAVE_DELETE_CHECK, f->m_saveDeckData->DeckName()),
                    next);
            },
            {[f](Action<> next) {
                MngDeckData::SendDeleteSaveDeck(f->m_deckNum, [f, next] {
                    // Only after the deletion has been answered, so a slot whose request fails
                    // keeps its content. The object is the one the caller passed in, which is how
                    // the screen learns of it.
                    f->m_saveDeckData->Delete();
                    next();
                });
            }},
            SYSTEM_TEXT_ID::DECK_SAVE_DELETE_COMPLETE_MESSAGE);
    }
    m_task->Play(std::move(onCompleted));
}

void SetDeckNameTask::Play(const Ptr<SaveDeckData>& saveDeckData, const string& deckName,
                           Action<> onCompleted) {
    *m_fields = {saveDeckData, deckName};
    if (!m_task) {
        const auto f = m_fields;
        m_task.emplace();
        // A single step without question or message, as the name dialog supplies the text for
        // both.
        m_task->Add([f](Action<> next) {
            const u8 deckNum = f->m_saveDeckData->DeckNum();
            Protocol::send_set_save_deck_name(
                deckNum, f->m_deckName,
                [f, deckNum, next] {
                    // The saved list is searched when the answer arrives, because it may hold
                    // another object for this number than the caller does. Both get the name; if
                    // they are the same object, it is just set twice.
                    if (const Ptr<SaveDeckData> saved =
                            SaveDeckDataExt::FindAtDeckNum(MngDeckData::SaveDeckList(), deckNum))
                        saved->SetDeckName(f->m_deckName);
                    f->m_saveDeckData->SetDeckName(f->m_deckName);
                    next();
                },
                ServerErrors::OnPlayerError);
        });
    }
    m_task->Play(std::move(onCompleted));
}

} // namespace kelm::deck_save
