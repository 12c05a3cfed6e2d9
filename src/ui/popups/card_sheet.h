#pragma once

#include "core/selectable.h"
#include "ui/buttons/tab_button_list.h"
#include "ui/cards/card_params.h"
#include "ui/icons/skill_icon.h"

namespace kelm {

namespace card_detail {
class SkillListUI;
} // namespace card_detail

class AbilityBaseUIList;
class AbilityIconUIList;
class AppealPlateUI;

/// All that the card popup tells of a card: its growth and values, and the two tabs of what it can do.
class CardSheetUI : public CachableBehaviour {
public:
    KELM_NESTED_ENUM(TabType, APPEAL, SKILL);

    /// On each opening: both tab bases are live from the first, and the appeal tab shows, without a change
    /// being announced.
    void ShowFirstTab();
    /// Fills the skill list anew from the card.
    void PreUpdateDisp(const Ptr<CardData>& card);
    void SetDisp(const Ptr<CardData>& card, bool isPositionFix);

private:
    void OnCreate() override;
    void OnDestroy() override { m_selectedTabType.Dispose(); }
    /// The tab buttons show the selected tab, and only its base is opaque.
    void ApplyTab();
    void ShowGrowth(const CardData& card);
    void ShowCenterSkill(const Ptr<CardData>& card);
    void ShowAbilities(const Ptr<CardData>& card);

    Ref<Label> m_levelUI, m_expUI, m_chanceRankUI, m_dearUI, m_talentLevelUI, m_attackPowerUI;
    Ref<Sprite> m_expBarUI;
    Ref<CardParamUI> m_paramUI;
    List<Ref<card_detail::BestPositionUI>> m_bestPositionUIList;
    Ref<SceneObject> m_positionFixUI, m_positionNotFixUI;
    UITabButtonList<TabType> m_tabs;
    Selectable<TabType> m_selectedTabType;
    /// The appeal base and the skill base, in tab order.
    List<Ref<Widget>> m_baseUIList;
    bool m_isInit = false;
    Ref<AppealPlateUI> m_liveAppealUI, m_specialAppealUI;
    Ref<UISkillIcon> m_centerSkillIconUI;
    SkillLabelUI m_centerSkillLabelUI;
    Ref<card_detail::SkillListUI> m_skillListUI;
    Ref<AbilityBaseUIList> m_abilityBaseUIList;
    Ref<AbilityIconUIList> m_abilityIconUIList;
    Ref<SceneObject> m_specialAppealEmptyUI, m_centerSkillEmptyUI, m_skillEmptyUI, m_abilityEmptyUI;
    KELM_FIELDS(m_levelUI, m_expUI, m_chanceRankUI, m_dearUI, m_talentLevelUI, m_attackPowerUI, m_expBarUI,
                m_paramUI, m_bestPositionUIList, m_positionFixUI, m_positionNotFixUI, m_tabs, m_baseUIList,
                m_liveAppealUI, m_specialAppealUI, m_centerSkillIconUI, m_centerSkillLabelUI, m_skillListUI,
                m_abilityBaseUIList, m_abilityIconUIList, m_specialAppealEmptyUI, m_centerSkillEmptyUI,
                m_skillEmptyUI, m_abilityEmptyUI)
};

} // namespace kelm
