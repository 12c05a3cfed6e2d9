#include "live_rules/coop_live_player_info.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// The host is whoever the room names; each change of host is told, even one that names the host again.
TEST(CoopLivePlayerInfoTest, TheHostIsTheNamedMemberAndEveryChangeIsTold) {
    struct Case {
        u64 host;
        bool isHost;
    };
    for (const Case& start : {Case{7, true}, Case{9, false}}) {
        CoopLivePlayerInfo info(7, start.host);
        int told = 0;
        info.OnChangedForHost([&] { ++told; });
        EXPECT_EQ(info.IsHost(), start.isHost) << "host " << start.host;
        EXPECT_EQ(info.IsGest(), !start.isHost) << "host " << start.host;

        info.ChangeHost(7);
        EXPECT_TRUE(info.IsHost());
        EXPECT_EQ(info.HostUserId(), 7u);
        EXPECT_EQ(told, 1) << "host " << start.host;

        info.ChangeHost(9);
        EXPECT_TRUE(info.IsGest());
        EXPECT_EQ(info.MyUserId(), 7u);
        EXPECT_EQ(told, 2) << "host " << start.host;
    }
}

// A change of host before anybody listens changes the host and tells nobody.
TEST(CoopLivePlayerInfoTest, AChangeWithNobodyListeningOnlyMovesTheRole) {
    CoopLivePlayerInfo info(7, 9);
    info.ChangeHost(7);
    EXPECT_TRUE(info.IsHost());
}

} // namespace
} // namespace kelm
