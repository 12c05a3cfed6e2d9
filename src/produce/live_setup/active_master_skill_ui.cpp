/*
 * Lists the active master skills in a dialog, one row for each, or a line of text when there are
 * none. Open sorts the skills and hands them to the list, whose rows get theirs through SetDisp;
 * Close empties the list once the dialog has gone.
 */
#include "produce/live_setup/active_master_skill_ui.h"

#include "ui/dialogs/dialog.h"
#include "ui/icons/skill_icon.h"
#include "ui/idols/idol_face_ui.h"
#include "ui/lists/simple_scroll.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/master_skill_data.h"

namespace kelm::live_setup {

class ActiveMasterSkillItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<MasterSkillData>> {
public:
    void SetDisp(const Ptr<MasterSkillData>& skill) override {
        // Kept so that UpdateDisp can draw the row again without being handed the skill.
        m_data = skill;
        UpdateDisp();
    }

    /// Shows the skill it was given again; nothing before it has one.
    void UpdateDisp() override {
        if (!m_data) return;
        m_idolFaceUI->SetDisp(m_data->CharaId());
        m_masterSkillIconUI->SetDisp(m_data);
        m_masterSkillIconUI->SetLevelActive(true);
        m_nameLabelUI->SetText(m_data->MasterSkillName());
        m_detailLabelUI->SetText(m_data->MasterSkillDetail());
    }

private:
    Ref<IdolFaceUI> m_idolFaceUI;
    Ref<UIMasterSkillIcon> m_masterSkillIconUI;
    Ref<Label> m_nameLabelUI, m_detailLabelUI;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_idolFaceUI, m_masterSkillIconUI, m_nameLabelUI, m_detailLabelUI)
    Ptr<MasterSkillData> m_data;
};

class ActiveMasterSkillScrollUI : public MultilineScrollUI<ActiveMasterSkillItemUI> {};

class ActiveMasterSkillListUI
    : public UISimpleScrollBase<ActiveMasterSkillItemUI, Ptr<MasterSkillData>, ActiveMasterSkillScrollUI> {};

KELM_COMPONENT(ActiveMasterSkillItemUI)
KELM_COMPONENT(ActiveMasterSkillListUI)
KELM_COMPONENT(ActiveMasterSkillUI)

void ActiveMasterSkillUI::Open(PtrList<MasterSkillData> skills) {
    m_uiDialog->Open();
    // Ordered by character first and skill id second, so (1, 9) comes before (2, 3) and one
    // character's skills stand together.
    SortBy(skills, [](const Ptr<MasterSkillData>& skill) {
        return std::pair(skill->CharaId(), skill->MasterSkillId());
    });
    const Action<> close = Weak(this, [this] { Close(); });
    m_uiDialog->SetBackEvent(m_fadeUI->mReleased = m_closeButtonUI->mReleased = close);
    // Asked before the move below, after which the list can no longer tell.
    const bool isEmpty = skills.empty();
    m_activeMasterSkillListUI->ClearAndCreate(std::move(skills));
    m_emptyLabelUI->SetActive(isEmpty);
    m_emptyLabelUI->SetText(SYSTEM_TEXT_ID::LIVE_SETUP_ACTIVE_MASTER_SKILL_EMPTY);
}

void ActiveMasterSkillUI::Close(Action<> onClosed) {
    // The rows are cleared in the callback, so they stay in view while the dialog closes.
    m_uiDialog->Close(Weak(this, [this, onClosed] {
        m_activeMasterSkillListUI->ClearAndCreate({});
        onClosed();
    }));
}

} // namespace kelm::live_setup
