#include <ctime>

#include <gmock/gmock.h>

#include "app/system_initializer.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/codecs.h"
#include "core/settings/config_manager.h"
#include "core/settings/mng_server_info.h"
#include "master/player/const.h"
#include "net/server_errors.h"
#include "net/wire_format.h"
#include "platform/assets/assets.h"
#include "platform/device/wall_clock.h"
#include "protocol/protocol.h"
#include "support/api_server.h"
#include "support/consts.h"
#include "support/dispatch.h"
#include "support/player_test.h"
#include "support/sound_system.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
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
        {"5", "Test "},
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
    EXPECT_TRUE(test::Dispatch(payload, static_cast<FUNCTIONS>(3210)));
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
        EXPECT_TRUE(test::Dispatch(payload, static_cast<FUNCTIONS>(20)));
    }
    EXPECT_THAT(heard, ElementsAre("error", "synced"));
    EXPECT_EQ(MngServerInfo::Now().ToString(), "2026/04/01 09:00:00");
    Protocol::Init("");
}

/// The start of a scene started directly, with the server's replies given by the test.
class StartTasks : public SampleTablesTest {
protected:
    ~StartTasks() override { Protocol::Init(""); }

    /// The shipped configuration of the player without a server.
    static Ptr<AssetSource> MountOfflineConfig() {
        const Bytes config = ReadFile(CheckoutPath("assets/Config/OfflineConfig.json"));
        const Ptr<AssetSource> assets =
            MakeMemorySource({{"Config/OfflineConfig.json", string(AsText(config))}});
        Assets::Mount(assets);
        return assets;
    }

    /// Answers the request of that id, which must be the one waiting.
    static void Answer(i32 request, const string& json = R"({"result":0})") {
        string payload;
        WireFormat::AppendItem(payload, request + 1, json);
        EXPECT_TRUE(test::Dispatch(payload, static_cast<FUNCTIONS>(request))) << request;
    }
};

// The online start asks for each step's reply in turn: a player is made only when there is none, and the
// suspended course is deleted only while the tutorial has not ended.
TEST_F(StartTasks, TheOnlineStartSendsItsStepsInOrder) {
    const string noPlayer = R"({"result":0,"is_exist":0})", player = R"({"result":0,"is_exist":1})";
    const struct {
        const char* isExist;
        bool isTutorialEnded;
        List<std::pair<i32, string>> replies;
    } cases[] = {
        {"0",
         false,
         {{50, {}},
          {1020, {}},
          {34, player},
          {110, {}},
          {32, noPlayer},
          {200, {}},
          {1000, {}},
          {20, R"({"result":0,"server_utc":"2026-04-01 09:00:00"})"},
          {3210, {}}}},
        {"1",
         true,
         {{50, {}},
          {1020, {}},
          {34, player},
          {110, {}},
          {32, player},
          {1000, {}},
          {20, R"({"result":0,"server_utc":"2026-04-01 09:00:00"})"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isExist);
        ConfigManager::SetServerType(SERVER_TYPE::QA);
        OnlineTask task;
        bool isCompleted = false;
        task.Play([&isCompleted] { isCompleted = true; });
        EXPECT_EQ(Protocol::Url(), ConfigManager::HttpURL());
        for (const auto& [request, json] : c.replies) {
            EXPECT_FALSE(isCompleted) << request;
            if (request == 20)
                MngTutorialFlag::SetTutorialFlag(c.isTutorialEnded, TUTORIAL_FLAG::TUTORIAL_END);
            Answer(request, json.empty() ? R"({"result":0})" : json);
        }
        EXPECT_TRUE(isCompleted);
        EXPECT_EQ(task.IsExistPlayer(), string(c.isExist) == "1");
        EXPECT_EQ(MngServerInfo::Now().ToString(), "2026/04/01 09:00:00");
        MngTutorialFlag::Clear();
    }
}

// Nothing notes a load under way: a second call plays the online task again, and its reset of the client
// drops the first run's request, so only the second caller hears the end.
TEST_F(StartTasks, ALoadAskedTwiceBeforeItEndsPlaysTheOnlineTaskAgain) {
    ConfigManager::SetServerType(SERVER_TYPE::QA);
    test::StartSoundSystem(); // As at the title, the sound system is ready before the load.
    SystemInitializer initializer;
    List<string> heard;
    initializer.Load([&heard] { heard.push_back("first"); });
    initializer.Load([&heard] { heard.push_back("second"); });
    const string player = R"({"result":0,"is_exist":1})";
    for (const auto& [request, json] :
         List<std::pair<i32, string>>{{50, {}},
                                      {1020, {}},
                                      {34, player},
                                      {110, {}},
                                      {32, player},
                                      {1000, {}},
                                      {20, R"({"result":0,"server_utc":"2026-04-01 09:00:00"})"}}) {
        if (request == 20) MngTutorialFlag::SetTutorialFlag(true, TUTORIAL_FLAG::TUTORIAL_END);
        Answer(request, json.empty() ? R"({"result":0})" : json);
    }
    EXPECT_THAT(heard, ElementsAre("second"));
    EXPECT_TRUE(initializer.IsLoaded());

    // Once loaded, a caller is answered inside the call: no task plays again.
    initializer.Load([&heard] { heard.push_back("third"); });
    EXPECT_THAT(heard, ElementsAre("second", "third"));
    MngTutorialFlag::Clear();
    MiddlewareSoundManager::Clear();
}

// Offline nothing is sent: the address stays as it was, and the clock starts at the device's own time.
TEST_F(StartTasks, TheOfflineStartSendsNothingAndRunsOnTheDevicesClock) {
    const Ptr<AssetSource> assets = MountOfflineConfig();
    Protocol::Init("");
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    bool isCompleted = false;
    OfflineTask().Play([&isCompleted] { isCompleted = true; });
    EXPECT_TRUE(isCompleted);
    EXPECT_EQ(Protocol::Url(), "");
    const i64 device = (DateTime::FromUnixTime(WallClock::UnixTime()) - MngServerInfo::Now()).WholeSeconds();
    EXPECT_LE(std::abs(device), 2);
    Assets::Unmount(assets);
}

// Offline too, the load ends only once the sound system is ready, and the client is never given an address.
// The title's start of the middleware serves only its own caller: a load already waiting waits on for the
// whole start, and a load asked once sound is ready ends at once.
TEST_F(StartTasks, AnOfflineLoadWaitsForTheSoundSystem) {
    const Ptr<AssetSource> assets = MountOfflineConfig();
    MiddlewareSoundManager::Clear();
    Protocol::Init("");
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    SystemInitializer initializer;
    bool isCompleted = false;
    initializer.Load([&isCompleted] { isCompleted = true; });
    EXPECT_FALSE(isCompleted || initializer.IsLoaded()) << "before the sound system";
    bool isStarted = false;
    test::StartSoundSystem([&isStarted] { isStarted = true; });
    EXPECT_TRUE(isStarted && MiddlewareSoundManager::Initialized());
    EXPECT_FALSE(isCompleted || initializer.IsLoaded()) << "the waiting load is not the middleware's caller";
    initializer.Load([&isCompleted] { isCompleted = true; });
    EXPECT_TRUE(isCompleted && initializer.IsLoaded());
    EXPECT_EQ(Protocol::Url(), "");
    MiddlewareSoundManager::Clear();
    ConfigManager::SetServerType(Config().m_server);
    Assets::Unmount(assets);
}

// A start that finds no player makes one under the device's stand-in name and the day, cut to the longest
// name, as the server reads the request.
TEST_F(StartTasks, ANewPlayerIsCreatedUnderTheStandInNameAndTheDay) {
    test::LoopbackListener server;
    List<string> created;
    const string address = server.Url();
    server.OnRequest = [&created, &address](const test::ReceivedRequest& request) {
        const string rpc = test::FieldOf(request, "rpc");
        if (rpc == "200") created.push_back(Base64Encoder::Decode(test::FieldOf(request, "param")));
        if (rpc == "34" || rpc == "32")
            return test::Answer(request, rpc == "34" ? R"({"result":0,"is_exist":1})"
                                                     : R"({"result":0,"is_exist":0})");
        if (rpc == "20") return test::Answer(request, R"({"result":0,"server_utc":"2026-04-01 09:00:00"})");
        // The version's reply names the server that the rest of the start talks to: this one.
        if (rpc == "50") {
            const string version = fmt::format(R"({{\"http_url\":\"{}\"}})", address);
            return test::Answer(request, R"({"result":0})", "1",
                                {{52, fmt::format(R"({{"version_info":"{}"}})", version)}});
        }
        return test::Answer(request, R"({"result":0})");
    };
    LoadConsts("MAX_PLAYER_NAME,12\n");
    ConfigManager::SetServerType(SERVER_TYPE::QA);
    ConfigManager::SetVersionData({.http_url = server.Url()});
    MngTutorialFlag::SetTutorialFlag(true, TUTORIAL_FLAG::TUTORIAL_END);
    bool isCompleted = false;
    OnlineTask task;
    task.Play([&isCompleted] { isCompleted = true; });
    ASSERT_TRUE(test::PumpNetworkUntil([&isCompleted] { return isCompleted; }, [] { Protocol::Update(0); }));
    ASSERT_EQ(created.size(), 1u);
    EXPECT_THAT(created[0], HasSubstr(R"("name":"Test Player)" + MonthAndDay().substr(0, 1) + R"(")"));
    ConfigManager::Clear();
    MngTutorialFlag::Clear();
    LoadConsts("");
}

} // namespace
} // namespace kelm
