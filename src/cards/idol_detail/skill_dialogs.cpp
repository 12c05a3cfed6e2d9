/*
 * Fills two dialogs about one idol, one for her master skills and one for her abilities. Each
 * opening filters the managers' lists by character id, binds the buttons anew and rebuilds the
 * rows; closing clears the rows in the dialog's close callback. The abilities also pass through a
 * sort whose settings outlive a single opening, so data, sorted list, rows and button display have
 * to be renewed in that order.
 */
#include "cards/idol_detail/skill_dialogs.h"

#include "core/list_helpers.h"
#include "core/sequence.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/list_sort_dialogs.h"
#include "ui/icons/skill_icon.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_master_skill_data.h"

namespace kelm::idol_detail {

KELM_COMPONENT(MasterSkillItemUI)

void MasterSkillItemUI::SetDisp(const Ptr<MasterSkillData>& data) {
    m_data = data;
    UpdateDisp();
}

void MasterSkillItemUI::UpdateDisp() {
    // Validity is set before the early return, so a reused row that gets null or id 0 is marked
    // invalid; its old icon and texts are simply left in place.
    SetIsValid(m_data && m_data->Id() != 0);
    if (!m_data || m_data->Id() == 0) return;
    m_masterSkillIconUI->SetDisp(m_data);
    m_masterSkillIconUI->SetLevelActive(true);
    m_nameLabelUI->SetText(m_data->MasterSkillName());
    m_detailLabelUI->SetText(m_data->MasterSkillDetail());
}

KELM_COMPONENT(MasterSkillListUI)

KELM_COMPONENT(MasterSkillDialogUI)

void MasterSkillDialogUI::Open(u32 charaId) {
    m_uiDialog->Open();
    m_list = OrderBy(FindAllAtCharaId(MngMasterSkillData::List(), charaId), &MasterSkillData::MasterSkillId);
    const Action<> close = Weak(this, [this] { Close(); });
    m_uiDialog->SetBackEvent(close);
    // The back event, the background and the close button share one action, so each way out clears
    // the rows too.
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_masterSkillListUI->ClearAndCreate(m_list);
    m_emptyLabelUI->SetActive(m_list.empty());
    m_emptyLabelUI->SetText(SYSTEM_TEXT_ID::IDOL_DETAIL_MASTER_SKILL_EMPTY);
}

void MasterSkillDialogUI::Close(Action<> onCompleted) {
    m_uiDialog->Close(Weak(this, [this, onCompleted] {
        m_masterSkillListUI->Clear();
        // Closing by button passes no callback, hence the check.
        if (onCompleted) onCompleted();
    }));
}

KELM_COMPONENT(AbilityDialogUI)

void AbilityDialogUI::Open(u32 charaId) {
    m_uiDialog->Open();
    m_list = FindAllAtCharaId(MngAbilityData::List(), charaId);
    // The unsorted list is tested because the sorted one is padded and may hold entries even with
    // no ability.
    m_sortButtonUI->SetGrayOut(m_list.empty());
    m_ascButtonUI->SetGrayOut(m_list.empty());

    const Action<> close = Weak(this, [this] { Close(); });
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_sortButtonUI->mReleased = Weak(this, [this] {
        m_sortDialogUI->Open(m_sortData, Weak(this, [this](const Ptr<AbilitySortData>& decided) {
                                 // The decided order is copied, since Sort and the buttons read
                                 // the member; the rows are then created anew.
                                 m_sortData = *decided;
                                 Sort();
                                 m_abilityListUI->ClearAndCreate(m_sortedList);
                                 UpdateDisp();
                             }));
    });
    m_ascButtonUI->mReleased = Weak(this, [this] {
        m_sortData.Reverse();
        Sort();
        // Reversing keeps the same abilities, so the existing list is only given the new order and
        // its position is reset.
        m_abilityListUI->ResetPosition(m_sortedList);
        UpdateDisp();
    });
    Sort();
    m_abilityListUI->ClearAndCreate(m_sortedList);
    UpdateDisp();
}

void AbilityDialogUI::Sort() {
    // Sorting starts from the full list each time, so it must run again after either the list or
    // the order changes. The result is then padded with empty entries according to the list's
    // number of lines.
    m_sortedList = SortAtData(m_list, m_sortData);
    FillEmpty(m_sortedList, m_abilityListUI->Lines());
}

void AbilityDialogUI::UpdateDisp() {
    // Padding makes a test for an empty list useless here: a list of nothing but null entries must
    // still show the message.
    m_emptyLabelUI->SetActive(
        !Any(m_sortedList, [](const Ptr<AbilityData>& ability) { return bool(ability); }));
    m_emptyLabelUI->SetText(SYSTEM_TEXT_ID::ABILITY_EDIT_EMPTY);
    m_sortButtonUI->SetDisp(m_sortData);
    m_ascButtonUI->SetDisp(m_sortData);
}

void AbilityDialogUI::Close(Action<> onCompleted) {
    // The rows stay until the dialog reports that it has closed, and only then does the caller's
    // callback run.
    m_uiDialog->Close(Weak(this, [this, onCompleted] {
        m_abilityListUI->Clear();
        if (onCompleted) onCompleted();
    }));
}

} // namespace kelm::idol_detail
