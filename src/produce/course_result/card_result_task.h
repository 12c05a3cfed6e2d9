#pragma once

#include "core/task.h"
#include "produce/course_result/result_dialogs.h"
#include "ui/popups/dear_max.h"

namespace kelm::course_result {

/// The dialogs that follow the card step: stories released after the course and by the idols, VR chats their
/// new fans have released, and the cards that reached their maximum affection. The scene holds it; its
/// dialogs are the layout's.
class CardResultTask {
public:
    /// Calls back once the last dialog has closed, and at once in a tutorial run.
    void Play(bool isTutorial, const Ptr<QuestResultData>& data, Action<> onCompleted);

private:
    void OpenReleaseAfterStoryUI(Action<> next);
    void OpenReleaseCharaStoryUI(Action<> next);
    void OpenReleaseVrCommunicationUI(Action<> next);
    /// One dialog for each card of the main deck that reached its maximum affection in this course; the voice
    /// that the last one played stops with it.
    void OpenDearMaxDialog(Action<> next);
    void OpenTutorialMessageUI(Action<> next);

    Ref<ReleaseAfterStoryUI> m_releaseAfterStoryUI;
    Ref<ReleaseCharaStoryUI> m_releaseCharaStoryUI;
    Ref<ReleaseVrCommunicationUI> m_releaseVrCommunicationUI;
    Ref<DearMaxUI> m_dearMaxUI;
    /// Built at the first `Play`, and played again by each.
    optional<SingleTaskReusable> m_task;
    Ptr<QuestResultData> m_questResultData;
    PtrList<StoryData> m_releaseAfterStoryList, m_releaseCharaStoryList;
    bool m_isTutorial = false;
    KELM_FIELDS(m_releaseAfterStoryUI, m_releaseCharaStoryUI, m_releaseVrCommunicationUI, m_dearMaxUI)
};

} // namespace kelm::course_result
