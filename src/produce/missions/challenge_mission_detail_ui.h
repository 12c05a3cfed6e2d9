#pragma once

#include "ui/layout/layout_helpers.h"
#include "ui/popups/popup.h"

namespace kelm {

class ChallengeMissionItemUI;
class Label;
class LessonData;
class QuestData;
class UIRewardIcon;

/// A quest's three missions with their rewards, and the reward for all three: the `ChallengeMissionDetailUI`
/// piece of Layouts/Produce/missions.xml.
class ChallengeMissionDetailUI : public Popup {
public:
    /// Neither opens without a quest.
    void Open(const Ptr<QuestData>& quest);
    void Open(const Ptr<LessonData>& course);
    void UpdateDisp();
    /// Makes the three mission rows from the container, the first time.
    void Init();

private:
    void OnCreate() override { Init(); }

    ContainerUI m_missionItemUIContainer;
    List<Ref<ChallengeMissionItemUI>> m_missionItemUIList;
    /// The reward for all three missions, greyed and stamped once they are.
    Ref<UIRewardIcon> m_completeRewardIconUI;
    Ref<SceneObject> m_completeRewardGetUI;
    Ptr<QuestData> m_questData;
    bool m_isInit = false;
    KELM_MORE_FIELDS(Popup, m_missionItemUIContainer, m_completeRewardIconUI, m_completeRewardGetUI)
};

} // namespace kelm
