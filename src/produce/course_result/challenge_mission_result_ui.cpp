// The fourth window: the quest's three challenges, of which those newly cleared are stamped.

#include "content/sound/se_player.h"
#include "platform/widgets/widget.h"
#include "produce/course_result/result_step.h"
#include "ui/effects/animation_players.h"
#include "ui/icons/reward_icon.h"
#include "ui/text/label_ext.h"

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
        const bool isClearedNow = mission.NewData()->IsClear();
        m_isChanged = mission.IsFirst();
        m_iconUI->SetActive(isClearedNow);
        m_textUI->SetText(mission.NewData()->Name());
        m_prizeUI->SetDisp(mission.NewData()->RewardData(), mission.OldData()->IsClear());
        // Out of sight until it pops in.
        if (isClearedNow && m_isChanged) m_iconUI->SetLocalScale(0, 0);
        m_animePlayer->Stop();
    }

    bool IsChanged() const { return m_isChanged; }

    /// None unless the challenge was cleared for the first time. The mark grows and fades in, unclamped, and
    /// the row's effect plays once it is in.
    optional<Tween> GetTween(float fromScale, float toScale, float fromAlpha, float toAlpha, float duration,
                             Ease ease) {
        if (!m_isChanged) return std::nullopt;
        return Tweens::To(Weak(this,
                               [this, fromScale, toScale, fromAlpha, toAlpha](float v) {
                                   ShowMark(fromScale + (toScale - fromScale) * v,
                                            fromAlpha + (toAlpha - fromAlpha) * v);
                               }),
                          0, 1, duration)
            .SetEase(ease)
            .OnComplete(Weak(m_animePlayer, [player = m_animePlayer] { player->Play(); }));
    }

    /// A skip: the mark at its end, and no effect for it.
    void Complete(float toScale, float toAlpha) {
        if (!m_isChanged) return;
        ShowMark(toScale, toAlpha);
        m_animePlayer->Stop();
    }

private:
    void ShowMark(float scale, float alpha) {
        m_iconUI->SetLocalScale(scale, scale);
        m_iconUI->SetAlpha(alpha);
    }

    Ref<Widget> m_iconUI;
    Ref<Label> m_textUI;
    Ref<MissionPrizeUI> m_prizeUI;
    Ref<AnimeEventHandler> m_animePlayer;
    KELM_FIELDS(m_iconUI, m_textUI, m_prizeUI, m_animePlayer)

private:
    bool m_isChanged = false;
};
KELM_COMPONENT(ChallengeMissionItemUI)

class ChallengeMissionResultUI : public ComposedWindow {
public:
    /// When the pop that `k` pops came before starts, on the sequence's time line.
    float GetSETime(int k) const {
        return m_delay + static_cast<float>(k) * m_duration + static_cast<float>(k) * m_interval;
    }

private:
    void SetDisp(const QuestResultData& result) override {
        const PtrList<QuestMissionClearData> missions = result.MissionClearList;
        for (int i = 0; i < m_rows.Count(); ++i) m_rows[i]->SetDisp(*missions[i]);
        m_completePrizeUI->SetDisp(result.QuestData()->CompleteRewardData(),
                                   result.OldQuestData()->IsComplete());
    }

    void Compose(const TweenSequence& sequence) override {
        sequence.AppendInterval(m_delay);
        int k = 0;
        for (int i = 0; i < m_rows.Count(); ++i) {
            const optional<Tween> pop =
                m_rows[i]->GetTween(m_fromScale, m_toScale, m_fromAlpha, m_toAlpha, m_duration, m_ease);
            if (!pop) continue;
            sequence.Append(*pop).AppendInterval(i < m_rows.Count() - 1, m_interval);
            sequence.InsertCallback(GetSETime(k++), [] { SeTypeExt::Play(SeType::COMMON_GET); });
        }
    }

    void ShowEnd() override {
        for (const Ref<ChallengeMissionItemUI>& row : m_rows) row->Complete(m_toScale, m_toAlpha);
    }

    List<Ref<ChallengeMissionItemUI>> m_rows;
    Ref<MissionPrizeUI> m_completePrizeUI;
    float m_fromScale = 3.5f;
    float m_toScale = 1;
    float m_fromAlpha = 0;
    float m_toAlpha = 1;
    float m_duration = 0.25f;
    Ease m_ease = Ease::InQuad;
    float m_delay = 0.3f;
    float m_interval = 0.3f;
    KELM_FIELDS(m_rows, m_completePrizeUI, m_fromScale, m_toScale, m_fromAlpha, m_toAlpha, m_duration, m_ease,
                m_delay, m_interval)
};
KELM_COMPONENT(ChallengeMissionResultUI)

} // namespace kelm::course_result
