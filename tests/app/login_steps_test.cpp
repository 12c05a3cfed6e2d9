#include <ctime>

#include <gmock/gmock.h>

#include "app/system_initializer.h"
#include "core/settings/config_manager.h"
#include "core/settings/mng_server_info.h"
#include "master/player/const.h"
#include "net/server_errors.h"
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
        {"16", "Test Player" + MonthAndDay()},
        {"12", "Test Player" + MonthAndDay().substr(0, 1)},
        {"3", "Tes"},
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
    EXPECT_TRUE(Protocol::dispatch(payload, static_cast<FUNCTIONS>(3210)));
    EXPECT_THAT(heard, ElementsAre("unfinished"));

    MngTutorialFlag::SetTutorialFlag(true, TUTORIAL_FLAG::TUTORIAL_END);
    LoginSteps::CheckTutorial([&heard] { heard.push_back("ended"); });
    // At once: nothing is sent.
    EXPECT_THAT(heard, ElementsAre("unfinished", "ended"));
    MngTutorialFlag::Clear();
    Protocol::Init("");
    ConfigManager::SetServerType(Config().m_server);
}

// A server time that cannot be read stops the start at the error dialog instead of running on a clock at
// zero.
TEST(LoginSteps, AClockThatCannotBeReadEndsInTheErrorDialog) {
    Protocol::Init("");
    List<string> heard;
    Object owner;
    ServerErrors::Raised += Weak(&owner, [&heard](const ServerError&) { heard.push_back("error"); });
    for (const char* serverUtc : {"junk", "2026-04-01 09:00:00"}) {
        LoginSteps::SyncClock([&heard] { heard.push_back("synced"); });
        string payload;
        WireFormat::AppendItem(payload, 21, fmt::format(R"({{"result":0,"server_utc":"{}"}})", serverUtc));
        EXPECT_TRUE(Protocol::dispatch(payload, static_cast<FUNCTIONS>(20)));
    }
    EXPECT_THAT(heard, ElementsAre("error", "synced"));
    EXPECT_EQ(MngServerInfo::Now().ToString(), "2026/04/01 09:00:00");
    Protocol::Init("");
}

} // namespace
} // namespace kelm
