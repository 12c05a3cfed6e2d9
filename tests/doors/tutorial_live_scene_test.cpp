#include "doors/tutorial_live_scene.h"

#include "core/settings/saved_settings.h"
#include "doors/produce_live_scene.h"
#include "master/player/const.h"
#include "support/held_settings.h"
#include "userdata/social/support_user_data.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// The result screen knows the tutorial live as a won course live, played at the default lesson condition of
// the constants table (whose value differs from the constant's place in its list).
TEST(TutorialLiveSceneDataTest, IsKnownAsAWonCourseLiveAtTheDefaultCondition) {
    ConstTable::LoadFromCsv(
        "INIT_LESSON_CONDITION,60\nDEFAULT_LESSON_CONDITION,70\nMAX_LESSON_CONDITION,100");
    Held<MngLiveSettingData>()->m_isAutoStart = true;
    int finished = 0, retired = 0;
    const TutorialLiveSceneData tutorial(
        4, 6, [&](LiveResultData) { ++finished; }, [&](Action<>) { ++retired; });
    const ProduceLiveSceneData live = tutorial.ToProduceLiveData();

    EXPECT_EQ(live.m_condition, 70u);
    EXPECT_EQ(
        std::tie(live.m_liveId, live.m_musicId, live.m_stageId, live.m_liveSettingId, live.m_continueCount),
        std::make_tuple(0u, 4u, 6u, 0u, 0u));
    ASSERT_TRUE(live.m_supportUserData);
    EXPECT_FALSE(IsValid(live.m_supportUserData)) << "an empty supporter";
    EXPECT_FALSE(live.m_rivalUnitData);
    EXPECT_TRUE(live.m_itemList.empty() && live.m_buffMstList.empty() &&
                live.m_activeMasterSkillList.empty());
    EXPECT_EQ(live.m_liveControlType, LiveControlType::SEMI_AUTO);
    EXPECT_TRUE(live.m_isEnableAutoPlay);
    EXPECT_FALSE(live.m_canRetire);
    EXPECT_TRUE(live.m_isFixedMusic);
    EXPECT_TRUE(live.m_isForcedWin);
    live.m_onFinish({});
    live.m_onRetire({});
    EXPECT_EQ(std::tie(finished, retired), std::make_tuple(1, 1));
}

} // namespace
} // namespace kelm
