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

    // The text is the record's from its making on: a later load of the texts leaves it.
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("MISSION,NON_LIMIT_TEXT,Open-ended");
    EXPECT_EQ(open.LimitText(), "No deadline");
    SystemTextIdExt::Clear();
}

TEST(MissionData, SharesItsPayloadWithWhoeverHandedItIn) {
    const auto payload = New<MissionDataP>(MissionDataP{.mission_id = 1, .progress = 5, .progress_max = 5});
    MissionData first(payload);
    const MissionData second(payload);
    first.Receive();
    EXPECT_EQ(std::tuple(payload->receive_flag, second.IsReceived(), second.CanReceive()),
              std::tuple(u8{1}, true, false));
}

// The records of a walk share the reply's entries: a reward collected through one shows in the reply and in
// the next walk.
TEST(MissionData, ARecordOfTheRepliesListSharesItsEntry) {
    const List<SharedValue<MissionDataP>> reply = {
        MissionDataP{.mission_id = 1, .progress = 5, .progress_max = 5},
        MissionDataP{.mission_id = 2, .progress = 1, .progress_max = 5}};
    const auto first = ToList(MissionDataExt::ToWithMst(reply));
    ASSERT_EQ(first.size(), 2u);
    first[0]->Receive();
    EXPECT_EQ(reply[0]->receive_flag, 1);
    const auto again = ToList(MissionDataExt::ToWithMst(reply));
    EXPECT_EQ(std::tuple(again[0]->IsReceived(), again[0]->CanReceive(), again[1]->IsReceived()),
              std::tuple(true, false, false));
}

// A listed id without a row is left out; a piece that is no number reads as id 0, which may have one. Only a
// position flag of 1 fixes the position. The rewards are made once: a later load of the reward rows leaves
// them as they were.
TEST(MissionData, PaysTheRewardRowsOfItsListKeptFromTheFirstRead) {
    MissionRewardTable::LoadFromCsv("3001,ITEM,7,2,2\n0,CURRENCY,FREE,500,1\n");
    MissionTable::LoadFromCsv(
        "1,A,B,DAILY,[3001/x/3002],1,NONE\n2,C,D,DAILY,,1,NONE\n3,E,F,DAILY,[],1,NONE\n");
    const MissionData mission(MissionDataP{.mission_id = 1});
    const PtrList<RewardData>& rewards = mission.RewardList();
    ASSERT_EQ(rewards.Count(), 2);
    EXPECT_EQ(std::tuple(rewards[0]->RewardType(), rewards[0]->Id(), rewards[0]->Amount(),
                         rewards[0]->IsPositionFix()),
              std::tuple(REWARD_TYPE::ITEM, 7u, 2u, false));
    EXPECT_EQ(std::tuple(rewards[1]->IsFreeCurrency(), rewards[1]->Amount(), rewards[1]->IsPositionFix()),
              std::tuple(true, 500u, true));
    EXPECT_TRUE(MissionData(MissionDataP{.mission_id = 2}).RewardList().empty());
    EXPECT_TRUE(MissionData(MissionDataP{.mission_id = 3}).RewardList().empty());
    EXPECT_TRUE(MissionData(MissionDataP{.mission_id = 9}).RewardList().empty());

    MissionRewardTable::LoadFromCsv("");
    EXPECT_EQ(&mission.RewardList(), &rewards);
    EXPECT_EQ(MissionData(MissionDataP{.mission_id = 1}).RewardList().Count(), 2);
    MissionTable::LoadFromCsv("");
}

} // namespace
} // namespace kelm
