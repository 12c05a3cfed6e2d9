#pragma once

#include "ui/popups/popup.h"

namespace kelm {

class ChallengeMissionItemUI;
class Label;
class LessonData;
class OnceRewardUI;
class QuestData;

/// A quest's three missions with their rewards, and the reward for all three: the `ChallengeMissionDetailUI`
/// piece of Layouts/Produce/missions.xml.
class ChallengeMissionDetailUI : public Popup {
public:
    /// Neither opens without a quest.
    void Open(const Ptr<QuestData>& quest);
    void Open(const Ptr<LessonData>& course);
    void UpdateDisp();

private:
    Ptr<QuestData> m_questData;
    List<Ref<ChallengeMissionItemUI>> m_missionItemUIList;
    Ref<OnceRewardUI> m_completeRewardUI;
    Ref<Label> m_completeRewardNameUI;
    KELM_MORE_FIELDS(Popup, m_missionItemUIList, m_completeRewardUI, m_completeRewardNameUI)
};

} // namespace kelm
