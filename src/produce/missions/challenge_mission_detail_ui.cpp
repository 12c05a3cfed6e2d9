/*
 * Fills a popup with a quest's missions, their rewards and the reward for completing them all.
 * Both `Open` overloads end in the one that takes a quest, which stores it, makes sure the rows
 * exist, shows the popup and then draws. `UpdateDisp` can be called again to redraw from the
 * stored quest.
 */
#include "produce/missions/challenge_mission_detail_ui.h"

#include "master/texts/bool_string.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/icons/reward_icon.h"
#include "userdata/quests/lesson_data.h"

namespace kelm {

namespace {

/// A reward that is greyed and stamped once it has been won.
void SetRewardDisp(UIRewardIcon& icon, SceneObject& getMark, const Ptr<RewardData>& reward, bool isGot) {
    icon.SetDisp(reward);
    icon.SetGrayOut(isGot);
    getMark.SetActive(isGot);
}

} // namespace

// One mission row. The trophy, the grey reward and the stamp all follow the same clear flag, so
// they cannot disagree.
class ChallengeMissionItemUI : public Component {
public:
    void SetDisp(const QuestMissionData& mission) {
        m_textUI->SetText(mission.Name());
        m_iconUI->SetSpriteName(ToIconTrophy(mission.IsClear()));
        SetRewardDisp(*m_rewardIconUI, *m_rewardGetUI, mission.RewardData(), mission.IsClear());
    }

private:
    Ref<Sprite> m_iconUI;
    Ref<Label> m_textUI;
    Ref<UIRewardIcon> m_rewardIconUI;
    Ref<SceneObject> m_rewardGetUI;
    KELM_FIELDS(m_iconUI, m_textUI, m_rewardIconUI, m_rewardGetUI)
};
KELM_COMPONENT(ChallengeMissionItemUI)
KELM_COMPONENT(ChallengeMissionDetailUI)

void ChallengeMissionDetailUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    // The number of rows is the upper limit for the mission list, because `UpdateDisp` uses a
    // mission's position as its row index.
    m_missionItemUIList = m_missionItemUIContainer.Instantiate<ChallengeMissionItemUI>(3);
}

void ChallengeMissionDetailUI::Open(const Ptr<QuestData>& quest) {
    // Returns before the stored quest is touched, so a null leaves what is shown as it was.
    if (!quest) return;
    m_questData = quest;
    Init();
    Show();
    UpdateDisp();
}

// Needs a quest stored by an earlier `Open`.
void ChallengeMissionDetailUI::UpdateDisp() {
    const PtrList<QuestMissionData> missions = m_questData->MissionList();
    for (int i = 0; i < missions.Count(); ++i) m_missionItemUIList[i]->SetDisp(*missions[i]);
    // Completion is taken from the quest's three own flags, not counted from the list drawn above.
    const bool isAllClear =
        m_questData->IsClearMission1() && m_questData->IsClearMission2() && m_questData->IsClearMission3();
    SetRewardDisp(*m_completeRewardIconUI, *m_completeRewardGetUI, m_questData->CompleteRewardData(),
                  isAllClear);
}

void ChallengeMissionDetailUI::Open(const Ptr<LessonData>& course) {
    if (course) Open(course->QuestData());
}

} // namespace kelm
