/*
 * Runs the offer to play a lost live again, as two tasks driven by callbacks. The outer one goes
 * through the limit check, the question and the outcome, which either retires or hands over to the
 * bonus task. That one reports the continue, opens the bonus choice, reports the pick and loads
 * the live. Both keep their arguments in members because the answers arrive in later callbacks.
 */
#include "produce/live_result/continue_task.h"

#include "content/sound/voice_player.h"
#include "doors/produce_live_scene.h"
#include "produce/live_result/continue_dialogs.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm::live_result {

KELM_COMPONENT(ContinueCheckUI)
KELM_COMPONENT(BonusItemUI)
KELM_COMPONENT(ContinueBonusUI)

void ContinueBonusTask::Play(Ptr<ProduceLiveSceneData> live, u32, List<Buff> currentBuffMstList,
                             Action<> stopBgm, Action<> onCompleted) {
    m_liveSceneData = std::move(live);
    m_currentBuffMstList = std::move(currentBuffMstList);
    m_stopBgm = std::move(stopBgm);
    m_onCompleted = std::move(onCompleted);
    // The choice opens from this request's callback, so the continue is reported before a bonus
    // can be picked.
    MngLessonData::SendQuestContinue(Weak(this, &ContinueBonusTask::OpenBonus));
}

void ContinueBonusTask::OpenBonus() {
    m_continueBonusUI->Open(m_currentBuffMstList, Weak(this, [this](const Buff& chosen) {
                                // Kept for Restart, which runs after the second request and takes
                                // no argument.
                                m_selectedBuffMst = chosen;
                                MngLessonData::SendQuestContinueBuff(chosen->ContinueBuffId(),
                                                                     Weak(this, &ContinueBonusTask::Restart));
                            }));
}

/// The result's sound stops by its own handles, so the continue's voice plays on.
void ContinueBonusTask::Restart() {
    if (!m_liveSceneData) return m_continueBonusUI->Close();
    if (const auto centre = MngDeckData::CenterCardData())
        VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::LESSON_CONTINUE, centre->CharaId());
    ProduceLiveSceneData data =
        CreateLiveSceneData(*m_liveSceneData, m_currentBuffMstList, m_selectedBuffMst);
    m_stopBgm();
    ProduceLiveDoor::Load(std::move(data), m_onCompleted.Take());
}

ProduceLiveSceneData ContinueBonusTask::CreateLiveSceneData(const ProduceLiveSceneData& live,
                                                            const List<Buff>& currentBuffMstList,
                                                            const Buff& selected) {
    // A live with count 1 and bonuses [A], restarted with B, gets count 2 and [A, B].
    return ProduceLiveSceneData::Create(live, live.m_continueCount + 1,
                                        ToList(Concat(currentBuffMstList, List<Buff>{selected})));
}

void ContinueTask::Play(Ref<SceneObject> root, Ptr<ProduceLiveSceneData> liveSceneData, u32 questId,
                        List<Buff> currentBuffMstList, Action<> stopBgm, Action<Action<>> onRetire,
                        Action<> onCompleted) {
    m_root = std::move(root);
    m_liveSceneData = std::move(liveSceneData);
    m_questId = questId;
    m_currentBuffMstList = std::move(currentBuffMstList);
    m_stopBgm = std::move(stopBgm);
    m_onRetire = std::move(onRetire);
    // The steps are added on the first Play and kept, since adding them again would ask everything
    // twice. They read the members set above, so a later Play works with its own arguments.
    if (!m_task) {
        m_task.emplace();
        m_task->Add("limit", Weak(this, &ContinueTask::CheckLimit));
        m_task->Add("price", Weak(this, &ContinueTask::AskPrice));
        m_task->Add("outcome", Weak(this, &ContinueTask::Outcome));
    }
    m_task->Play("ContinueTask", std::move(onCompleted));
}

void ContinueTask::CheckLimit(Action<> next) {
    const u32 count = m_liveSceneData ? m_liveSceneData->m_continueCount : 0;
    // With a maximum of 1, a count of 0 goes on to the question and a count of 1 gets the notice.
    // A missing live counts as 0.
    if (count < MngLessonData::Data()->QuestMst()->ContinueCountMax()) return next();
    // next is not called here, so the sequence stops at the limit and the question does not open.
    OpenOk(DIALOG_TEXT_ID::LIVE_RESULT_CONTINUE_LIMIT, Weak(this, [this] { m_onRetire({}); }));
}

void ContinueTask::AskPrice(Action<> next) {
    m_continueCheckUI->Open(m_root, Weak(this, [this, next = std::move(next)](bool isContinue) {
                                m_isContinue = isContinue;
                                next();
                            }));
}

void ContinueTask::Outcome(Action<> next) {
    if (!m_isContinue) return m_onRetire(std::move(next));
    m_ContinueBonusTask.Play(m_liveSceneData, m_questId, m_currentBuffMstList, m_stopBgm, std::move(next));
}

} // namespace kelm::live_result
