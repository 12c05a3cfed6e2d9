/*
 * Takes a won live onward in four steps, each of which calls next at once when it does not apply.
 * The story comes first; then a course that goes on loads the next lesson, and one that has ended
 * goes to the ending, if due, and the course result. The screen's end step is held in a member and
 * taken by the first step that leaves the screen, so steps after it go straight to their
 * continuation.
 */
#include "produce/live_result/win_task.h"

#include "app/fade_manager.h"
#include "core/kelm_utils.h"
#include "doors/course_result_scene.h"
#include "doors/ending_scene.h"
#include "doors/lesson_scene.h"
#include "story_kit/adventure_manager.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/quests/ending_quest.h"

namespace kelm::live_result {

namespace {

/// 0 for none.
u32 StoryAfterLive(const LessonData& course, const Ptr<QuestData>& quest) {
    // A story needs a current turn, a quest that does not skip stories and no global switch
    // against them. A null quest does not prevent it.
    if (!course.CurrentLiveTurnData() || (quest && quest->IsSkipAdv()) ||
        KelmUtils::IsIgnoreLessonAdventure())
        return 0;
    return course.CurrentLiveTurnData()->LiveAfterStoryId();
}

/// The first clear of the last episode, on the easy difficulty.
bool IsEndingDue(const LessonData& course, const Ptr<QuestData>& quest) {
    const Ptr<EndingStgMst> ending = EndingStgTable::First();
    return quest && quest->IsNotClear() && quest->IsEasyDifficulty() && ending &&
           EndingStgMstExt::CheckEndingQuest(*ending, *quest) && course.IsEnded();
}

} // namespace

void WinTask::Play(Ref<SceneObject> root, Ptr<QuestData> questData, Action<> stopBgm,
                   Action<Action<>> onCompleted) {
    m_root = std::move(root);
    m_questData = std::move(questData);
    m_stopBgm = std::move(stopBgm);
    m_onCompleted = std::move(onCompleted);
    if (!m_task) {
        m_task.emplace();
        m_task->Add("story", Weak(this, &WinTask::PlayStory));
        m_task->Add("lesson", Weak(this, &WinTask::PlayNextLesson));
        m_task->Add("ending", Weak(this, &WinTask::PlayEnding));
        m_task->Add("course result", Weak(this, &WinTask::PlayCourseResult));
    }
    m_task->Play("WinTask", Weak(this, [this] { OnComplete({}); }));
}

void WinTask::OnComplete(Action<> next) {
    // Take empties the member, so the end step cannot run again; later callers get next directly.
    if (m_onCompleted) return m_onCompleted.Take()(std::move(next));
    next();
}

void WinTask::PlayStory(Action<> next) {
    const u32 storyId = StoryAfterLive(*MngLessonData::Data(), m_questData);
    if (!storyId) return next();
    // The sound goes on until the check has passed, and stops just before the story starts.
    const auto onChecked = Weak(this, [this](const Action<>& start) {
        StopBgm();
        start();
    });
    const auto onStart = Weak(this, [this] { m_root->SetActive(false); });
    const auto onEnded = Weak(this, [this, next] {
        m_root->SetActive(true);
        next();
    });
    m_story = New<AdventureManager>();
    m_story->Load(Weak(this, [=, this] {
        m_story->CheckAndPlayForProduce(storyId, true, false, false, AdventurePageTitleType::NONE,
                                        FadeType::None, onChecked, onStart, {}, {}, onEnded, {});
    }));
}

void WinTask::PlayNextLesson(Action<> next) {
    if (MngLessonData::Data()->IsEnded()) return next();
    StopBgm();
    FadeManager::FadeOut(Weak(this, [this, next] {
        // The end step runs in the dark and the lesson loads after it. next then passes through
        // the other two steps, which do nothing while the course goes on.
        OnComplete([next] {
            LessonDoor::LoadWithFade(LessonSceneData(false, false, false, false));
            next();
        });
    }));
}

void WinTask::PlayEnding(Action<> next) {
    if (!IsEndingDue(*MngLessonData::Data(), m_questData)) return next();
    FadeManager::FadeOut(Weak(this, [this, next] {
        OnComplete(Weak(this, [this, next] {
            m_root->SetActive(false);
            // Loaded on top of the hidden result, since this task still has to go on to the course
            // result once the ending unloads.
            EndingDoor::LoadAdditive({[next] {
                EndingDoor::UnloadScene();
                next();
            }});
        }));
    }));
}

void WinTask::PlayCourseResult(Action<> next) {
    const Ptr<LessonData> course = MngLessonData::Data();
    if (!course->IsEnded()) return next();
    StopBgm();
    // Read now and captured by value, so the last callback needs neither this task nor the course.
    // next is not called on this path: the sequence ends here.
    const u32 achievementId = course->QuestMst()->AchievementId();
    FadeManager::FadeOut(Weak(this, [this, achievementId] {
        OnComplete([achievementId] { CourseResultDoor::SendQuestResultNewAndLoad(achievementId); });
    }));
}

} // namespace kelm::live_result
