#include "produce/resume/resume_live.h"

#include "master/quests/quest_continue_buff.h"
#include "master/quests/quest_live.h"
#include "support/player_test.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/quests/lesson_data.h"
#include "userdata/quests/rival_data.h"

namespace kelm {
namespace {

using ResumeLiveTest = OfflinePlayerTest;

// A live cut short by a restart starts over as the course had it: its song, its bonuses in their order and no
// continue used, with the stage, tuning, rival and fixed song of its quest live; it may be given up, and a
// loss stays a loss.
TEST_F(ResumeLiveTest, StartsTheCoursesLiveOverWithItsBonusesAndItsQuestLive) {
    const Ptr<QuestLiveMst> live = QuestLiveTable::List().at(0);
    LessonDataP record = MngLessonData::Data()->Data();
    record.live_id = live->LiveId();
    record.live_music_id = 7;
    record.live_continue_buff_list = {3, 1};
    const ProduceLiveSceneData data = CreateResumeLiveSceneData(LessonData(New<LessonDataP>(record)));

    EXPECT_EQ(std::tie(data.m_liveId, data.m_musicId, data.m_stageId, data.m_liveSettingId),
              std::make_tuple(live->LiveId(), 7u, live->StageId(), live->LiveSettingId()));
    EXPECT_EQ(data.m_continueCount, 0u);
    EXPECT_EQ(Select(data.m_buffMstList,
                     [](const Ptr<QuestContinueBuffMst>& buff) -> u32 { return buff->ContinueBuffId(); }),
              (List<u32>{3, 1}));
    ASSERT_TRUE(data.m_rivalUnitData);
    EXPECT_EQ(data.m_rivalUnitData->Mst(), live->RivalUnitMst());
    EXPECT_EQ(data.m_supportUserData, MngLessonData::SupportUserData());
    EXPECT_TRUE(data.m_canRetire);
    EXPECT_EQ(data.m_isFixedMusic, live->IsFixedMusic());
    EXPECT_FALSE(data.m_isForcedWin);
    EXPECT_TRUE(data.m_onFinish && data.m_onRetire);
}

} // namespace
} // namespace kelm
