/*
 * Carries the course from a finished lesson to whatever comes next, through four steps in a fixed
 * order: closing tutorial, stories, live and course result. A step that does not apply calls its
 * continuation at once, while the live and the result lead to another scene and end the chain. The
 * steps share one Run record, which Play refills for each turn. A file-wide flag, separate from
 * that record, marks story lookups for IsLoading.
 */
#include "produce/lesson/next_task.h"

#include "app/busy_flag.h"
#include "app/fade_manager.h"
#include "content/sound/bgm_player.h"
#include "content/sound/voice_player.h"
#include "core/kelm_utils.h"
#include "core/scene/frame_wait_utils.h"
#include "doors/course_result_scene.h"
#include "doors/lesson_scene.h"
#include "produce/lesson/lesson_tutorial.h"
#include "produce/lesson/live_task.h"
#include "story_kit/adventure_manager.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

namespace {

// Shared by every NextTask, since it belongs to the file and not to a run.
BusyFlag lookingUp;

using ScenarioData = NextTask::ScenarioData;
using Run = NextTask::Run;

List<ScenarioData> StoriesOf(const LessonData& lessonData) {
    if (KelmUtils::IsIgnoreLessonAdventure()) return {};
    // Valid means only that the id is not 0. With a turn story of 0 and a live story of 7, the
    // list holds just the second; whether its script exists is looked up later.
    return FindAll(NextTask::ScenarioList(lessonData), &ScenarioData::m_isValid);
}

void PlayEndTutorial(const Ptr<Run>& run, const Action<>& next) {
    // Zero remaining lessons marks the end of the course's lessons; PlayEnd then decides whether
    // the messages are still due.
    if (run->m_lessonData->RemainLessonCount() != 0) return next();
    LessonTutorial::PlayEnd(next);
}

/// The story's step goes on the frame after the story, or after its choice has been sent.
void OnEndAdventure(const Ptr<Run>& run, const ScenarioData& story, const Action<>& next) {
    // Undoes the hiding done when the story started, before the callbacks below run.
    run->m_root->SetActive(true);
    if (story.m_onEnded) story.m_onEnded();
    const List<int> choices = run->m_advManager->GetChoiceIndexList();
    // Here -1 stands for no choice made, and of several choices only the first is sent. When there
    // is one to send, m_onSend receives goOn and has to call it, or the turn stops at this story.
    const int choice = choices.empty() ? -1 : choices.front();
    const Action<> goOn = [next] { FrameWaitUtils::CallWaitForEndOfFrame(next); };
    if (choice != -1 && story.m_onSend) return story.m_onSend(choice, goOn);
    goOn();
}

void PlayStory(const Ptr<Run>& run, const ScenarioData& story, const Action<>& next) {
    run->m_advManager->OnSendGuestCharaEventChoice(story.m_onSendGuestCharaEventChoice);
    // A forced skip counts only in auto mode. The mode is read as each story starts, so a change
    // during one story takes effect from the next.
    const bool isAlwaysSkip = story.m_isForceSkip && run->m_isAuto;
    const auto pageTitleType = static_cast<AdventurePageTitleType>(story.m_pageTitleType);
    // Takes the start as an argument so that both paths below silence music and voices just before
    // the story: the checked path hands this over to the story player, the other calls it
    // directly.
    const auto onChecked = [](const Action<>& start) {
        BgmPlayer::Stop();
        VoicePlayer::Stop();
        start();
    };
    const auto onStart = [run] { run->m_root->SetActive(false); };
    // The turn goes on from the story's end: a story player that is switched off ends at once and calls
    // nothing else.
    const auto onEnded = [run, story, next] { OnEndAdventure(run, story, next); };
    if (story.m_isCheck)
        return run->m_advManager->CheckAndPlayForProduce(
            story.m_storyId, story.m_canSkip, isAlwaysSkip, story.m_isAutoChoice, pageTitleType,
            FadeType::None, onChecked, onStart, story.m_onChoice, {}, onEnded, {});
    onChecked([=] {
        run->m_advManager->Play(story.m_storyId, false, story.m_canSkip, isAlwaysSkip, story.m_isAutoChoice,
                                pageTitleType, FadeType::None, onStart, story.m_onChoice, {}, onEnded, {});
    });
}

/// A story without a script is passed over.
void PlayStoryIfExists(const Ptr<Run>& run, const ScenarioData& story, const Action<>& next) {
    // The flag is taken as the lookup is requested and released before the story starts, so
    // IsLoading covers the lookup and not the story itself.
    AdventureUtils::IsExistScenarioTextAsset(story.m_storyId, [=, settle = lookingUp.Until()](bool exists) {
        settle();
        exists ? PlayStory(run, story, next) : next();
    });
}

void PlayAdventureAll(const Ptr<Run>& run, const Action<>& next) {
    const List<ScenarioData> stories = StoriesOf(*run->m_lessonData);
    if (stories.empty()) return next();
    // Set as soon as there is a valid id, so the result reports an event even if each script then
    // turns out not to exist.
    run->m_isOccurredEvent = true;
    SingleTask task;
    task.Add([](Action<> next) { FadeManager::FadeOutIgnoreTimeScale(next); });
    // Done behind the covered screen, so the player does not see the display change. Normal speed
    // is set before the first story.
    task.Add([run](Action<> next) {
        run->m_onSetTimeScale(false);
        run->m_onUpdateDisp();
        next();
    });
    for (const ScenarioData& story : stories)
        task.Add([run, story](Action<> next) { PlayStoryIfExists(run, story, next); });
    // Before a live or the result, the screen stays covered.
    if (run->m_lessonData->IsNotLiveTurn() && run->m_lessonData->IsNotEnded()) {
        // The lesson speed returns only after the fade has finished. This step is added or left
        // out while the task is being built, before any story has run.
        task.Add([run](Action<> next) {
            FadeManager::FadeInIgnoreTimeScale([run, next] {
                run->m_onSetTimeScale(true);
                next();
            });
        });
    }
    task.Play(next);
}

// On a live turn the chain ends here, because LiveTask does not call next; neither the course
// result nor OnSuccess is reached.
void LiveStart(const Ptr<Run>& run, const Action<>& next) {
    run->m_liveTask.Play(run->m_lessonData, run->m_onSetTimeScale, next);
}

// For an ended course next is not called either, so the caller's onCompleted stays silent and the
// result scene takes over.
void MoveToCourseResult(const Ptr<Run>& run, const Action<>& next) {
    if (run->m_lessonData->IsNotEnded()) return next();
    run->m_onSetTimeScale(false);
    CourseResultDoor::SendQuestResultNewAndLoad(run->m_lessonData->QuestMst()->AchievementId());
}

void OnSuccess(const Ptr<Run>& run, const Action<NextTaskResultData>& onCompleted) {
    run->m_onUpdateDisp();
    onCompleted({.IsOccurredEvent = run->m_isOccurredEvent});
}

} // namespace

bool IsLoading() {
    return lookingUp.IsSet();
}

// Covers a lookup whose answer will not come, which would otherwise leave IsLoading true.
void ClearLoading() {
    lookingUp.Clear();
}

List<ScenarioData> NextTask::ScenarioList(const LessonData& lessonData) {
    const auto story = [](string name, u32 storyId) {
        return ScenarioData{.m_name = std::move(name), .m_storyId = storyId, .m_isValid = storyId != 0};
    };
    return {story("ターン発生", lessonData.TurnStoryId()),
            story("ライブ前発生", lessonData.LiveBeforeStoryId())};
}

void NextTask::OnChangeIsAuto(bool value) {
    // Before the first Play there is no record to change; the mode then arrives as Play's isAuto.
    // Afterwards the value is stored before the callback, which can therefore rely on it.
    if (!m_run) return;
    m_run->m_isAuto = value;
    if (m_run->m_onChangeIsAuto) m_run->m_onChangeIsAuto(value);
}

// The record is overwritten in place because the steps hold the pointer made on the first call.
// Fields not listed, such as m_isOccurredEvent, go back to their defaults, so one turn's story
// does not count for the next. A turn must be over before the next call, as both would use the
// same record.
void NextTask::Play(Ref<SceneObject> root, Ptr<LessonData> lessonData, Ref<AdventureManager> advManager,
                    Action<> onUpdateDisp, Action<bool> onSetTimeScale, Action<bool> onChangeIsAuto,
                    Action<> onPlayBgm, bool isAuto, Action<NextTaskResultData> onCompleted) {
    // The steps are added on the first call only, since m_task is played again with the same ones;
    // adding them each time would make the second turn run every step twice.
    if (!m_run) {
        const Ptr<Run> run = m_run = New<Run>();
        m_task.Add("PlayEndTutorial", [run](Action<> next) { PlayEndTutorial(run, next); });
        m_task.Add("PlayAdventureAll", [run](Action<> next) { PlayAdventureAll(run, next); });
        m_task.Add("LiveStart", [run](Action<> next) { LiveStart(run, next); });
        m_task.Add("MoveToCourseResult", [run](Action<> next) { MoveToCourseResult(run, next); });
    }
    *m_run = Run{.m_root = std::move(root),
                 .m_lessonData = std::move(lessonData),
                 .m_advManager = std::move(advManager),
                 .m_onUpdateDisp = std::move(onUpdateDisp),
                 .m_onSetTimeScale = std::move(onSetTimeScale),
                 .m_onChangeIsAuto = std::move(onChangeIsAuto),
                 .m_onPlayBgm = std::move(onPlayBgm),
                 .m_isAuto = isAuto};
    // The final callback takes the pointer and onCompleted by value, so each call reports to its
    // own caller.
    m_task.Play("NextTask", [run = m_run, onCompleted] { OnSuccess(run, onCompleted); });
}

} // namespace kelm::lesson
