/*
 * Shows an ability with its level in a dialog and wires three ways of closing it, of which only
 * the decide button reports back.
 */
#include "ui/popups/set_dialog.h"

#include "ui/dialogs/dialog.h"
#include "ui/icons/skill_icon.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/ability_data.h"

namespace kelm {

KELM_COMPONENT(SetDialogUI)

void SetDialogUI::Open(const Ptr<AbilityData>& ability, bool canDecide, Action<> onCompleted) {
    m_uiDialog->Open();
    // `ability` must not be null, as its name and level are read below.
    m_abilityIconUI->SetDisp(ability);
    // An ability of no known kind has an empty name and detail.
    m_nameLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_NAME_WITH_LEVEL, ability->AbilityName(), ability->Level());
    m_detailLabelUI->SetText(ability->AbilityDetail());
    m_decideButtonUI->SetGrayOut(!canDecide);

    // The back key and the cancel button close without a callback, so `onCompleted` stands for a
    // yes alone.
    m_uiDialog->SetBackEvent(m_uiDialog->Closer());
    m_cancelButtonUI->mReleased = m_uiDialog->Closer();
    m_decideButtonUI->mReleased = m_uiDialog->Closer(std::move(onCompleted));
}

} // namespace kelm
