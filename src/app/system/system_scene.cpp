#include "app/system/system_scene.h"

#include "core/scene/object_lists.h"
#include "core/scene/template_copies.h"
#include "platform/scene/component.h"
#include "ui/loading/loading_dialog.h"
#include "ui/loading/tips_dialog.h"
#include "ui/popups/billing_dialogs.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/card_view.h"
#include "ui/popups/costume_detail.h"
#include "ui/popups/item_detail.h"
#include "ui/popups/mission_notice.h"
#include "ui/popups/new_item_popups.h"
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
        SystemScene::SetCheckBoxAnimData(m_checkBoxAnimData);
        SystemScene::SetSelectIconAnimData(m_selectIconAnimData);
        SystemScene::SetSimpleMenuSlideData(m_simpleMenuSlideData);
        SystemScene::SetThreeDMenuSlideData(m_threeDMenuSlideData);
        // The second card detail, for screens that are themselves opened from the first.
        const Ref<SceneObject> cardDetailUI2 = KelmUtils::CreateChild(GetSceneObject(), m_cardDetailUI);
        cardDetailUI2->SetName("CardDetailUI2");
        ItemDetailUI::SetInstance(m_itemDetailUI);
        CardDetailUI::SetInstance(m_cardDetailUI, cardDetailUI2);
        AbilityDetailUI::SetInstance(m_abilityDetailUI);
        SkillDetailUI::SetInstance(m_skillDetailUI);
        MasterSkillDetailUI::SetInstance(m_masterSkillDetailUI);
        CostumeDetailUI::SetInstance(m_costumeDetailUI);
        CardViewUI::SetInstance(m_cardViewUI);
        NewCostumeUI::SetInstance(m_newCostumeUI);
        NewCostumeMultiUI::SetInstance(m_newCostumeMultiUI);
        NewTitleUI::SetInstance(m_newTitleUI);
        MissionNoticeUI::SetInstance(m_missionNoticeUI);
        BillingCheckUI::SetInstance(m_billingCheckUI);
        TopicDialogUI::SetInstance(m_topicDialogUI);
        TutorialMessageUI::SetInstance(m_tutorialMessageUI);
        TipsDialogUI::SetInstance(m_tipsDialogUI);
        BillingBuffInfoUI::SetInstance(m_billingBuffInfoUI);
    }

    void OnUpdate() override { MngMissionData::OpenMissionClearDialog(); }

    ActiveObjectList m_activeObjectList;
    DeactiveObjectList m_deactiveObjectList;
    Ref<ItemDetailUI> m_itemDetailUI;
    /// The object of the card detail, which is also the template of the second one.
    Ref<SceneObject> m_cardDetailUI;
    Ref<AbilityDetailUI> m_abilityDetailUI;
    Ref<SkillDetailUI> m_skillDetailUI;
    Ref<MasterSkillDetailUI> m_masterSkillDetailUI;
    Ref<CostumeDetailUI> m_costumeDetailUI;
    Ref<CardViewUI> m_cardViewUI;
    Ref<MissionNoticeUI> m_missionNoticeUI;
    /// The new-item popups, whose classes are their own files' business.
    Ref<SceneObject> m_newCostumeUI;
    Ref<SceneObject> m_newCostumeMultiUI;
    Ref<SceneObject> m_newTitleUI;
    Ref<BillingCheckUI> m_billingCheckUI;
    Ref<TopicDialogUI> m_topicDialogUI;
    Ref<TutorialMessageUI> m_tutorialMessageUI;
    Ref<BillingBuffInfoUI> m_billingBuffInfoUI;
    // Where the scene data leaves a value out, the default stays.
    CheckBoxAnimData m_checkBoxAnimData = CheckBoxAnimData::Shared();
    SelectIconAnimData m_selectIconAnimData = SelectIconAnimData::Shared();
    SimpleMenuSlideData m_simpleMenuSlideData = SimpleMenuSlideData::Menu();
    SimpleMenuSlideData m_threeDMenuSlideData = SimpleMenuSlideData::ThreeDMenu();
    Ref<TipsDialogUI> m_tipsDialogUI;
    KELM_FIELDS(m_activeObjectList, m_deactiveObjectList, m_itemDetailUI, m_cardDetailUI, m_abilityDetailUI,
                m_skillDetailUI, m_masterSkillDetailUI, m_costumeDetailUI, m_cardViewUI, m_missionNoticeUI,
                m_newCostumeUI, m_newCostumeMultiUI, m_newTitleUI, m_billingCheckUI, m_topicDialogUI,
                m_tutorialMessageUI, m_billingBuffInfoUI, m_checkBoxAnimData, m_selectIconAnimData,
                m_simpleMenuSlideData, m_threeDMenuSlideData, m_tipsDialogUI)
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
