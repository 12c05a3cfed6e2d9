#pragma once

#include "core/enums/produce_type.h"
#include "produce/course_menu/quest_widgets.h"
#include "ui/lists/simple_scroll.h"

namespace kelm {
class IdolFaceUI;
class UIButtonEvent;
class UIRewardIcon;
} // namespace kelm

namespace kelm::episode_select {

/// What a row tells of its episode, in the main story's look or an event's.
class StoryInfoUI : public Component {
public:
    void SetDisp(const Ptr<QuestData>& quest);

private:
    Ref<Label> m_numberLabelUI, m_nameLabelUI;
    Ref<SceneObject> m_guestCharaTitleUI;
    Ref<IdolFaceUI> m_charaIconUI;
    Ref<Label> m_staminaLabelUI, m_difficultLabelUI;
    Ref<Sprite> m_missionIconUI1, m_missionIconUI2, m_missionIconUI3;
    /// The first first-clear reward, greyed and stamped once the quest is cleared. It takes no touch.
    Ref<UIRewardIcon> m_rewardIconUI;
    Ref<SceneObject> m_rewardGetUI;
    KELM_FIELDS(m_numberLabelUI, m_nameLabelUI, m_guestCharaTitleUI, m_charaIconUI, m_staminaLabelUI,
                m_difficultLabelUI, m_missionIconUI1, m_missionIconUI2, m_missionIconUI3, m_rewardIconUI,
                m_rewardGetUI)
};

/// One episode at one difficulty.
class StoryItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<QuestData>> {
public:
    /// Nothing without a quest; a quest of id 0 leaves the row blank and untouchable.
    void SetDisp(const Ptr<QuestData>& quest) override;
    /// Shows the row's quest again.
    void UpdateDisp() override { SetDisp(m_data); }
    /// The main story shows the produce panel, any other kind the event panel.
    void SetProduceType(PRODUCE_TYPE produceType) { m_produceType = produceType; }
    UIButtonEvent& Button() const { return *m_baseUI; }

private:
    Ref<UIButtonEvent> m_baseUI;
    Ref<SceneObject> m_newIconUI, m_clearIconUI, m_completeIconUI;
    Ref<StoryInfoUI> m_produceInfoUI, m_eventInfoUI;
    Ptr<QuestData> m_data;
    PRODUCE_TYPE m_produceType = PRODUCE_TYPE::MAIN_STORY;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_newIconUI, m_clearIconUI, m_completeIconUI,
                     m_produceInfoUI, m_eventInfoUI)
};

/// The scroll view under the rows of `StoryListUI`.
class StoryScrollUI : public MultilineScrollUI<StoryItemUI> {};

class StoryListUI : public UISimpleScrollBase<StoryItemUI, Ptr<QuestData>, StoryScrollUI> {
public:
    Action<Ptr<QuestData>> mReleased;

    /// Given to every row, those made later too.
    void SetProduceType(PRODUCE_TYPE produceType);

private:
    void OnInitializedItem(const Ref<StoryItemUI>& cell, int index, const Ptr<QuestData>& quest) override;
    void OnDestroy() override { mReleased = {}; }

    PRODUCE_TYPE m_produceType = PRODUCE_TYPE::MAIN_STORY;
};

} // namespace kelm::episode_select
