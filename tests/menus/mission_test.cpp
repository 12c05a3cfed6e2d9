/*
 * Checks the rules behind the mission screens against the sample master tables: paging, the order
 * and badge of a tab, challenging, and the rewards and text of the result. Missions are built here
 * with just an id, progress and received flag, while their type, rewards and challenge screen come
 * from the table row of the same id. Two tests therefore edit rows of the table before they ask,
 * to reach cases the samples lack.
 */
#include "master/quests/mission.h"
#include "menus/mission/mission_detail_ui.h"
#include "menus/mission/receive_task.h"
#include "userdata/cards/costume_data.h"

#include "support/player_test.h"

namespace kelm::mission {
namespace {

using MissionTest = SampleTablesTest;

// Progress stands at its maximum and nothing is received, so these missions count as receivable.
// That is enough for the tests of paging and rewards, which tell missions apart by id.
Ptr<MissionData> Mission(u32 id) {
    return New<MissionData>(MissionDataP{.mission_id = id, .progress = 1, .progress_max = 1});
}

TEST_F(MissionTest, PagingGoesRoundAtBothEnds) {
    const PtrList<MissionData> list = {Mission(101), Mission(102), Mission(103)};
    // Each case is the mission shown, the offset and the mission expected. From 101, -1 wraps to
    // 103, and from 103, 1 wraps to 101. The id 999 is not in the list, and 1 then leads to the
    // first mission.
    const std::tuple<u32, int, u32> cases[] = {{101, -1, 103}, {103, 1, 101}, {102, 1, 103}, {999, 1, 101}};
    for (const auto& [shown, offset, expected] : cases)
        EXPECT_EQ(PageOf(list, *Mission(shown), offset)->MissionId(), expected) << shown << " " << offset;
}

// Progress below max is under way, progress at max is receivable, and received outranks both. The
// last two parameters before the flag have no default, so a call with an id alone still picks the
// overload above.
Ptr<MissionData> Mission(u32 id, u32 progress, u32 max, bool received = false) {
    return New<MissionData>(MissionDataP{.mission_id = id,
                                         .progress = progress,
                                         .progress_max = max,
                                         .receive_flag = static_cast<u8>(received)});
}

// An empty list gives an empty text, which is how the tests below state that a tab shows nothing.
string Ids(const PtrList<MissionData>& list) {
    string ids;
    for (const Ptr<MissionData>& mission : list)
        ids += (ids.empty() ? "" : " ") + std::to_string(mission->MissionId());
    return ids;
}

TEST_F(MissionTest, ATabListsTheReceivableFirstThenThoseUnderWayThenTheReceived) {
    using enum MISSION_TYPE;
    // In the sample tables 401 to 403 are NORMAL, 201 and 202 DAILY, 101 to 104 BEGINNER.
    const PtrList<MissionData> list = {Mission(401, 5, 5, true), Mission(402, 0, 20),
                                       Mission(201, 1, 1),       Mission(403, 1, 1),
                                       Mission(101, 1, 1, true), Mission(202, 1, 1)};
    // The input order is 401, 402, 403. 403 is at 1 of 1 and comes first, 402 is at 0 of 20, and
    // 401 drops to the end because it is received.
    EXPECT_EQ(Ids(TabList(list, NORMAL)), "403 402 401");
    EXPECT_EQ(Ids(TabList(list, DAILY)), "201 202");
    EXPECT_EQ(Ids(TabList(list, EVENT)), "");
    // Only 403 counts: the badge leaves out missions under way and those already received.
    EXPECT_EQ(BadgeCount(list, NORMAL), 1);
    EXPECT_EQ(BadgeCount(list, DAILY), 2);
    EXPECT_EQ(BadgeCount(list, BEGINNER), 0);

    PtrList<MissionData> many;
    // The same id 120 times over is not merged, so the count would be 120 without the cap of 99.
    for (int i = 0; i < 120; ++i) many.push_back(Mission(201, 1, 1));
    EXPECT_EQ(BadgeCount(many, DAILY), 99);

    // Done means that nothing is left to receive: an empty list passes, while one mission that is
    // receivable or still under way is enough to fail.
    const std::pair<PtrList<MissionData>, bool> beginners[] = {
        {{}, true},
        {{Mission(101, 1, 1, true), Mission(102, 1, 1, true)}, true},
        {{Mission(101, 1, 1, true), Mission(102, 1, 1)}, false},
        {{Mission(101, 0, 1)}, false},
    };
    for (const auto& [missions, isDone] : beginners)
        EXPECT_EQ(IsBeginnerDone(missions), isDone) << Ids(missions);
}

TEST_F(MissionTest, TitleAndLogMissionsHaveNoTab) {
    using enum MISSION_TYPE;
    for (const Ptr<MissionMst>& row : MissionTable::List()) {
        if (row->MissionId() == 401) row->m_missionType = TITLE;
        if (row->MissionId() == 402) row->m_missionType = LOG;
    }
    // Both are complete and unreceived, so with their sample type NORMAL they would be listed and
    // counted. Only the changed type keeps them out.
    const PtrList<MissionData> list = {Mission(401, 5, 5), Mission(402, 20, 20)};
    for (const MISSION_TYPE type : {NORMAL, EVENT, DAILY, WEEKLY, BEGINNER}) {
        EXPECT_EQ(Ids(TabList(list, type)), "") << EnumName(type);
        EXPECT_EQ(BadgeCount(list, type), 0) << EnumName(type);
    }
}

TEST_F(MissionTest, OnlyAMissionUnderWayWithAScreenOfItsOwnCanBeChallenged) {
    // 103 leads to the gacha, and 202 here to no screen.
    for (const Ptr<MissionMst>& row : MissionTable::List())
        if (row->MissionId() == 202) row->m_missionChallengeType = MISSION_CHALLENGE_TYPE::NONE;
    // 103 fails once its progress is full, received or not; 202 is under way like the first case
    // and fails for its missing screen alone.
    const std::tuple<Ptr<MissionData>, bool> cases[] = {
        {Mission(103, 0, 1), true},
        {Mission(103, 1, 1), false},
        {Mission(103, 1, 1, true), false},
        {Mission(202, 0, 1), false},
    };
    for (const auto& [mission, canChallenge] : cases)
        EXPECT_EQ(CanChallenge(*mission), canChallenge)
            << mission->MissionId() << " " << mission->Progress() << " " << mission->IsReceived();
}

TEST_F(MissionTest, TheResultSumsTheRewardsOfTheMissionsThatWerePaid) {
    // 201 and 202 pay 20 gems and an item; 401 pays 250 gems.
    const PtrList<MissionData> list = {Mission(201), Mission(401), Mission(202)};
    string shown;
    // The second argument holds the refused ids. 201 pays the 20 gems and 202 the item, so
    // refusing 202 leaves 20 + 250 = 270 gems in a single reward.
    for (const Ptr<RewardData>& reward : ReceivedRewards(list, {202}))
        shown +=
            fmt::format("{}:{}x{} ", EnumName(reward->RewardType()), reward->RewardId(), reward->Amount());
    EXPECT_EQ(shown, "CURRENCY:3x270 ");
    EXPECT_TRUE(ReceivedRewards(list, {201, 401, 202}).empty());
}

TEST_F(MissionTest, TheResultWarnsOfWhatWasRefusedOrOwned) {
    using enum SYSTEM_TEXT_ID;
    const PtrList<CostumeData> owned = {New<CostumeData>(CostumeDataP{.costume_id = 7})};
    // Either list alone is enough for the warning, and the plain text needs both empty.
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
