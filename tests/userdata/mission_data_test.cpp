#include "master/texts/system_text.h"
#include "userdata/quests/mission_data.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

MissionData Mission(u32 progress, u32 progressMax, u8 receiveFlag = 0, u32 endTime = 0) {
    return MissionData(MissionDataP{.mission_id = 1,
                                    .progress = progress,
                                    .progress_max = progressMax,
                                    .receive_flag = receiveFlag,
                                    .end_time = endTime});
}

TEST(MissionData, ClearsAtItsGoalAndCanBeReceivedOnceThere) {
    struct Case {
        u32 progress, max;
        u8 receiveFlag;
        bool isClear, canReceive;
        float amount;
    };
    const Case cases[] = {
        {3, 5, 0, false, false, 0.6f}, {5, 5, 0, true, true, 1},  {7, 5, 0, true, true, 1.4f},
        {0, 0, 0, true, true, 1},      {5, 5, 1, true, false, 1}, {5, 5, 2, true, true, 1},
    };
    for (const Case& each : cases) {
        const MissionData mission = Mission(each.progress, each.max, each.receiveFlag);
        EXPECT_EQ(std::tuple(mission.IsClear(), mission.CanReceive(), mission.ProgressAmount()),
                  std::tuple(each.isClear, each.canReceive, each.amount))
            << each.progress << "/" << each.max << " flag " << int{each.receiveFlag};
    }

    MissionData mission = Mission(7, 5);
    mission.Receive();
    EXPECT_EQ(std::tuple(mission.IsReceived(), mission.CanReceive()), std::tuple(true, false));
}

TEST(MissionData, ShowsItsLimitInJapanTimeOrSaysThereIsNone) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("MISSION,NON_LIMIT_TEXT,No deadline");
    const MissionData open = Mission(0, 1);
    EXPECT_EQ(std::tuple(open.HasLimit(), open.LimitText()), std::tuple(false, "No deadline"));
    // 14 November 2026, 22:13:20 UTC.
    const MissionData limited = Mission(0, 1, 0, 1794694400);
    EXPECT_EQ(std::tuple(limited.HasLimit(), limited.LimitText()), std::tuple(true, "11/15 07:13"));
    SystemTextIdExt::Clear();
}

} // namespace
} // namespace kelm
