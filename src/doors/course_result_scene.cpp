#include "doors/course_result_scene.h"

#include "app/busy_flag.h"
#include "app/services/social_game_network.h"
#include "core/kelm_utils.h"
#include "master/events/achievement.h"
#include "master/player/const.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_mission_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::CourseResultDoor {

namespace {

BusyFlag loading;

void AchieveAchievement(u32 achievementId, const Action<>& onCompleted) {
    const Ptr<AchievementMst> row = AchievementTable::FindAtAchievementId(achievementId);
    if (achievementId == 0 || !row || !SocialGameNetwork::IsAuthenticated()) return onCompleted();

    // Mission notices wait while the platform shows its own banner, for so many hundredths of a second.
    const DEVICE_TYPE device = KelmUtils::DeviceType();
    const auto bannerTime = GetValue(device == DEVICE_TYPE::ANDROID ? CONST_ID::ACHIEVEMENT_DISP_TIME_ANDROID
                                                                    : CONST_ID::ACHIEVEMENT_DISP_TIME_IOS);
    MngMissionData::SetDelay(static_cast<float>(bannerTime) / 100);
    SocialGameNetwork::AchieveAchievement(row->PlatformId(device), onCompleted);
}

} // namespace

void SendQuestResultNewAndLoad(u32 achievementId, Action<> onCompleted) {
    // Read first, since the reply ends this step of the tutorial.
    const bool isTutorial = MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::LESSON_PLAY);
    AchieveAchievement(achievementId, [isTutorial, onLoaded = loading.Until(onCompleted)] {
        MngLessonData::SendQuestResultClear([=](const Ptr<QuestResultData>& result) {
            MngTutorialFlag::ClearTutorialFlagIfOffline(TUTORIAL_FLAG::LESSON_PLAY);
            door.LoadWithFade({isTutorial, result, MngLessonData::SupportUserData()}, onLoaded);
        });
    });
}

bool IsLoading() {
    return loading.IsSet();
}

void Clear() {
    loading.Clear();
    door.Clear();
}

} // namespace kelm::CourseResultDoor
