/*
 * Announces a title that was gained or lost. The overloads reduce a record, an id or a list of ids
 * to a master row and end in `DoOpen` on the registered popup. There a missing row calls back at
 * once, which lets a sequence of titles run on.
 */
#include "base/log.h"
#include "content/sound/se_player.h"
#include "core/task.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/icons/title_icon.h"
#include "ui/popups/new_item_popups.h"
#include "ui/shared_instance.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

void NewTitleUI::DoOpen(bool isAdd, const Ptr<TitleMst>& title, Action<> onCompleted) {
    // Checked before the sound and the dialog, so an unknown title leaves no trace on screen.
    if (!title) return onCompleted();
    SeTypeExt::Play(SeType::ITEM_GET);
    m_uiDialog->Open();
    m_okButtonUI->mReleased = m_uiDialog->Closer(std::move(onCompleted));
    // The back key runs the same action as the OK button, so either way out closes the dialog and
    // calls back.
    m_uiDialog->SetBackEvent(m_okButtonUI->mReleased);

    m_titleIconUI->SetDisp(title, MngPlayerData::FavoriteCharaId());
    m_detailLabelUI->SetText(title->TitleDetail());
    // A gained title has its own base and tip; a removed one only its line.
    m_addBaseUI->SetActive(isAdd);
    // Exactly one base is active. Both are set on each open, because the shared popup may still
    // show the other case from last time.
    m_deleteBaseUI->SetActive(!isAdd);
    m_infoAddLabelUI->SetText(SYSTEM_TEXT_ID::NEW_TITLE_INFO_ADD);
    m_infoDeleteLabelUI->SetText(SYSTEM_TEXT_ID::NEW_TITLE_INFO_DELETE);
    m_infoTipsLabelUI->SetText(SYSTEM_TEXT_ID::NEW_TITLE_INFO_TIPS);
}

void NewTitleUI::OnDestroy() {
    UnsetInstance(this);
}

KELM_COMPONENT(NewTitleUI)

void NewTitleUI::Open(bool isAdd, const Ptr<TitleMst>& title, Action<> onCompleted) {
    RegisteredInstance()->DoOpen(isAdd, title, std::move(onCompleted));
}

void NewTitleUI::Open(bool isAdd, const Ptr<TitleData>& title, Action<> onCompleted) {
    Open(isAdd, title->Mst(), std::move(onCompleted));
}

void NewTitleUI::Open(bool isAdd, u32 titleId, Action<> onCompleted) {
    const Ptr<TitleMst> title = TitleTable::FindAtTitleId(titleId);
    // Only logged: the null row still goes on to `DoOpen`, which calls back.
    if (!title) Log::Warning("no title {} to show", titleId);
    Open(isAdd, title, std::move(onCompleted));
}

void NewTitleUI::Open(bool isAdd, const List<u32>& titleIds, Action<> onCompleted) {
    // Each title gets `next` as its callback, so the following one waits until it has closed. For
    // ids 3, 99 and 5 with 99 unknown, closing 3 leads past 99 straight to 5.
    SingleTask::Play(
        titleIds, [isAdd](u32 id, Action<> next) { Open(isAdd, id, next); }, std::move(onCompleted));
}

} // namespace kelm
