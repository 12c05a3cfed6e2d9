#pragma once

#include "platform/scene/component.h"

namespace kelm {
struct ProduceLiveSceneData;
struct QuestContinueBuffMst;
} // namespace kelm

namespace kelm::live_result {

class ContinueBonusUI;
class ContinueCheckUI;
using Buff = Ptr<QuestContinueBuffMst>;

/// After a paid continue: reports it, has the player pick a bonus, reports the pick and plays the live
/// again with one continue more and the bonus added.
class ContinueBonusTask : public Object {
public:
    /// Without a live, the choice only closes at the end.
    void Play(Ref<ContinueBonusUI> ui, Ptr<ProduceLiveSceneData> live, List<Buff> currentBuffMstList,
              Action<> stopBgm);

private:
    void OpenBonus();
    void Restart();

    Ref<ContinueBonusUI> m_continueBonusUI;
    Ptr<ProduceLiveSceneData> m_liveSceneData;
    List<Buff> m_currentBuffMstList;
    Buff m_selectedBuffMst;
    Action<> m_stopBgm;
};

/// Offers to play a lost live again for gems, with one more bonus each time.
class ContinueTask : public Component {
public:
    /// Ends in the live, after `stopBgm`, or in `onRetire`. `currentBuffMstList` is what the live had.
    void Play(Ptr<ProduceLiveSceneData> liveSceneData, u32 questId, List<Buff> currentBuffMstList,
              Action<> stopBgm, Action<> onRetire);

private:
    Ref<ContinueCheckUI> m_continueCheckUI;
    Ref<ContinueBonusUI> m_continueBonusUI;
    KELM_FIELDS(m_continueCheckUI, m_continueBonusUI)
    ContinueBonusTask m_ContinueBonusTask;
    Ptr<ProduceLiveSceneData> m_liveSceneData;
    u32 m_questId = 0;
    List<Buff> m_currentBuffMstList;
    Action<> m_stopBgm, m_onRetire;
    bool m_isContinue = false;
};

} // namespace kelm::live_result
