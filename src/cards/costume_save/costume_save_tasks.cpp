/*
 * Runs the save, load and delete of a costume set as chains of steps: a question, the requests,
 * then a message. Each step receives the next one as a callback and passes it on, so a step that
 * never calls it ends the run there. The steps work on local copies of the card and set pointers,
 * so a later run that replaces the members does not redirect a chain already under way.
 */
#include "cards/costume_save/costume_save_tasks.h"

#include "cards/costume_save/costume_sets.h"
#include "core/task.h"
#include "master/texts/dialog_text.h"
#include "master/texts/system_text.h"
#include "protocol/messages/costume.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/costume_set_data.h"
#include "userdata/requests/card_requests.h"

namespace kelm::costume_save {

namespace {

/// A step that asks before the rest of its chain goes on.
Step Ask(std::function<FormattableDialogTextData()> text) {
    // The text comes from a function and is built when the step runs, so it shows the set's name
    // as it is at that moment.
    return [text](Action<> next) { OpenOkCancel2(text(), next); };
}

// Does not wait for the bar to close: the chain goes on as soon as it is opened.
Step Tell(SYSTEM_TEXT_ID done) {
    return [done](Action<> next) {
        OpenInfoBarUI(done);
        next();
    };
}

} // namespace

void SetTask::Play(bool isFitting, const Ptr<CardData>& cardData, const Ptr<CostumeSetData>& costumeSetData,
                   Action<> onCompleted) {
    m_isFitting = isFitting;
    m_cardData = cardData;
    m_costumeSetData = costumeSetData;
    const Ptr<CardData> card = m_cardData;
    const Ptr<CostumeSetData> set = m_costumeSetData;
    SingleTaskWithLog task;
    task.Add("警告ダイアログ表示", Ask([set] {
                 // An empty slot has no name to quote, so it gets a plain question; a filled one
                 // is asked about by name, as its content will be replaced.
                 return set->IsInvalid()
                            ? FormattableDialogTextData(GetMst(DIALOG_TEXT_ID::COSTUME_SAVE_SAVE_EMPTY))
                            : FormatMessage(DIALOG_TEXT_ID::COSTUME_SAVE_SAVE, set->SetName());
             }));
    task.Add("send_setting_card", [card, isFitting](Action<> next) {
        // While fitting, the card's setting is not sent and the chain goes straight on to the set.
        if (isFitting) return next();
        Protocol::SendSettingCard(*card, next);
    });
    // The set is put together inside the step, so it takes the card's parts and flags as they are
    // when the request goes out, not when the button was pressed.
    task.Add("send_set_costume_set",
             [card, set](Action<> next) { Protocol::send_set_costume_set(ToCostumeSet(*card, *set), next); });
    task.Add("成功", Tell(SYSTEM_TEXT_ID::COSTUME_SAVE_SAVE_COMPLETE_MESSAGE));
    task.Play("CostumeSaveScene.SetTask", std::move(onCompleted));
}

void SetNumTask::Keep(u8 setNum, const Ptr<CardData>& cardData, const Ptr<CostumeSetData>& costumeSetData) {
    m_setNum = setNum;
    m_cardData = cardData;
    m_costumeSetData = costumeSetData;
}

void LoadTask::Play(u8 setNum, const Ptr<CardData>& cardData, const Ptr<CostumeSetData>& costumeSetData,
                    Action<> onCompleted) {
    Keep(setNum, cardData, costumeSetData);
    const Ptr<CardData> card = m_cardData;
    const Ptr<CostumeSetData> set = m_costumeSetData;
    SingleTaskWithLog task;
    task.Add("警告ダイアログ表示",
             Ask([set] { return FormatMessage(DIALOG_TEXT_ID::COSTUME_SAVE_LOAD, set->SetName()); }));
    // This only tells the server; dressing the local card is left to the caller's completion.
    task.Add("send_load_costume_set", [card, setNum](Action<> next) {
        Protocol::send_load_costume_set(card->UniqId(), card->CharaId(), setNum, next);
    });
    task.Add("成功", Tell(SYSTEM_TEXT_ID::COSTUME_SAVE_LOAD_COMPLETE_MESSAGE));
    task.Play("CostumeSaveScene.LoadTask", std::move(onCompleted));
}

void DeleteTask::Play(u8 setNum, const Ptr<CardData>& cardData, const Ptr<CostumeSetData>& costumeSetData,
                      Action<> onCompleted) {
    Keep(setNum, cardData, costumeSetData);
    const Ptr<CostumeSetData> set = m_costumeSetData;
    // The request needs only the idol's id, so the chain keeps that instead of the card.
    const u32 charaId = m_cardData->CharaId();
    SingleTaskWithLog task;
    task.Add("警告ダイアログ表示", [set](Action<> next) {
        OpenOkCancel(FormatMessage(DIALOG_TEXT_ID::COSTUME_SAVE_DELETE, set->SetName()), next);
    });
    task.Add("send_delete_costume_set",
             [setNum, charaId](Action<> next) { Protocol::send_delete_costume_set(setNum, charaId, next); });
    task.Add("成功", [set, done = Tell(SYSTEM_TEXT_ID::COSTUME_SAVE_DELETE_COMPLETE_MESSAGE)](Action<> next) {
        // Comes after the server's step, so a failed request leaves the slot filled, and before
        // `next`, so the completion's redraw already finds it empty.
        set->Delete();
        done(std::move(next));
    });
    task.Play("CostumeSaveScene.DeleteTask", std::move(onCompleted));
}

} // namespace kelm::costume_save
