#pragma once

#include "live_kit/result/effect_sound.h"
#include "platform/widgets/pointer.h"
#include "produce/course_result/producer_exp_ui.h"
#include "produce/course_result/result_step.h"
#include "produce/course_result/reward_lists.h"
#include "ui/images/chara_image.h"

namespace kelm::course_result {

/// The first window: what the course dropped, and what the producer gained.
class ProduceResultUI : public ResultWindow {
public:
    /// Both lists, each with at least `REWARD_SLOT_COUNT` slots.
    void ClearAndCreate(const QuestResultData& result, Action<> onCompleted);
    /// Everything else; the reward block waits out of sight.
    void SetDisp(const QuestResultData& result) override;
    /// No slot shows its effect.
    void Stop();
    void Play(Action<> onCompleted) override;
    /// False before `Play`, and after its end or `Complete`.
    bool IsPlaying() const override { return m_tween.IsPlaying(); }
    void Complete() override;

private:
    void OnDestroy() override { m_tween.Kill(); }
    void RestoreScrolls();

    Ref<Widget> m_rewardBaseUI;
    Ref<RewardItemListUI> m_rewardItemListUI;
    Ref<RewardCardListUI> m_rewardCardListUI;
    Ref<Collider> m_rewardItemOutlineUI, m_rewardCardOutlineUI;
    Ref<ProducerExpUI> m_producerExpUI;
    CharaImageUI m_charaImageUI;
    float m_itemInterval = 0.1f;
    float m_cardInterval = 0.1f;
    float m_expInterval = 0.15f;
    float m_delay = 0;
    float m_moveFrom = 160;
    float m_moveTo = 0;
    float m_moveDuration = 0.25f;
    Ease m_moveEase = Ease::OutCubic;
    float m_moveInterval = 0.1f;
    EffectSeController m_windowAnimSound;
    KELM_FIELDS(m_rewardBaseUI, m_rewardItemListUI, m_rewardCardListUI, m_rewardItemOutlineUI,
                m_rewardCardOutlineUI, m_producerExpUI, m_charaImageUI, m_itemInterval, m_cardInterval,
                m_expInterval, m_delay, m_moveFrom, m_moveTo, m_moveDuration, m_moveEase, m_moveInterval,
                m_windowAnimSound)

private:
    Tween m_tween;
    bool m_isCardScrollEnable = false;
    bool m_isItemScrollEnable = false;
};

} // namespace kelm::course_result
