#pragma once

#include "produce/course_menu/quest_widgets.h"
#include "ui/lists/simple_scroll.h"

namespace kelm {
class IdolFaceUI;
class UIButtonEvent;
} // namespace kelm

namespace kelm::episode_select {

/// One episode at one difficulty.
class StoryItemUI : public ScrollItemBehaviour {
public:
    void SetDisp(const Ptr<QuestData>& quest);
    UIButtonEvent& Button() const { return *m_baseUI; }

private:
    Ref<UIButtonEvent> m_baseUI;
    Ref<QuestStatusUI> m_statusUI;
    Ref<Label> m_numberLabelUI, m_nameLabelUI, m_staminaLabelUI, m_difficultLabelUI;
    Ref<SceneObject> m_guestCharaUI;
    Ref<IdolFaceUI> m_charaIconUI;
    Ref<MissionTrophiesUI> m_trophiesUI;
    Ref<OnceRewardUI> m_rewardUI;
    KELM_FIELDS(m_baseUI, m_statusUI, m_numberLabelUI, m_nameLabelUI, m_staminaLabelUI, m_difficultLabelUI,
                m_guestCharaUI, m_charaIconUI, m_trophiesUI, m_rewardUI)
};

class StoryListUI : public UISimpleScrollBase<StoryItemUI, Ptr<QuestData>> {
public:
    Action<Ptr<QuestData>> mReleased;

private:
    void OnInitializedItem(const Ref<StoryItemUI>& cell, int index, const Ptr<QuestData>& quest) override;
};

} // namespace kelm::episode_select
