// The fourth window: the quest's three challenges, of which those newly cleared are stamped.

#include "content/sound/se_player.h"
#include "platform/widgets/widget.h"
#include "produce/course_result/result_step.h"
#include "ui/effects/animation_players.h"
#include "ui/icons/reward_icon.h"
#include "ui/layout/layout_helpers.h"
#include "ui/text/label_ext.h"

namespace kelm::course_result {

class ChallengeMissionItemUI : public CachableBehaviour {
public:
    void SetDisp(const QuestMissionClearData& mission) {
        const bool isClearedNow = mission.NewData()->IsClear();
        m_isChanged = mission.IsFirst();
        m_iconUI->SetActive(isClearedNow);
        const bool isClearedBefore = mission.OldData()->IsClear();
        m_textUI->SetText(mission.NewData()->Name());
        m_rewardIconUI->SetDisp(mission.NewData()->RewardData());
        m_rewardIconUI->SetGrayOut(isClearedBefore);
        m_rewardGetUI->SetActive(isClearedBefore);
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
        m_fromScale = fromScale;
        m_toScale = toScale;
        m_fromAlpha = fromAlpha;
        m_toAlpha = toAlpha;
        return Tweens::To(Weak(this, &ChallengeMissionItemUI::OnUpdate), 0, 1, duration)
            .SetEase(ease)
            .OnComplete(Weak(m_animePlayer, [player = m_animePlayer] { player->Play(); }));
    }

    /// The mark `v` of the way from its start to its end.
    void OnUpdate(float v) {
        const float scale = m_fromScale + (m_toScale - m_fromScale) * v;
        m_iconUI->SetLocalScale(scale, scale);
        m_iconUI->SetAlpha(m_fromAlpha + (m_toAlpha - m_fromAlpha) * v);
    }

    /// A skip: the mark at its end, and no effect for it.
    void Complete() {
        if (!m_isChanged) return;
        OnUpdate(1);
        m_animePlayer->Stop();
    }

private:
    Ref<Widget> m_iconUI;
    Ref<Label> m_textUI;
    Ref<UIRewardIcon> m_rewardIconUI;
    Ref<SceneObject> m_rewardGetUI;
    Ref<AnimeEventHandler> m_animePlayer;
    KELM_FIELDS(m_iconUI, m_textUI, m_rewardIconUI, m_rewardGetUI, m_animePlayer)

    /// Cleared for the first time in this course.
    bool m_isChanged = false;
    /// The pop's, as the panel gave them when it built it.
    float m_fromScale = 0, m_toScale = 1, m_fromAlpha = 0, m_toAlpha = 1;
};
KELM_COMPONENT(ChallengeMissionItemUI)

class ChallengeMissionResultUI : public ResultWindow {
public:
    /// When the pop that `k` pops came before starts, on the sequence's time line.
    float GetSETime(int k) const {
        return m_delay + static_cast<float>(k) * m_duration + static_cast<float>(k) * m_interval;
    }

    void SetDisp(const QuestResultData& result) override {
        Init();
        const PtrList<QuestMissionClearData> missions = result.MissionClearList;
        for (int i = 0; i < m_missionItemUIList.Count(); ++i) m_missionItemUIList[i]->SetDisp(*missions[i]);
        const bool wasComplete = result.OldQuestData()->IsComplete();
        m_completeRewardIconUI->SetDisp(result.QuestData()->CompleteRewardData());
        m_completeRewardIconUI->SetGrayOut(wasComplete);
        m_completeRewardGetUI->SetActive(wasComplete);
    }

    /// The newly cleared marks pop in one after another, each with its sound, in unscaled time; with none,
    /// only the delay passes. `onCompleted` when it ends, and never after a skip.
    void Play(Action<> onCompleted) override {
        m_tween.Kill();
        const TweenSequence sequence = Tweens::Sequence();
        sequence.AppendInterval(m_delay);
        int k = 0;
        for (int i = 0; i < m_missionItemUIList.Count(); ++i) {
            const optional<Tween> pop = m_missionItemUIList[i]->GetTween(m_fromScale, m_toScale, m_fromAlpha,
                                                                         m_toAlpha, m_duration, m_ease);
            if (!pop) continue;
            sequence.Append(*pop).AppendInterval(i < m_missionItemUIList.Count() - 1, m_interval);
            sequence.InsertCallback(GetSETime(k++), [] { SeTypeExt::Play(SeType::COMMON_GET); });
        }
        m_tween = sequence.SetUnscaled().OnComplete(std::move(onCompleted));
    }

    bool IsPlaying() const override { return m_tween.IsPlaying(); }

    /// Every newly cleared mark at its end, without its effect.
    void Complete() override {
        std::exchange(m_tween, {}).Kill();
        for (const Ref<ChallengeMissionItemUI>& row : m_missionItemUIList) row->Complete();
    }

private:
    static constexpr int MISSION_COUNT = 3;

    void OnCreate() override { Init(); }
    void OnDestroy() override { m_tween.Kill(); }
    void Init() {
        if (std::exchange(m_isInit, true)) return;
        m_missionItemUIList = m_missionItemUIContainer.Instantiate<ChallengeMissionItemUI>(MISSION_COUNT);
    }

    ContainerUI m_missionItemUIContainer;
    Ref<UIRewardIcon> m_completeRewardIconUI;
    Ref<SceneObject> m_completeRewardGetUI;
    /// Seconds: before the first pop, of one pop, and after a pop.
    float m_delay = 0.3f;
    float m_duration = 0.25f;
    float m_interval = 0.3f;
    /// A cleared mark's scale and alpha at the start and end of its pop.
    float m_fromScale = 3.5f;
    float m_toScale = 1;
    float m_fromAlpha = 0;
    float m_toAlpha = 1;
    Ease m_ease = Ease::InQuad;
    KELM_FIELDS(m_missionItemUIContainer, m_completeRewardIconUI, m_completeRewardGetUI, m_delay, m_duration,
                m_interval, m_fromScale, m_toScale, m_fromAlpha, m_toAlpha, m_ease)

    List<Ref<ChallengeMissionItemUI>> m_missionItemUIList;
    bool m_isInit = false;

    /// The running pop sequence.
    Tween m_tween;
};
KELM_COMPONENT(ChallengeMissionResultUI)

} // namespace kelm::course_result
