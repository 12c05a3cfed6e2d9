/*
 * Sets up one long-lived object and hands its parts to the code that uses them: animation timings
 * go into shared data objects, and each popup goes to its own class through `SetInstance`. After
 * that the popups are reached through their classes, while this object looks for mission notices
 * on every update. `m_instance` decides which object is the registered one, so creation,
 * destruction and `Clear` all have to agree on it.
 */
#include "app/system/system_scene.h"

#include "core/scene/object_lists.h"
#include "core/scene/template_copies.h"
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

KELM_COMPONENT(SystemScene)

void SystemScene::OnCreate() {
    // Leaving here, before anything is published, keeps a duplicate from replacing the timings and
    // popups of the registered scene with its own.
    if (m_instance) return DestroySceneObject();
    m_instance = this;
    DontDestroyOnLoad();
    m_activeObjectList.Active();
    m_deactiveObjectList.Deactive();
    // The values are copied into the shared data, so a later change to one of these fields has no
    // effect until it is set again.
    SetCheckBoxAnimData(m_checkBoxAnimData);
    SetSelectIconAnimData(m_selectIconAnimData);
    SetSimpleMenuSlideData(m_simpleMenuSlideData);
    SetThreeDMenuSlideData(m_threeDMenuSlideData);
    // The second card detail, for screens that are themselves opened from the first.
    const Ref<CardDetailUI> cardDetailUI2 = KelmUtils::CreateChild(GetSceneObject(), m_cardDetailUI);
    cardDetailUI2->GetSceneObject()->SetName("CardDetailUI2");
    ItemDetailUI::SetInstance(m_itemDetailUI);
    CardDetailUI::SetInstance(m_cardDetailUI->GetSceneObject(), cardDetailUI2->GetSceneObject());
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

void SystemScene::OnUpdate() {
    MngMissionData::OpenMissionClearDialog();
}

void SystemScene::OnDestroy() {
    // A duplicate that destroys itself comes through here too; the comparison keeps it from
    // unregistering the scene that stays.
    if (m_instance.Get() == this) m_instance = {};
}

void SystemScene::Clear() {
    // The reference is emptied before the destruction, so `OnDestroy` finds nothing of its own to
    // reset, and a scene created from then on can register.
    if (m_instance) std::exchange(m_instance, nullptr)->DestroySceneObject();
}

const CheckBoxAnimData& SystemScene::CheckBoxAnimData() {
    // The qualified name is needed: inside the class the plain one means this method, not the
    // type.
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
    // `Menu` and `ThreeDMenu` are two objects of one type, so setting the one leaves the other
    // alone.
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
