#include "app/system/system_scene.h"

#include "core/scene/object_lists.h"
#include "platform/scene/component.h"
#include "ui/loading/tips_dialog.h"
#include "ui/popups/billing_dialogs.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/card_view.h"
#include "ui/popups/costume_detail.h"
#include "ui/popups/mission_notice.h"
#include "ui/popups/skill_details.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/managers/mng_mission_data.h"

namespace kelm {

namespace {

Ref<Component> instance;

} // namespace

class SystemSceneRoot : public Component {
    void OnCreate() override {
        if (instance) return DestroySceneObject();
        instance = this;
        DontDestroyOnLoad();
        m_activeObjectList.Active();
        m_deactiveObjectList.Deactive();
        // Screens may have these too.
        TutorialMessageUI::SetInstance(GetComponentInChildren<TutorialMessageUI>(true));
        SkillDetailUI::SetInstance(GetComponentInChildren<SkillDetailUI>(true));
        AbilityDetailUI::SetInstance(GetComponentInChildren<AbilityDetailUI>(true));
        MasterSkillDetailUI::SetInstance(GetComponentInChildren<MasterSkillDetailUI>(true));
        CardDetailUI::SetInstance(m_cardDetailUI, m_cardDetailUI2);
        CardViewUI::SetInstance(GetComponentInChildren<CardViewUI>(true));
        CostumeDetailUI::SetInstance(GetComponentInChildren<CostumeDetailUI>(true));
        MissionNoticeUI::SetInstance(GetComponentInChildren<MissionNoticeUI>(true));
        BillingCheckUI::SetInstance(GetComponentInChildren<BillingCheckUI>(true));
        BillingBuffInfoUI::SetInstance(GetComponentInChildren<BillingBuffInfoUI>(true));
        TipsDialogUI::SetInstance(GetComponentInChildren<TipsDialogUI>(true));
        SystemScene::SetCheckBoxAnimData(m_checkBoxAnimData);
        SystemScene::SetSelectIconAnimData(m_selectIconAnimData);
        SystemScene::SetSimpleMenuSlideData(m_simpleMenuSlideData);
        SystemScene::SetThreeDMenuSlideData(m_threeDMenuSlideData);
    }

    void OnUpdate() override { MngMissionData::OpenMissionClearDialog(); }

    ActiveObjectList m_activeObjectList;
    DeactiveObjectList m_deactiveObjectList;
    Ref<SceneObject> m_cardDetailUI;
    Ref<SceneObject> m_cardDetailUI2;
    // Where the scene data leaves a value out, the default stays.
    CheckBoxAnimData m_checkBoxAnimData = CheckBoxAnimData::Shared();
    SelectIconAnimData m_selectIconAnimData = SelectIconAnimData::Shared();
    SimpleMenuSlideData m_simpleMenuSlideData = SimpleMenuSlideData::Menu();
    SimpleMenuSlideData m_threeDMenuSlideData = SimpleMenuSlideData::ThreeDMenu();
    KELM_FIELDS(m_activeObjectList, m_deactiveObjectList, m_cardDetailUI, m_cardDetailUI2, m_checkBoxAnimData,
                m_selectIconAnimData, m_simpleMenuSlideData, m_threeDMenuSlideData)
};
KELM_COMPONENT(SystemSceneRoot)

void SystemScene::Clear() {
    if (instance) std::exchange(instance, nullptr)->DestroySceneObject();
}

const CheckBoxAnimData& SystemScene::CheckBoxAnimData() {
    return kelm::CheckBoxAnimData::Shared();
}
void SystemScene::SetCheckBoxAnimData(const kelm::CheckBoxAnimData& data) {
    kelm::CheckBoxAnimData::Shared() = data;
}
const SelectIconAnimData& SystemScene::SelectIconAnimData() {
    return kelm::SelectIconAnimData::Shared();
}
void SystemScene::SetSelectIconAnimData(const kelm::SelectIconAnimData& data) {
    kelm::SelectIconAnimData::Shared() = data;
}
const SimpleMenuSlideData& SystemScene::SimpleMenuSlideData() {
    return kelm::SimpleMenuSlideData::Menu();
}
void SystemScene::SetSimpleMenuSlideData(const kelm::SimpleMenuSlideData& data) {
    kelm::SimpleMenuSlideData::Menu() = data;
}
const SimpleMenuSlideData& SystemScene::ThreeDMenuSlideData() {
    return kelm::SimpleMenuSlideData::ThreeDMenu();
}
void SystemScene::SetThreeDMenuSlideData(const kelm::SimpleMenuSlideData& data) {
    kelm::SimpleMenuSlideData::ThreeDMenu() = data;
}

} // namespace kelm
