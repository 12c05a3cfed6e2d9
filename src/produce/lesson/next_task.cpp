#include "produce/lesson/next_task.h"

#include "app/busy_flag.h"
#include "app/fade_manager.h"
#include "content/sound/bgm_player.h"
#include "content/sound/voice_player.h"
#include "core/kelm_utils.h"
#include "core/scene/frame_wait_utils.h"
#include "doors/adventure_manager.h"
#include "doors/course_result_scene.h"
#include "doors/lesson_scene.h"
#include "produce/lesson/lesson_tutorial.h"
#include "produce/lesson/live_task.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

namespace {

BusyFlag lookingUp;

List<u32> StoriesOf(const LessonData& course) {
    if (KelmUtils::IsIgnoreLessonAdventure()) return {};
    return FindAll(List<u32>{course.TurnStoryId(), course.LiveBeforeStoryId()},
                   [](u32 id) { return id != 0; });
}

void PlayStory(const NextTask& turn, u32 storyId, const Action<>& next) {
    turn.advManager->CheckAndPlayForProduce({.m_storyId = storyId,
                                             .m_onChecked =
                                                 [](Action<> start) {
                                                     BgmPlayer::Stop();
                                                     VoicePlayer::Stop();
                                                     start();
                                                 },
                                             .m_onStart = [turn] { turn.root->SetActive(false); },
                                             // The turn goes on from the story's end, the frame after: a
                                             // story player that is switched off ends at once and calls
                                             // nothing else.
                                             .m_onEnded =
                                                 [turn, next] {
                                                     turn.root->SetActive(true);
                                                     FrameWaitUtils::CallWaitForEndOfFrame(next);
                                                 }});
}

/// A story without a script is passed over.
void PlayStoryIfExists(const NextTask& turn, u32 storyId, const Action<>& next) {
    AdventureUtils::IsExistScenarioTextAsset(storyId, [=, settle = lookingUp.Until()](bool exists) {
        settle();
        exists ? PlayStory(turn, storyId, next) : next();
    });
}

void PlayStories(const NextTask& turn, const List<u32>& stories, const Action<>& onCompleted) {
    SingleTask task;
    task.Add([](Action<> next) { FadeManager::FadeOutIgnoreTimeScale(next); });
    task.Add([turn](Action<> next) {
        turn.onSetTimeScale(false);
        turn.onUpdateDisp();
        next();
    });
    for (const u32 storyId : stories)
        task.Add([turn, storyId](Action<> next) { PlayStoryIfExists(turn, storyId, next); });
    // Before a live or the result, the screen stays covered.
    if (turn.course->IsNotLiveTurn() && turn.course->IsNotEnded()) {
        task.Add([turn](Action<> next) {
            FadeManager::FadeInIgnoreTimeScale([turn, next] {
                turn.onSetTimeScale(true);
                next();
            });
        });
    }
    task.Play(onCompleted);
}

void MoveToCourseResultIfEnded(const NextTask& turn, const Action<>& next) {
    if (turn.course->IsNotEnded()) return next();
    turn.onSetTimeScale(false);
    CourseResultDoor::SendQuestResultNewAndLoad(turn.course->QuestMst()->AchievementId);
}

} // namespace

} // namespace kelm::lesson

bool kelm::LessonDoor::IsLoading() {
    return lesson::lookingUp.IsSet();
}

namespace kelm::lesson {

void ClearLoading() {
    lookingUp.Clear();
}

void NextTask::Play(Action<NextTaskResultData> onCompleted) const {
    const NextTask turn = *this;
    const List<u32> stories = StoriesOf(*course);
    SingleTask task;
    if (course->RemainLessonCount() == 0) task.Add("tutorial", LessonTutorial::PlayEnd);
    if (!stories.empty())
        task.Add("stories", [turn, stories](Action<> next) { PlayStories(turn, stories, next); });
    task.Add("live", [turn](Action<> next) {
        LiveTask::Play(
            turn.course, [turn] { turn.onSetTimeScale(false); }, next);
    });
    task.Add("end", [turn](Action<> next) { MoveToCourseResultIfEnded(turn, next); });
    task.Play("NextTask", [turn, hadStory = !stories.empty(), onCompleted] {
        turn.onUpdateDisp();
        onCompleted({.IsOccurredEvent = hadStory});
    });
}

} // namespace kelm::lesson
