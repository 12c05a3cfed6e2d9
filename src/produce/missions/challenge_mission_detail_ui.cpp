#include "produce/missions/challenge_mission_detail_ui.h"

#include "master/texts/bool_string.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "produce/course_menu/quest_widgets.h"
#include "userdata/quests/lesson_data.h"

namespace kelm {

class ChallengeMissionItemUI : public Component {
public:
    void SetDisp(const QuestMissionData& mission) {
        m_textUI->SetText(mission.Name());
        m_iconUI->SetSpriteName(ToIconTrophy(mission.IsClear()));
        m_rewardUI->SetDisp(mission.RewardData(), mission.IsClear());
    }

private:
    Ref<Sprite> m_iconUI;
    Ref<Label> m_textUI;
    Ref<OnceRewardUI> m_rewardUI;
    KELM_FIELDS(m_iconUI, m_textUI, m_rewardUI)
};
KELM_COMPONENT(ChallengeMissionItemUI)
KELM_COMPONENT(ChallengeMissionDetailUI)

void ChallengeMissionDetailUI::Open(const Ptr<QuestData>& quest) {
    if (!quest) return;
    m_questData = quest;
    Show();
    UpdateDisp();
}

void ChallengeMissionDetailUI::UpdateDisp() {
    const PtrList<QuestMissionData> missions = m_questData->MissionList();
    for (int i = 0; i < missions.Count(); ++i) m_missionItemUIList[i]->SetDisp(*missions[i]);
    const Ptr<RewardData> reward = m_questData->CompleteRewardData();
    const bool isAllClear =
        m_questData->IsClearMission1() && m_questData->IsClearMission2() && m_questData->IsClearMission3();
    m_completeRewardUI->SetDisp(reward, isAllClear);
    m_completeRewardNameUI->SetText(reward ? reward->Name() : "");
}

void ChallengeMissionDetailUI::Open(const Ptr<LessonData>& course) {
    if (course) Open(course->QuestData());
}

} // namespace kelm
