#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/scene/object_lists.h"
#include "ui/buttons/check_box.h"
#include "ui/lists/select_icon_anim_data.h"
#include "ui/slides/slide_mover.h"

namespace kelm {

class AbilityDetailUI;
class BillingBuffInfoUI;
class BillingCheckUI;
class CardDetailUI;
class CardViewUI;
class CostumeDetailUI;
class ItemDetailUI;
class MasterSkillDetailUI;
class MissionNoticeUI;
class NewCostumeMultiUI;
class NewCostumeUI;
class NewTitleUI;
class SkillDetailUI;
class TipsDialogUI;
class TopicDialogUI;
class TutorialMessageUI;

/// The persistent scene of the shared popups, which their own headers open. It also shows the notices of
/// achieved missions as they come in, and gives the widgets across the game the timings of its scene data.
class SystemScene : public CachableBehaviour {
public:
    /// Destroys it, for the return to the title. The next start loads it again.
    static void Clear();

    /// The timings that the system scene has given, or their defaults before it.
    static const kelm::CheckBoxAnimData& CheckBoxAnimData();
    static void SetCheckBoxAnimData(const kelm::CheckBoxAnimData& data);
    static const kelm::SelectIconAnimData& SelectIconAnimData();
    static void SetSelectIconAnimData(const kelm::SelectIconAnimData& data);
    static const kelm::SimpleMenuSlideData& SimpleMenuSlideData();
    static void SetSimpleMenuSlideData(const kelm::SimpleMenuSlideData& data);
    static const kelm::SimpleMenuSlideData& ThreeDMenuSlideData();
    static void SetThreeDMenuSlideData(const kelm::SimpleMenuSlideData& data);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// The registered one; a second one destroys itself.
    static inline Ref<SystemScene> m_instance;

    ActiveObjectList m_activeObjectList;
    DeactiveObjectList m_deactiveObjectList;
    Ref<ItemDetailUI> m_itemDetailUI;
    /// Also the template of the second one.
    Ref<CardDetailUI> m_cardDetailUI;
    Ref<AbilityDetailUI> m_abilityDetailUI;
    Ref<SkillDetailUI> m_skillDetailUI;
    Ref<MasterSkillDetailUI> m_masterSkillDetailUI;
    Ref<CostumeDetailUI> m_costumeDetailUI;
    Ref<CardViewUI> m_cardViewUI;
    Ref<MissionNoticeUI> m_missionNoticeUI;
    Ref<NewCostumeUI> m_newCostumeUI;
    Ref<NewCostumeMultiUI> m_newCostumeMultiUI;
    Ref<NewTitleUI> m_newTitleUI;
    Ref<BillingCheckUI> m_billingCheckUI;
    Ref<TopicDialogUI> m_topicDialogUI;
    Ref<TutorialMessageUI> m_tutorialMessageUI;
    Ref<BillingBuffInfoUI> m_billingBuffInfoUI;
    // Where the scene data leaves a value out, the default stays.
    kelm::CheckBoxAnimData m_checkBoxAnimData = kelm::CheckBoxAnimData::Shared();
    kelm::SelectIconAnimData m_selectIconAnimData = kelm::SelectIconAnimData::Shared();
    kelm::SimpleMenuSlideData m_simpleMenuSlideData = kelm::SimpleMenuSlideData::Menu();
    kelm::SimpleMenuSlideData m_threeDMenuSlideData = kelm::SimpleMenuSlideData::ThreeDMenu();
    Ref<TipsDialogUI> m_tipsDialogUI;
    KELM_FIELDS(m_activeObjectList, m_deactiveObjectList, m_itemDetailUI, m_cardDetailUI, m_abilityDetailUI,
                m_skillDetailUI, m_masterSkillDetailUI, m_costumeDetailUI, m_cardViewUI, m_missionNoticeUI,
                m_newCostumeUI, m_newCostumeMultiUI, m_newTitleUI, m_billingCheckUI, m_topicDialogUI,
                m_tutorialMessageUI, m_billingBuffInfoUI, m_checkBoxAnimData, m_selectIconAnimData,
                m_simpleMenuSlideData, m_threeDMenuSlideData, m_tipsDialogUI)
};

} // namespace kelm
