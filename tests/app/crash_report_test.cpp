#include "app/services/crash_report_manager.h"
#include "base/log.h"
#include "core/packer.h"
#include "core/settings/saved_settings.h"
#include "core/settings/settings.h"
#include "platform/device/outside_services.h"
#include "platform/device/preferences.h"
#include "platform/scene/frame.h"
#include "protocol/messages/load.h"
#include "support/scene_test.h"
#include "userdata/managers/mng_application_setting_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {
namespace {

/// Hears what the stand-in of the crash-report service is told.
class CrashReports : public SceneTest, public Object {
protected:
    CrashReports() {
        Log::Logged() += Weak(this, [this](LogLevel, const string& line) {
            constexpr string_view SERVICE = "[crash reports] ";
            if (line.starts_with(SERVICE)) heard.push_back(line.substr(SERVICE.size()));
        });
    }
    ~CrashReports() override {
        MngPlayerData::Data() = {};
        MngApplicationSettingData::Clear();
        Preferences::DeleteAll();
        MngCrashReportData::Load();
    }

    /// What the last run saved, as the JSON of the record.
    static void Saved(string_view json) { SaveDataManager::Save(SaveDataType::CRASH_REPORT, json); }

    List<string> heard;
};

TEST_F(CrashReports, OnlyThePlayersThatTheModulusDividesAreNamed) {
    const struct {
        u64 userId, mod;
        bool isNamed;
    } cases[] = {{9, 3, true}, {10, 3, false}, {0, 0, false}, {7, 0, false}, {12345, 1, true}};
    for (const auto& c : cases) {
        heard.clear();
        EXPECT_EQ(CrashReportManager::CreateInstance()->SetUserId(c.userId, c.mod), c.isNamed)
            << c.userId << " " << c.mod;
        EXPECT_EQ(heard, c.isNamed ? List<string>{"user set"} : List<string>{}) << c.userId << " " << c.mod;
    }
    // The pseudonym is the lower-case hex HMAC-SHA256 of the id's decimal digits under the packer's hash key.
    ASSERT_EQ(Packer::GetHashKey(), "kelm-sample-hash");
    CrashReportManager::CreateInstance()->SetUserId(9, 3);
    EXPECT_EQ(CrashReportService::UserId(),
              "ff3eb1020a00faae5a91c8560ceed72890cb4dca3d566f9b8d056d6f68bfa726");
}

TEST_F(CrashReports, TheSavedSwitchesDecideTheStartAndTheLogging) {
    const struct {
        string_view saved;
        List<string> started;
    } cases[] = {
        {"", {"started on", "log forwarding off"}}, // nothing saved: on for everybody, no log
        {R"({"m_enabled":3,"m_loggingType":2})", {"started on", "log forwarding off", "log forwarding on"}},
        {R"({"m_enabled":3,"m_loggingType":1})", {"started on", "log forwarding off", "own log on"}},
        {R"({"m_enabled":3,"m_loggingType":3})", {"started on", "log forwarding off"}},
        {R"({"m_enabled":0,"m_loggingType":2})", {"started off"}},
    };
    for (const auto& c : cases) {
        Saved(c.saved);
        heard.clear();
        CrashReportManager::PlayInitTask([] {});
        EXPECT_EQ(heard, c.started) << c.saved;
        // The application's pauses reach only a service that started on.
        heard.clear();
        Frame::SetApplicationPaused(true);
        Frame::SetApplicationPaused(false);
        const List<string> paused =
            c.started.front() == "started on" ? List<string>{"paused", "resumed"} : List<string>{};
        EXPECT_EQ(heard, paused) << c.saved;
    }
}

TEST_F(CrashReports, TheSetUpKeepsTheServiceForASampledPlayerAndSavesTheServersSwitches) {
    const struct {
        string_view saved;
        u64 userId;
        List<string> setUp;
    } cases[] = {
        {R"({"m_enabled":3,"m_loggingType":0})", 9, {"user set"}},
        {R"({"m_enabled":3,"m_loggingType":0})", 10, {"switched off"}},
        // A service that started off is neither named nor switched off again.
        {R"({"m_enabled":0,"m_loggingType":0})", 9, {}},
    };
    for (const auto& c : cases) {
        Saved(c.saved);
        MngPlayerData::Data().user_id = c.userId;
        CrashReportManager::PlayInitTask([] {});
        heard.clear();
        bool isDone = false;
        CrashReportManager::PlaySetupTask([&] { isDone = true; });
        EXPECT_TRUE(isDone);
        EXPECT_EQ(heard, c.setUp) << c.saved << " " << c.userId;
        // No application settings have come, so the switches saved for the next start are off; both are
        // numbers in the saved text.
        EXPECT_EQ(SaveDataManager::Load(SaveDataType::CRASH_REPORT), R"({"m_enabled":0,"m_loggingType":0})");
    }
}

// The server's switches for this platform are what the next start reads: the desktop is neither of the two
// platforms that the server has switches for, so it saves them off, whatever the server sends for those.
TEST_F(CrashReports, TheSetUpSavesTheServersSwitchesOfThisPlatform) {
    Saved(R"({"m_enabled":1,"m_loggingType":0})");
    MngApplicationSettingData::OnRecvLoadApplicationSettingInfo(
        {.application_setting =
             R"({"crashreport_android_enabled":"7","crashreport_android_logging_type":"2",)"
             R"("crashreport_ios_enabled":"9","crashreport_ios_logging_type":"1"})"});
    CrashReportManager::PlayInitTask([] {});
    bool isDone = false;
    CrashReportManager::PlaySetupTask([&] { isDone = true; });
    EXPECT_TRUE(isDone);
    EXPECT_EQ(SaveDataManager::Load(SaveDataType::CRASH_REPORT), R"({"m_enabled":0,"m_loggingType":0})");
    MngApplicationSettingData::Clear();
}

// The install tracker is started once a run, however often the title initialises; each call still completes.
TEST_F(CrashReports, InstallTrackingStartsOnceARunAndEveryInitCompletes) {
    const auto starts = New<int>(0);
    Log::Logged() += Weak(this, [starts](LogLevel, const string& line) {
        if (line.starts_with("[install tracking] started")) ++*starts;
    });
    int completed = 0;
    InstallTrackingManager::Init([&] { ++completed; });
    InstallTrackingManager::Init([&] { ++completed; });
    EXPECT_EQ(completed, 2);
    // No other test of this program starts it.
    EXPECT_EQ(*starts, 1);
    InstallTrackingManager::Init([&] { ++completed; });
    EXPECT_EQ(*starts, 1);
    EXPECT_EQ(completed, 3);
}

// The end of the tutorial is reported as the event that the settings name.
TEST_F(CrashReports, TheTutorialsEndIsReportedAsItsEvent) {
    const auto events = New<List<string>>();
    Log::Logged() += Weak(this, [events](LogLevel, const string& line) {
        if (line.starts_with("[install tracking] event")) events->push_back(line);
    });
    InstallTrackingManager::SendTutorialEndEvent();
    EXPECT_EQ(*events, List<string>{fmt::format("[install tracking] event {}",
                                                Settings::Service("trackingTutorialEndEvent"))});
}

} // namespace
} // namespace kelm
