/*
 * Signs up a new producer for each test, plays through a test client and checks mission progress,
 * payouts and resets as the server reports them. Progress is read from a freshly requested mission
 * list, while pushes are read from the reply to the request that caused them, so a push has to be
 * checked before the next request goes out. The shared clock `now` decides when daily and weekly
 * missions start again.
 */
#include "protocol/messages/costume.h"
#include "protocol/messages/debug.h"
#include "protocol/messages/free_live.h"
#include "protocol/messages/gacha.h"
#include "protocol/messages/misc.h"
#include "protocol/messages/mission.h"
#include "protocol/messages/present.h"
#include "protocol/messages/quest.h"
#include "server/test_client.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;
using testing::ElementsAre;
using testing::IsEmpty;

// Sample missions: 101 a first course (100 gems), 103 a draw from a gacha, 104 a panel of an idol sphere, 201
// a course today (20 gems), 202 a draw today, 301 ten courses this week, 401 producer level 5 (250
// gems), 402 level 20 (a costume).
constexpr u32 QUEST = 100101000;

class MissionTest : public ServerTest {
protected:
    MissionTest() {
        game.AllowsCheats = true;
        client.SignUp();
    }

    // Asks the server anew at each call, so the answer follows the clock; the request also
    // replaces the reply that Got and Has look at.
    MissionDataP Mission(u32 id) {
        for (const auto& mission :
             client.Do(RecvMissionGetList{}).Got<RecvMissionGetListInfoR>().mission_list)
            if (mission->mission_id == id) return *mission;
        // An unknown id fails here instead of coming back as a blank record, whose progress of 0
        // could satisfy a check.
        throw std::out_of_range(fmt::format("no mission {}", id));
    }
    // Ends with the quest result as the last reply, which is where a test then looks for the
    // achievement push.
    void ClearACourse() {
        client.Do(RecvQuestReceive{QUEST})
            .Do(RecvQuestSetLessonPolicy{LESSON_POLICY_TYPE::VOCAL_EMPHASIS, 0});
        for (int turn = 0; turn < 4; ++turn) client.Do(RecvQuestLesson{});
        client.Do(RecvQuestLiveSkip{111, 2}).Do(RecvQuestResult{1});
    }
    void Cheat(const string& command, List<string> args) {
        client.Do(RecvCheatCommand{command, std::move(args)});
    }

    TestClient client = Device("tester");
};

TEST_F(MissionTest, WhatThePlayerDoesAchievesMissionsThatArePaidOnce) {
    EXPECT_EQ(Mission(201).progress, 0u);
    ClearACourse();
    EXPECT_TRUE(client.Has<RecvMissionAchieveR>());
    EXPECT_EQ(Mission(101).progress, 1u);
    EXPECT_EQ(Mission(301).progress, 1u);

    const u32 gems = client.Balance(CURRENCY_TYPE::BILLING);
    // Composed once so that the very same request can be posted twice; going through Do again
    // makes a new request, as the last step does.
    const HttpRequest receive = client.Compose(
        RecvMissionRewardReceive::Id, JsonManager::ToJson(RecvMissionRewardReceive{{101, 201, 301}}));
    ASSERT_EQ(client.Post(receive), SUCCESS);
    EXPECT_THAT(client.Got<RecvMissionUpdateReceiveFlagR>().mission_id_list, ElementsAre(101, 201));
    EXPECT_THAT(client.Got<RecvMissionNoReceiveR>().mission_id_list, ElementsAre(301)) << "not achieved yet";
    ASSERT_EQ(client.Post(receive), SUCCESS) << "the same request again";
    // 100 gems for 101 and 20 for 201; had the resend paid as well, the gain would be 240.
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::BILLING), gems + 120);

    client.Do(RecvMissionRewardReceive{{101}});
    EXPECT_THAT(client.Got<RecvMissionNoReceiveR>().mission_id_list, ElementsAre(101)) << "spent";
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::BILLING), gems + 120);
}

TEST_F(MissionTest, ADrawAndAPanelAchieveTheirMissions) {
    EXPECT_EQ(Mission(103).progress, 0u);
    client.Do(RecvGachaRun{11, 1}); // the premium gacha's single draw
    // The push names 103 alone, though the same draw also moves 202 to 1.
    EXPECT_THAT(client.Got<RecvMissionAchieveR>().mission_id_list, ElementsAre(103));
    EXPECT_EQ(Mission(103).progress, 1u);
    EXPECT_EQ(Mission(202).progress, 1u);

    Cheat("UPDATE_CURRENCY", {"1", "10000"});
    Cheat("ADD_CARD", {"101"});
    // Relies on the card just added being the last of the list.
    client.Do(RecvPanelRelease{client.State().card_list.back().card_uniqid, 1});
    EXPECT_THAT(client.Got<RecvMissionAchieveR>().mission_id_list, ElementsAre(104));
    EXPECT_EQ(Mission(104).progress, 1u);
}

TEST_F(MissionTest, DailyMissionsStartAgainTheNextDayAndWeeklyOnesOnMonday) {
    ClearACourse();
    client.Do(RecvMissionRewardReceive{{201}});
    const MissionDataP daily = Mission(201);
    EXPECT_EQ(daily.receive_flag, 1);
    // 2027/01/01 09:00 is a Friday; the game's day ends at midnight, UTC+9.
    EXPECT_EQ(daily.end_time, now + 15 * 3600);
    // The 15 hours left of Friday and two whole days, 63 hours together, end at Monday's midnight.
    EXPECT_EQ(Mission(301).end_time, now + (2 * 24 + 15) * 3600);
    EXPECT_EQ(Mission(101).end_time, 0u);

    // The end time already belongs to the new day: at that very second progress and receive flag
    // are back at 0.
    now = daily.end_time;
    EXPECT_EQ(Mission(201).progress, 0u);
    EXPECT_EQ(Mission(201).receive_flag, 0);
    EXPECT_EQ(Mission(301).progress, 1u);
    now += 2 * 24 * 3600;
    EXPECT_EQ(Mission(301).progress, 0u);
    EXPECT_EQ(Mission(101).progress, 1u) << "a beginner mission stands";
}

TEST_F(MissionTest, LevelsCountAndRewardsWithoutRoomGoToThePresentBox) {
    EXPECT_EQ(Mission(401).progress, 1u) << "a new producer is at level 1 of 5";
    EXPECT_EQ(Mission(402).progress, 1u);
    Cheat("UPDATE_LEVEL", {"5"});
    // Progress is the level itself, not a count of level-ups: one jump from 1 to 5 reads as 5.
    EXPECT_EQ(Mission(401).progress, 5u);
    Cheat("UPDATE_BILLING_POINT", {"0", "999999999"});
    const u32 gems = client.Balance(CURRENCY_TYPE::BILLING);
    client.Do(RecvMissionRewardReceive{{401}});
    EXPECT_THAT(client.Got<RecvMissionUpdateReceiveFlagR>().mission_id_list, ElementsAre(401));
    // The mission is spent and still listed as not received, because its gems went to the present
    // box instead of the balance.
    EXPECT_THAT(client.Got<RecvMissionNoReceiveR>().mission_id_list, ElementsAre(401));
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::BILLING), gems);
    const auto box = client.Do(RecvPresentGetList{}).Got<RecvPresentGetListInfoR>().present_list;
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].reward_data.reward_amount, 250u);
}

TEST_F(MissionTest, ACostumeAlreadyOwnedIsNamed) {
    const u32 chara = client.State().player_data.favorite_chara_id;
    Cheat("ADD_COSTUME", {std::to_string(chara), "402"});
    // This 402 is the mission; the 402 above is the costume it rewards.
    Cheat("MISSION_PROGRESS_UPDATE", {"402", "20"});
    client.Do(RecvMissionRewardReceive{{402}});
    const auto owned = client.Got<RecvAlreadyGetCostumeR>().already_get_costume_list;
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].costume_id, 402u);
    EXPECT_FALSE(client.Has<RecvMissionNoReceiveR>());
}

} // namespace
} // namespace kelm::server
