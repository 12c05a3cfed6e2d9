#include "produce/live_setup/active_master_skill_ui.h"

#include "ui/dialogs/dialog.h"
#include "ui/icons/skill_icon.h"
#include "ui/idols/idol_face_ui.h"
#include "ui/lists/simple_scroll.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/master_skill_data.h"

namespace kelm::live_setup {

class ActiveMasterSkillItemUI : public ScrollItemBehaviour {
public:
    void SetDisp(const Ptr<MasterSkillData>& skill) {
        m_idolFaceUI->SetDisp(skill->CharaId());
        m_masterSkillIconUI->SetDisp(skill);
        m_masterSkillIconUI->SetLevelActive(true);
        m_nameLabelUI->SetText(skill->MasterSkillName());
        m_detailLabelUI->SetText(skill->MasterSkillDetail());
    }

private:
    Ref<IdolFaceUI> m_idolFaceUI;
    Ref<UIMasterSkillIcon> m_masterSkillIconUI;
    Ref<Label> m_nameLabelUI, m_detailLabelUI;
    KELM_FIELDS(m_idolFaceUI, m_masterSkillIconUI, m_nameLabelUI, m_detailLabelUI)
};

class ActiveMasterSkillListUI : public UISimpleScrollBase<ActiveMasterSkillItemUI, Ptr<MasterSkillData>> {};

KELM_COMPONENT(ActiveMasterSkillItemUI)
KELM_COMPONENT(ActiveMasterSkillListUI)
KELM_COMPONENT(ActiveMasterSkillUI)

void ActiveMasterSkillUI::Open(PtrList<MasterSkillData> skills) {
    SortBy(skills, [](const Ptr<MasterSkillData>& skill) {
        return std::pair(skill->CharaId(), skill->MasterSkillId());
    });
    m_uiDialog->Open();
    m_uiDialog->SetBackEvent(m_fadeUI->mReleased = m_closeButtonUI->mReleased = m_uiDialog->Closer());
    m_emptyLabelUI->SetActive(skills.empty());
    m_emptyLabelUI->SetText(SYSTEM_TEXT_ID::LIVE_SETUP_ACTIVE_MASTER_SKILL_EMPTY);
    m_listUI->ClearAndCreate(std::move(skills));
}

} // namespace kelm::live_setup
