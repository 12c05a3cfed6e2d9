/*
 * Sends a player who restarted in the middle of a course back to the point where it stopped. The
 * course's own state picks one of four ways on: the versus live, the produce live, the course
 * result or the lesson screen. For the produce live, the scene data is rebuilt from the course and
 * the quest live table, since no set-up screen has run.
 */
#include "doors/resume_task.h"

#include "app/fade_manager.h"
#include "content/sound/bgm_player.h"
#include "doors/course_result_scene.h"
#include "doors/lesson_scene.h"
#include "doors/live_setup_scene.h"
#include "doors/produce_live_scene.h"
#include "model3d/background/three_d_background_scene.h"
#include "produce/lesson/live_task.h"
#include "produce/resume/resume_live.h"
#include "ui/dialogs/info_bar.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm {

ProduceLiveSceneData CreateResumeLiveSceneData(const LessonData& course) {
    const Ptr<QuestLiveMst> row = QuestLiveTable::FindAtLiveId(course.LiveId());
    if (!row) Log::Warning("no quest live row for live {}", course.LiveId());
    // With no row the live still starts: the warning is logged, and stage, tuning, rival and the
    // fixed-music flag come from an empty row.
    const QuestLiveMst live = OrEmpty(row);
    const LiveSettingData& settings = MngLiveSettingData::DataOrDefault();
    return {course.LiveId(),
            course.LiveMusicId(),
            live.StageId(),
            live.LiveSettingId(),
            course.Condition(),
            0,
            MngLessonData::SupportUserData(),
            New<RivalUnitData>(live.RivalUnitMst()),
            course.LiveBuffItemList(),
            course.BuffMstList(),
            course.ActiveMasterSkillList(),
            settings.LiveControlType(),
            settings.IsAutoStart(),
            true,
            live.IsFixedMusic(),
            false,
            LiveSetupDoor::OnFinish,
            LiveSetupDoor::OnRetire};
}

namespace {

/// The live starts over, with the song and the items that were chosen for it.
void ResumeLive(const LessonData& course) {
    // Built before the fade and captured by value, because `course` is only a reference and the
    // callback may run after this function has returned.
    const ProduceLiveSceneData data = CreateResumeLiveSceneData(course);
    BgmPlayer::Stop();
    FadeManager::FadeOut([data] {
        ThreeDBackgroundScene::SetRootActive(false);
        ProduceLiveDoor::Load(data);
    });
}

} // namespace

KELM_SCREEN_CALL(CourseResumeDoor::play, [](const Ptr<LessonData>& course) {
    OpenInfoBarUI(SYSTEM_TEXT_ID::PRODUCE_RESUME_SUSPEND_QUEST_MESSAGE);
    // The first state that matches wins, and each returns at once. The course must not be null.
    if (course->IsResumeToLiveVsScene()) return lesson::LiveTask().Play(course);
    if (course->IsResumeToProduceLiveScene()) return ResumeLive(*course);
    if (course->IsResumeToCourseResultScene())
        return CourseResultDoor::SendQuestResultNewAndLoad(course->QuestMst()->AchievementId());
    // Reached when none of the three states applies, so the course goes on in the lesson screen.
    BgmPlayer::Stop();
    LessonDoor::LoadWithFade(LessonSceneData(false, false, false, false));
});

} // namespace kelm
