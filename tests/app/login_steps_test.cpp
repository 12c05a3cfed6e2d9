#include <ctime>

#include <gmock/gmock.h>

#include "app/system_initializer.h"
#include "core/settings/config_manager.h"
#include "core/settings/mng_server_info.h"
#include "master/player/const.h"
#include "net/wire_format.h"
#include "protocol/protocol.h"
#include "support/consts.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

string MonthAndDay() {
    const std::time_t now = std::time(nullptr);
    char text[8];
    std::strftime(text, sizeof text, "%m%d", std::localtime(&now));
    return text;
}

TEST(LoginSteps, ANewPlayersNameIsTheStandInWithTheDateCutToTheLongestName) {
    const std::pair<string, string> cases[] = {
        {"12", "Producer" + MonthAndDay()},
        {"10", "Producer" + MonthAndDay().substr(0, 2)},
        {"3", "Pro"},
    };
    for (const auto& [limit, name] : cases) {
        LoadConsts("MAX_PLAYER_NAME," + limit + "\n");
        EXPECT_EQ(LoginSteps::DefaultPlayerName(), name) << limit;
    }
    LoadConsts("");
}

TEST(LoginSteps, AnUnfinishedTutorialHasItsSuspendedCourseDeletedFirst) {
    ConfigManager::SetServerType(SERVER_TYPE::QA);
    Protocol::Init("");
    List<string> heard;
    LoginSteps::CheckTutorial([&heard] { heard.push_back("unfinished"); });
    EXPECT_THAT(heard, IsEmpty()) << "waits for the server";
    string payload;
    WireFormat::AppendItem(payload, 3211, R"({"result":0})");
    EXPECT_TRUE(Protocol::Dispatch(payload, static_cast<FUNCTIONS>(3210)));
    EXPECT_THAT(heard, ElementsAre("unfinished"));

    MngTutorialFlag::SetTutorialFlag(true, TUTORIAL_FLAG::TUTORIAL_END);
    LoginSteps::CheckTutorial([&heard] { heard.push_back("ended"); });
    // At once: nothing is sent.
    EXPECT_THAT(heard, ElementsAre("unfinished", "ended"));
    MngTutorialFlag::Clear();
    Protocol::Init("");
    ConfigManager::SetServerType(Config().m_server);
}

// The first ping sets the server clock and goes on, also when its text cannot be read.
TEST(LoginSteps, TheClockStepSetsTheServerClockAndGoesOn) {
    ConfigManager::SetServerType(SERVER_TYPE::QA);
    Protocol::Init("");
    const std::pair<string, string> cases[] = {{"2026-12-29 12:00:00", "2026/12/29"}, {"soon", ""}};
    for (const auto& [utc, day] : cases) {
        bool isOn = false;
        LoginSteps::SyncClock([&isOn] { isOn = true; });
        string payload;
        WireFormat::AppendItem(payload, 21, R"({"server_utc":")" + utc + R"(","result":0})");
        EXPECT_TRUE(Protocol::Dispatch(payload, static_cast<FUNCTIONS>(20)));
        EXPECT_TRUE(isOn) << utc;
        if (!day.empty()) {
            EXPECT_EQ(MngServerInfo::Now().ToString("yyyy/MM/dd"), day);
        }
    }
    Protocol::Init("");
    ConfigManager::SetServerType(Config().m_server);
}

} // namespace
} // namespace kelm
