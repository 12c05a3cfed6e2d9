#include "produce/live_result/win_task.h"

#include "core/kelm_utils.h"
#include "core/scene/frame_wait_utils.h"
#include "doors/course_result_scene.h"
#include "doors/ending_scene.h"
#include "doors/lesson_scene.h"
#include "master/story/ending.h"
#include "story_kit/adventure_manager.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm::live_result {

namespace {

/// 0 for none.
u32 StoryAfterLive(const LessonData& course) {
    const Ptr<QuestData> quest = course.QuestData();
    if (!course.CurrentLiveTurnData() || (quest && quest->IsSkipAdv()) ||
        KelmUtils::IsIgnoreLessonAdventure())
        return 0;
    return course.CurrentLiveTurnData()->LiveAfterStoryId();
}

/// The first clear of the last episode, on the easy difficulty.
bool IsEndingDue(const LessonData& course) {
    const Ptr<QuestData> quest = course.QuestData();
    return course.IsEnded() && quest && quest->IsNotClear() && quest->IsEasyDifficulty() &&
           EndingStgTable::First()->CheckEndingQuest(quest->ChapterId(), quest->EpisodeNumber());
}

void PlayStory(const WinTask& win, u32 storyId, const Action<>& next) {
    const auto onChecked = [win](const Action<>& start) {
        win.stopBgm();
        start();
    };
    const auto onStart = [win] { win.root->SetActive(false); };
    // The steps go on from the story's end, the frame after: a story player that is switched off ends at once
    // and calls nothing else.
    const auto onEnded = [win, next] {
        win.root->SetActive(true);
        FrameWaitUtils::CallWaitForEndOfFrame(next);
    };
    win.story->Load([=] {
        win.story->CheckAndPlayForProduce(storyId, true, false, false, AdventurePageTitleType::NONE,
                                          FadeType::None, onChecked, onStart, {}, {}, onEnded, {});
    });
}

void PlayEnding(const WinTask& win, const Action<>& next) {
    win.root->SetActive(false);
    EndingDoor::LoadAdditive({[next] {
        EndingDoor::UnloadScene();
        next();
    }});
}

} // namespace

void WinTask::Play() const {
    const WinTask win = *this;
    const Ptr<LessonData> course = MngLessonData::Data();
    SingleTask task;
    if (const u32 storyId = StoryAfterLive(*course))
        task.Add("story", [win, storyId](Action<> next) { PlayStory(win, storyId, next); });
    task.Add("leave", leave);
    if (IsEndingDue(*course)) task.Add("ending", [win](Action<> next) { PlayEnding(win, next); });
    task.Play("WinTask", [course] {
        if (course->IsNotEnded())
            return LessonDoor::LoadWithFade(LessonSceneData(false, false, false, false));
        CourseResultDoor::SendQuestResultNewAndLoad(course->QuestMst()->AchievementId);
    });
}

} // namespace kelm::live_result
