/*
 * Checks which device notices are scheduled, how the background lowers the frame rate, and how a
 * push registration calls back. The fixture fixes the server clock, logs a player in and collects
 * the log lines of the two notice services, so a test drives a call and compares the lines it
 * caused. Play puts the player in a chosen state and then empties the collected lines, so it has
 * to come before the call under test. Server type, saved settings and frame rate are shared by the
 * whole process, and the tests set them back after changing them.
 */
#include "app/services/notifications.h"
#include "app/system/suspend_resume_checker.h"
#include "core/enums/expedition_status.h"
#include "core/kelm_utils.h"
#include "core/scene/cachable_behaviour.h"
#include "core/settings/mng_server_info.h"
#include "core/settings/saved_settings.h"
#include "platform/device/outside_services.h"
#include "platform/device/preferences.h"
#include "platform/scene/frame.h"
#include "platform/scene/scene_object.h"
#include "userdata/managers/mng_authentication.h"
#include "userdata/tiny_game.h"

namespace kelm {
namespace {

/// 2026/04/01 09:00:00 on the server's clock.
constexpr u32 NOW = 1775001600;

/// A logged-in player whose device notices are heard as the stand-in logs them.
class Notifications : public TinyGameTest {
protected:
    Notifications() {
        Log::Logged() += Weak(this, [this](LogLevel, const string& line) {
            // The prefix is cut off before the line is kept, so the expectations hold just the
            // message; lines from other parts of the game are dropped.
            for (const string_view service : {"[notifications] ", "[push] "})
                if (line.starts_with(service)) heard.push_back(line.substr(service.size()));
        });
        ConfigManager::SetServerType(SERVER_TYPE::QA);
        EXPECT_TRUE(MngServerInfo::SetServerTime("2026/04/01 09:00:00"));
        // The third column caps stamina at 100 for level 1 and at 101 for level 2, which the
        // expected delays build on.
        PlayerLevelTable::LoadFromCsv("1,0,100,20\n2,1000,101,21\n");
        MngAuthentication::SendUserCreateAndLogin(SERVER_TYPE::QA, {});
        Reply(34, {}, R"({"result":0,"is_exist":1})");
        Reply(110);
    }
    ~Notifications() override {
        MngAuthentication::Clear();
        Preferences::DeleteAll();
    }

    /// The player at that level and stamina, with an expedition in that state, due at that time.
    void Play(u16 level, u16 stamina, EXPEDITION_STATUS expedition, u32 due) {
        LogIn(fmt::format(R"("pd":{{"l":{},"s":{},"su":{}}},"ed":[{{"e":1,"s":{},"ct":{}}}])", level, stamina,
                          NOW, static_cast<int>(expedition), due));
        // The login may log lines of its own; dropping them here leaves a test with those of its
        // own calls.
        heard.clear();
    }

    List<string> heard;
};

TEST_F(Notifications, StaminaAtHalfOrLessAndARunningExpeditionAreAnnounced) {
    using enum EXPEDITION_STATUS;
    // A missing point takes 60 s to come back: 100 - 50 leaves 50 points, so 3000 s, and 101 - 50
    // leaves 51, so 3060 s. The leading 0 is the id of the stamina notice, the same one as in "0
    // cancelled".
    const string stamina = "0 in 3000 s: Stamina is full: Your idols are ready for their next lesson.";
    const string stamina101 = "0 in 3060 s: Stamina is full: Your idols are ready for their next lesson.";
    const auto back = [](u32 seconds) {
        return fmt::format("1 in {} s: The expedition is over: Your idols are back with rewards.", seconds);
    };
    // Stamina is announced at half the cap or below, with the half rounded down. The expedition
    // rows start from full stamina to keep that notice out of the way. A return due exactly now is
    // still announced with a delay of 0 s, one that is a second past is not.
    const struct {
        u16 level, stamina;
        EXPEDITION_STATUS expedition;
        u32 due;
        List<string> scheduled;
    } cases[] = {
        {1, 50, NONE, 0, {stamina}},
        {1, 51, NONE, 0, {}},
        {2, 50, NONE, 0, {stamina101}}, // half of 101 is 50
        {2, 51, NONE, 0, {}},
        {1, 100, RUNNING, NOW + 600, {back(600)}},
        {1, 100, RUNNING, NOW, {back(0)}},
        {1, 100, RUNNING, NOW - 1, {}},
        {1, 100, COMPLETE, NOW + 600, {}},
        {1,
         0,
         RUNNING,
         NOW + 5,
         {"0 in 6000 s: Stamina is full: Your idols are ready for their next lesson.", back(5)}},
    };
    for (const auto& c : cases) {
        Play(c.level, c.stamina, c.expedition, c.due);
        LocalNotificationManager::Reserve();
        // Reserve cancels both ids before it schedules anything, so these two lines come first
        // even where no notice follows.
        List<string> expected = {"0 cancelled", "1 cancelled"};
        expected.insert(expected.end(), c.scheduled.begin(), c.scheduled.end());
        EXPECT_EQ(heard, expected) << c.level << " " << c.stamina << " " << EnumName(c.expedition) << " "
                                   << c.due;
    }
    heard.clear();
    LocalNotificationManager::CancelAll();
    EXPECT_THAT(heard, ElementsAre("0 cancelled", "1 cancelled"));
}

TEST_F(Notifications, NothingIsScheduledOfflineOrBeforeTheLogin) {
    // Stamina 0 and a running expedition would give both notices, so the silence below can come
    // only from the server type or the missing login.
    Play(1, 0, EXPEDITION_STATUS::RUNNING, NOW + 5);
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    LocalNotificationManager::Reserve();
    LocalNotificationManager::CancelAll();
    // Going back online before the login is cleared leaves the missing login as the one reason for
    // the second silence.
    ConfigManager::SetServerType(SERVER_TYPE::QA);
    MngAuthentication::Clear();
    LocalNotificationManager::Reserve();
    LocalNotificationManager::CancelAll();
    // Not even the cancel lines appear: both calls return before they reach the notice service.
    EXPECT_THAT(heard, IsEmpty());
}

// Going to the background schedules the notices unless the player has switched them off; coming back cancels
// them either way.
TEST_F(Notifications, TheBackgroundSchedulesTheNoticesUnlessTheyAreSwitchedOff) {
    const Ref<SceneObject> owner = SceneObject::Create("LocalSystemScene");
    CachableBehaviour& behaviour = *owner->AddComponent<CachableBehaviour>();
    const List<string> cancelled = {"0 cancelled", "1 cancelled"};
    const List<string> scheduled = {
        "0 cancelled", "1 cancelled",
        "0 in 3000 s: Stamina is full: Your idols are ready for their next lesson."};
    // Each round logs in afresh at 50 of 100 stamina, which is worth one notice, and uses a new
    // checker that has seen no pause yet.
    const auto pauseAndResume = [&](const List<string>& expected) {
        Play(1, 50, EXPEDITION_STATUS::NONE, 0);
        SuspendResumeChecker checker;
        checker.OnApplicationPause(true, behaviour);
        EXPECT_EQ(heard, expected);
        heard.clear();
        checker.OnApplicationPause(false, behaviour);
        EXPECT_EQ(heard, cancelled);
        // The return puts the frame rate back two frames later; stepping three lets that finish
        // while the checker still exists.
        for (int frame = 0; frame < 3; ++frame) Frame::Step(0.1f, false);
    };
    {
        // Before the saved settings are read nothing says that the player wants them.
        SCOPED_TRACE("not read yet");
        ASSERT_FALSE(MngGameSettingData::Data());
        pauseAndResume({});
    }
    // The switched-off round is the last, so the settings are put back to their defaults after the
    // loop.
    for (const bool isSwitchedOff : {false, true}) {
        SCOPED_TRACE(isSwitchedOff);
        GameSettingData settings;
        settings.m_isNotSendLocalNotification = isSwitchedOff;
        MngGameSettingData::Save(settings);
        pauseAndResume(isSwitchedOff ? List<string>{} : scheduled);
    }
    *MngGameSettingData::Data() = {};
    owner->DestroySceneObject();
}

// The background lowers the frame rate once, and the return puts it back after two frames unless someone else
// has changed it meanwhile.
TEST_F(Notifications, TheBackgroundLowersTheFrameRateUntilTwoFramesAfterTheReturn) {
    const Ref<SceneObject> owner = SceneObject::Create("LocalSystemScene");
    CachableBehaviour& behaviour = *owner->AddComponent<CachableBehaviour>();
    // The frame rate is global, so the value found here is set again at the end.
    const int before = KelmUtils::TargetFrameRate();
    const auto step = [] { Frame::Step(1 / 60.f, false); };
    {
        KelmUtils::SetTargetFrameRate(30);
        SuspendResumeChecker checker;
        checker.OnApplicationPause(true, behaviour);
        EXPECT_EQ(KelmUtils::TargetFrameRate(), 10);
        // A second pause finds the rate at 10 already. Were it remembered as the rate to return
        // to, the game would stay at 10 instead of going back to 30.
        checker.OnApplicationPause(true, behaviour);
        checker.OnApplicationPause(false, behaviour);
        EXPECT_EQ(KelmUtils::TargetFrameRate(), 10);
        step();
        EXPECT_EQ(KelmUtils::TargetFrameRate(), 10) << "after one frame";
        step();
        step();
        EXPECT_EQ(KelmUtils::TargetFrameRate(), 30) << "the rate before the first pause";
    }
    {
        SuspendResumeChecker checker;
        checker.OnApplicationPause(true, behaviour);
        // The return compares the current rate with the 10 that the pause set; 45 differs, so it
        // belongs to somebody else and stays.
        KelmUtils::SetTargetFrameRate(45);
        checker.OnApplicationPause(false, behaviour);
        for (int frame = 0; frame < 3; ++frame) step();
        EXPECT_EQ(KelmUtils::TargetFrameRate(), 45) << "someone else's rate";
    }
    heard.clear();
    KelmUtils::SetTargetFrameRate(before);
    owner->DestroySceneObject();
}

// The registrar asks the push service once a run, so every case of it is in this one test.
TEST_F(Notifications, TheRegistrarCallsBackOnceARegistration) {
    int completed = 0;
    const Action<> count = [&] { ++completed; };
    const Ref<SceneObject> title = SceneObject::Create("TitleScene");
    // Offline, Register calls back within the call but does not count as registered: the online
    // call below still has to ask for a token.
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    RemoteNotificationRegistrar::Register(title, count);
    ConfigManager::SetServerType(SERVER_TYPE::QA);
    EXPECT_EQ(completed, 1) << "offline at once";
    EXPECT_THAT(heard, IsEmpty());

    RemoteNotificationRegistrar::Register(title, count);
    EXPECT_TRUE(RemoteNotificationRegistrar::IsRegistering());
    EXPECT_EQ(completed, 1);
    // The push service answers on a later frame, never inside Register, which is why the count was
    // still 1 above.
    Frame::Step(0.1f, false);
    EXPECT_EQ(completed, 2) << "on the token";
    EXPECT_FALSE(RemoteNotificationRegistrar::IsRegistering());
    EXPECT_EQ(RemoteNotificationRegistrar::DeviceToken(), "");

    RemoteNotificationRegistrar::Register(title, count);
    EXPECT_EQ(completed, 3) << "registered, so at once";
    // Twelve one-second frames go past the ten-second time-out of the request answered earlier.
    for (int frame = 0; frame < 12; ++frame) Frame::Step(1, false);
    EXPECT_EQ(completed, 3) << "the time-out has nothing left to call";
    EXPECT_THAT(heard, ElementsAre("token requested"));
}

// A push service that keeps its answer: after ten seconds the caller goes on without a token, and the answer
// that comes later calls nobody again.
TEST_F(Notifications, ARegistrationThatTimesOutCallsBackOnceAndAsksNoMore) {
    int completed = 0;
    const Action<> count = [&] { ++completed; };
    const Ref<SceneObject> title = SceneObject::Create("TitleScene");
    // An instance of its own starts unregistered, whatever the shared registrar has done in
    // another test.
    RemoteNotificationRegistrarDesktop registrar;
    PushService::HoldAnswers(true);
    registrar.Register(title, count);
    EXPECT_TRUE(registrar.IsRegistering);
    // Eight seconds stay clearly below the limit of ten and the next three, eleven in all, go
    // clearly past it, so rounding at the limit cannot matter.
    for (int second = 0; second < 8; ++second) Frame::Step(1, false);
    EXPECT_EQ(completed, 0);
    for (int second = 0; second < 3; ++second) Frame::Step(1, false);
    EXPECT_EQ(completed, 1) << "on the time-out";
    EXPECT_FALSE(registrar.IsRegistering);
    // A time-out counts as registered too. That is why the last Register calls back at once and
    // the log shows a single token request.
    EXPECT_TRUE(registrar.IsRegistered);

    // Releasing the answers delivers the held token on the next frame, and it also leaves the
    // shared push service answering for later tests.
    PushService::HoldAnswers(false);
    Frame::Step(0.1f, false);
    EXPECT_EQ(completed, 1) << "the late token calls nobody";
    registrar.Register(title, count);
    EXPECT_EQ(completed, 2) << "registered, so at once";
    EXPECT_THAT(heard, ElementsAre("token requested"));
    EXPECT_EQ(registrar.DeviceToken(), "");
}

} // namespace
} // namespace kelm
