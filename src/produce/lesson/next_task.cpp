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

using ScenarioData = NextTask::ScenarioData;

List<ScenarioData> StoriesOf(const LessonData& course) {
    if (KelmUtils::IsIgnoreLessonAdventure()) return {};
    return FindAll(NextTask::ScenarioList(course), &ScenarioData::m_isValid);
}

/// The story's step goes on the frame after the story, or after its choice has been sent.
void OnEndAdventure(const NextTask& turn, const ScenarioData& story, const Action<>& next) {
    turn.root->SetActive(true);
    if (story.m_onEnded) story.m_onEnded();
    const List<int> choices = turn.advManager->GetChoiceIndexList();
    const int choice = choices.empty() ? -1 : choices.front();
    const Action<> goOn = [next] { FrameWaitUtils::CallWaitForEndOfFrame(next); };
    if (choice != -1 && story.m_onSend) return story.m_onSend(choice, goOn);
    goOn();
}

void PlayStory(const NextTask& turn, const ScenarioData& story, const Action<>& next) {
    turn.advManager->OnSendGuestCharaEventChoice = story.m_onSendGuestCharaEventChoice;
    const AdventureData data{.m_storyId = story.m_storyId,
                             .m_canSkip = story.m_canSkip,
                             .m_isAlwaysSkip = story.m_isForceSkip && turn.isAuto,
                             .m_isAutoChoice = story.m_isAutoChoice,
                             .m_pageTitleType = static_cast<AdventurePageTitleType>(story.m_pageTitleType),
                             .m_fadeType = FadeType::None,
                             .m_onChecked =
                                 [](Action<> start) {
                                     BgmPlayer::Stop();
                                     VoicePlayer::Stop();
                                     start();
                                 },
                             .m_onStart = [turn] { turn.root->SetActive(false); },
                             .m_onChoice = story.m_onChoice,
                             // The turn goes on from the story's end: a story player that is switched off
                             // ends at once and calls nothing else.
                             .m_onEnded = [turn, story, next] { OnEndAdventure(turn, story, next); }};
    if (story.m_isCheck) return turn.advManager->CheckAndPlayForProduce(data);
    data.m_onChecked([turn, data] { turn.advManager->Play(data); });
}

/// A story without a script is passed over.
void PlayStoryIfExists(const NextTask& turn, const ScenarioData& story, const Action<>& next) {
    AdventureUtils::IsExistScenarioTextAsset(story.m_storyId, [=, settle = lookingUp.Until()](bool exists) {
        settle();
        exists ? PlayStory(turn, story, next) : next();
    });
}

void PlayStories(const NextTask& turn, const List<ScenarioData>& stories, const Action<>& onCompleted) {
    SingleTask task;
    task.Add([](Action<> next) { FadeManager::FadeOutIgnoreTimeScale(next); });
    task.Add([turn](Action<> next) {
        turn.onSetTimeScale(false);
        turn.onUpdateDisp();
        next();
    });
    for (const ScenarioData& story : stories)
        task.Add([turn, story](Action<> next) { PlayStoryIfExists(turn, story, next); });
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

List<ScenarioData> NextTask::ScenarioList(const LessonData& course) {
    const auto story = [](string name, u32 storyId) {
        return ScenarioData{.m_name = std::move(name), .m_storyId = storyId, .m_isValid = storyId != 0};
    };
    return {story("ターン発生", course.TurnStoryId()), story("ライブ前発生", course.LiveBeforeStoryId())};
}

void NextTask::OnChangeIsAuto(bool value) {
    isAuto = value;
    if (onChangeIsAuto) onChangeIsAuto(value);
}

void NextTask::Play(Action<NextTaskResultData> onCompleted) const {
    const NextTask turn = *this;
    const List<ScenarioData> stories = StoriesOf(*course);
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
