#include "menus/mission/mission_detail_ui.h"
#include "menus/mission/receive_task.h"
#include "userdata/cards/costume_data.h"

#include "support/player_test.h"

namespace kelm::mission {
namespace {

using MissionTest = SampleTablesTest;

Ptr<MissionData> Mission(u32 id) {
    return New<MissionData>(MissionDataP{.mission_id = id, .progress = 1, .progress_max = 1});
}

TEST_F(MissionTest, PagingGoesRoundAtBothEnds) {
    const PtrList<MissionData> list = {Mission(101), Mission(102), Mission(103)};
    const std::tuple<u32, int, u32> cases[] = {{101, -1, 103}, {103, 1, 101}, {102, 1, 103}, {999, 1, 101}};
    for (const auto& [shown, offset, expected] : cases)
        EXPECT_EQ(PageOf(list, *Mission(shown), offset)->MissionId(), expected) << shown << " " << offset;
}

TEST_F(MissionTest, TheResultSumsTheRewardsOfTheMissionsThatWerePaid) {
    // 201 and 202 pay 20 gems and an item; 401 pays 250 gems.
    const PtrList<MissionData> list = {Mission(201), Mission(401), Mission(202)};
    string shown;
    for (const Ptr<RewardData>& reward : ReceivedRewards(list, {202}))
        shown +=
            fmt::format("{}:{}x{} ", EnumName(reward->RewardType()), reward->RewardId(), reward->Amount());
    EXPECT_EQ(shown, "CURRENCY:3x270 ");
    EXPECT_TRUE(ReceivedRewards(list, {201, 401, 202}).empty());
}

TEST_F(MissionTest, TheResultWarnsOfWhatWasRefusedOrOwned) {
    using enum SYSTEM_TEXT_ID;
    const PtrList<CostumeData> owned = {New<CostumeData>(CostumeDataP{.costume_id = 7})};
    const std::tuple<List<u32>, PtrList<CostumeData>, SYSTEM_TEXT_ID> cases[] = {
        {{}, {}, MISSION_RECEIVE_RESULT_INFO},
        {{202}, {}, MISSION_RECEIVE_RESULT_WARNING},
        {{}, owned, MISSION_RECEIVE_RESULT_WARNING},
        {{202}, owned, MISSION_RECEIVE_RESULT_WARNING},
    };
    for (const auto& [refused, costumes, text] : cases)
        EXPECT_EQ(ResultTextId(refused, costumes), text) << refused.size() << costumes.Count();
}

} // namespace
} // namespace kelm::mission
