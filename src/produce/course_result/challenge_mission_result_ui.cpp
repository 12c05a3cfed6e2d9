// The fourth window: the quest's three challenges, of which those newly cleared are stamped.

#include "produce/course_result/result_step.h"
#include "produce/course_result/result_widgets.h"
#include "ui/effects/animation_players.h"
#include "ui/icons/reward_icon.h"

namespace kelm::course_result {

/// A reward, greyed out and marked if an earlier course has won it.
class MissionPrizeUI : public CachableBehaviour {
public:
    void SetDisp(const Ptr<RewardData>& reward, bool isReceived) {
        SetActive(bool(reward));
        if (!reward) return;
        m_rewardIconUI->SetDisp(reward);
        m_rewardIconUI->SetGrayOut(isReceived);
        m_rewardGetUI->SetActive(isReceived);
    }

private:
    Ref<UIRewardIcon> m_rewardIconUI;
    Ref<SceneObject> m_rewardGetUI;
    KELM_FIELDS(m_rewardIconUI, m_rewardGetUI)
};
KELM_COMPONENT(MissionPrizeUI)

class ChallengeMissionItemUI : public CachableBehaviour {
public:
    void SetDisp(const QuestMissionClearData& mission) {
        m_isChanged = mission.IsFirst();
        m_textUI->SetText(mission.NewData()->Name());
        m_prizeUI->SetDisp(mission.NewData()->RewardData(), mission.OldData()->IsClear());
        m_iconUI->SetActive(mission.NewData()->IsClear());
        if (m_isChanged) m_iconUI->Hide();
    }

    bool IsChanged() const { return m_isChanged; }
    Tween GetTween() {
        return m_iconUI->GetTween().OnComplete(Weak(m_animePlayer, &AnimeEventHandler::Replay));
    }
    /// A skip: the mark at its end, and no effect for it.
    void Complete() {
        m_iconUI->Complete();
        if (m_isChanged) m_animePlayer->Stop();
    }

private:
    Ref<Entrance> m_iconUI;
    Ref<Label> m_textUI;
    Ref<MissionPrizeUI> m_prizeUI;
    Ref<AnimeEventHandler> m_animePlayer;
    bool m_isChanged = false;
    KELM_FIELDS(m_iconUI, m_textUI, m_prizeUI, m_animePlayer)
};
KELM_COMPONENT(ChallengeMissionItemUI)

class ChallengeMissionResultUI : public ComposedWindow {
    void SetDisp(const QuestResultData& result) override {
        const PtrList<QuestMissionClearData> missions = result.MissionClearList;
        for (int i = 0; i < m_rows.Count(); ++i) m_rows[i]->SetDisp(*missions[i]);
        m_completePrizeUI->SetDisp(result.QuestData()->CompleteRewardData(),
                                   result.OldQuestData()->IsComplete());
    }

    void Compose(const TweenSequence& sequence) override {
        sequence.AppendInterval(m_delay);
        for (const Ref<ChallengeMissionItemUI>& row : FindAll(m_rows, &ChallengeMissionItemUI::IsChanged))
            sequence.Append(row->GetTween()).AppendInterval(row != m_rows.back(), m_interval);
    }

    void ShowEnd() override {
        for (const Ref<ChallengeMissionItemUI>& row : m_rows) row->Complete();
    }

    List<Ref<ChallengeMissionItemUI>> m_rows;
    Ref<MissionPrizeUI> m_completePrizeUI;
    float m_delay = 0.3f;
    float m_interval = 0.3f;
    KELM_FIELDS(m_rows, m_completePrizeUI, m_delay, m_interval)
};
KELM_COMPONENT(ChallengeMissionResultUI)

} // namespace kelm::course_result
