/*
 * Ends a course and opens its result screen through a chain of steps: the achievement, the clear
 * request, then the load. Each step runs the next through a callback, so a step that never calls
 * it halts the chain. A busy flag covers the whole stretch, and a shared slot carries the reply
 * from the request to the load.
 */
#include "doors/course_result_scene.h"

#include "app/busy_flag.h"
#include "app/services/social_game_network.h"
#include "core/kelm_utils.h"
#include "core/task.h"
#include "master/events/achievement.h"
#include "master/player/const.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_mission_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/quests/quest_result_data.h"

namespace kelm {

CourseResultSceneData::CourseResultSceneData(bool isTutorial, Ptr<QuestResultData> questResultData,
                                             Ptr<SupportUserData> supportUserData)
    : m_isTutorial(isTutorial), m_questResultData(std::move(questResultData)),
      m_supportUserData(std::move(supportUserData)) {}

CourseResultSceneData::CourseResultSceneData(bool isTutorial, int dummyCardCount, int dummyItemCount,
                                             const QuestResultDummyData& dummyData,
                                             Ptr<SupportUserData> supportUserData)
    : m_isTutorial(isTutorial), m_isFirst(true),
      m_questResultData(New<QuestResultData>(false, QUEST_RESULT_TYPE::MAIN_STORY, dummyCardCount,
                                             dummyItemCount, dummyData)),
      m_supportUserData(std::move(supportUserData)) {}

namespace CourseResultDoor {

namespace {

// One flag for the whole program, raised by `SendQuestResultNewAndLoad` and read through
// `IsLoading`.
BusyFlag loading;

/// Unlocks the platform's achievement of a course, if there is one and the player is signed in.
class AchieveAchievementTask {
public:
    void Play(u32 achievementId, Action<> onCompleted) {
        m_platformId.clear();
        const Ptr<AchievementMst> row = AchievementTable::FindAtAchievementId(achievementId);
        // With nothing to unlock, `onCompleted` still runs, at once, because the clear request
        // waits behind it.
        if (achievementId == 0 || !SocialGameNetwork::IsAuthenticated() || !row) return onCompleted();

        const DEVICE_TYPE device = KelmUtils::DeviceType();
        m_platformId = row->PlatformId();
        SingleTaskWithLog task;
        // The step keeps its own copy of the id instead of `this`, as the caller holds no pointer
        // to this object once `Play` returns.
        task.Add("AchieveAchievement", [device, platformId = m_platformId](Action<> next) {
            // Mission notices wait while the platform shows its own banner, for so many hundredths of a
            // second.
            const auto bannerTime =
                GetValue(device == DEVICE_TYPE::ANDROID ? CONST_ID::ACHIEVEMENT_DISP_TIME_ANDROID
                                                        : CONST_ID::ACHIEVEMENT_DISP_TIME_IOS);
            // The cast comes before the division to keep the fraction: 250 gives 2.5 seconds,
            // where whole numbers would give 2.
            MngMissionData::SetDelay(static_cast<float>(bannerTime) / 100);
            SocialGameNetwork::AchieveAchievement(platformId, std::move(next));
        });
        task.Play("AchieveAchievementTask.Play", std::move(onCompleted));
    }

private:
    string m_platformId;
};

} // namespace

void SendQuestResultNewAndLoad(u32 achievementId, Action<> onCompleted) {
    // Read first, since the reply ends this step of the tutorial.
    const bool isTutorial = MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::LESSON_PLAY);
    // Wrapped here and handed on to `LoadImpl`, so the flag stays up through the requests and the
    // scene load alike.
    const Action<> onLoaded = loading.Until(std::move(onCompleted));
    // `next` takes no value, so the reply travels in this slot. Both closures share it, which
    // keeps it alive after this function has returned.
    auto result = New<Ptr<QuestResultData>>();
    SingleTaskWithLog task;
    task.Add("achieveAchievementTask.Play", [achievementId](Action<> next) {
        New<AchieveAchievementTask>()->Play(achievementId, std::move(next));
    });
    task.Add("SendQuestResultClear", [result](Action<> next) {
        MngLessonData::SendQuestResultClear([result, next](const Ptr<QuestResultData>& data) {
            *result = data;
            next();
        });
    });
    task.Play("CourseResultScene.SendQuestResultNewAndLoad", [isTutorial, result, onLoaded] {
        // `isTutorial` was captured before the steps began, so clearing the flag here does not
        // change what the screen is told.
        MngTutorialFlag::ClearTutorialFlagIfOffline(TUTORIAL_FLAG::LESSON_PLAY);
        LoadImpl({isTutorial, *result, MngLessonData::SupportUserData()}, true, onLoaded);
    });
}

bool IsLoading() {
    return loading.IsSet();
}

void Clear() {
    loading.Clear();
}

} // namespace CourseResultDoor
} // namespace kelm
