#pragma once

#include "core/task.h"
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
    /// Without a live, the choice only closes at the end. `questId` is not needed; `onCompleted` goes on to
    /// the restarted live's load.
    void Play(Ptr<ProduceLiveSceneData> live, u32 questId, List<Buff> currentBuffMstList, Action<> stopBgm,
              Action<> onCompleted);
    /// The live to play again: one continue more, and the bonus chosen after those that it had.
    static ProduceLiveSceneData CreateLiveSceneData(const ProduceLiveSceneData& live,
                                                    const List<Buff>& currentBuffMstList,
                                                    const Buff& selected);

private:
    void OpenBonus();
    void Restart();

    Ref<ContinueBonusUI> m_continueBonusUI;
    KELM_FIELDS(m_continueBonusUI)
    Ptr<ProduceLiveSceneData> m_liveSceneData;
    List<Buff> m_currentBuffMstList;
    Buff m_selectedBuffMst;
    Action<> m_stopBgm, m_onCompleted;
};

/// Offers to play a lost live again for gems, with one more bonus each time. The result scene holds it.
class ContinueTask : public Object {
public:
    /// Ends in the live, after `stopBgm`, or in `onRetire`, which a no hands `onCompleted` and the limit
    /// hands nothing. `currentBuffMstList` is what the live had; `root` is the result scene's.
    void Play(Ref<SceneObject> root, Ptr<ProduceLiveSceneData> liveSceneData, u32 questId,
              List<Buff> currentBuffMstList, Action<> stopBgm, Action<Action<>> onRetire,
              Action<> onCompleted = {});

private:
    void CheckLimit(Action<> next);
    void AskPrice(Action<> next);
    void Outcome(Action<> next);

    Ref<ContinueCheckUI> m_continueCheckUI;
    ContinueBonusTask m_ContinueBonusTask;
    KELM_FIELDS(m_continueCheckUI, m_ContinueBonusTask)
    Ptr<ProduceLiveSceneData> m_liveSceneData;
    u32 m_questId = 0;
    List<Buff> m_currentBuffMstList;
    Ref<SceneObject> m_root;
    Action<> m_stopBgm;
    Action<Action<>> m_onRetire;
    bool m_isContinue = false;
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm::live_result
