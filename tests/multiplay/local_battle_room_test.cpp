#include "multiplay/battle_live/local_battle_room.h"
#include "support/scene_test.h"

namespace kelm::battle_live {
namespace {

// The room of a battle without one relays each move as a room's notify, in the order sent, never on the
// frame that sent it: a move sent while the room relays waits for the next frame.
TEST_F(SceneTest, ALocalBattleRoomRelaysEachMoveOnALaterFrameInTheOrderSent) {
    LocalBattleRoom room;
    List<string> heard;
    room.OnRecvChangeTarget = [&](const LocalBattleRoom::ChangeTargetNotify& notify) {
        heard.push_back(std::to_string(notify.user_id) + " aims " + std::to_string(int(notify.target)));
    };
    room.OnRecvUseAppeal = [&](const LocalBattleRoom::UseAppealNotify& notify) {
        heard.push_back(std::to_string(notify.user_id) + " appeals " +
                        std::to_string(notify.live_appeal_data->live_appeal_id) + " at " +
                        std::to_string(int(notify.position_type)));
        if (notify.user_id == 1) room.SendChangeTarget(3, PARAM_TYPE::STYLE);
    };
    LiveAppealDataP card;
    card.live_appeal_id = 42;
    room.SendUseAppeal(1, POSITION_TYPE::LEFT_SIDE, card);
    room.SendChangeTarget(2, PARAM_TYPE::DANCE);
    room.SendUseAppeal(2, POSITION_TYPE::CENTER, LiveAppealDataP{});
    room.Relay();
    EXPECT_TRUE(heard.empty()) << "nothing on the frame that sent it";
    StepFrames();
    room.Relay();
    const string left = std::to_string(int(POSITION_TYPE::LEFT_SIDE)),
                 centre = std::to_string(int(POSITION_TYPE::CENTER));
    EXPECT_EQ(heard,
              (List<string>{"1 appeals 42 at " + left, "2 aims " + std::to_string(int(PARAM_TYPE::DANCE)),
                            "2 appeals 0 at " + centre}));
    StepFrames();
    room.Relay();
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[3], "3 aims " + std::to_string(int(PARAM_TYPE::STYLE)));
}

} // namespace
} // namespace kelm::battle_live
