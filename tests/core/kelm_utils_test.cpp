/*
 * Tests the general helpers: signatures, frame rate and sleep settings, log filters, table cells,
 * screen texts, the chained loading of saved settings, and date conversion. Several helpers work
 * on shared state such as held settings, tester flags and the Wiring, so those tests put back what
 * they change. The date tests run under several device time zones because two clocks are in play:
 * unmarked dates are read in Japanese time, while dates marked as UTC or as the device's clock
 * follow their own.
 */
#include "core/kelm_utils.h"

#include "core/enums/param_type.h"
#include "core/kelm_tester.h"
#include "core/regex.h"
#include "core/settings/saved_settings.h"
#include "support/held_settings.h"
#include "support/time_zone.h"

#include <gtest/gtest.h>

#include <ctime>
#include <tuple>

namespace kelm {
namespace {

using namespace KelmUtils;

TEST(KelmUtils, ASignatureCoversThePayloadsBase64Text) {
    // "Zm9v" is the Base64 form of "foo". CreateHash takes the encoded text, while CheckHash below
    // takes the plain payload and encodes it before it compares.
    const string signature = CreateHash("Zm9v", "key");
    EXPECT_EQ(signature, "3c08c27aff492f5bda4fafb7110a3626e50eb0db3e363a77a20a29ee3af29c4c");
    EXPECT_FALSE(CheckHash("foo$3C08C27AFF492F5BDA4FAFB7110A3626E50EB0DB3E363A77A20A29EE3AF29C4C", "key"))
        << "the signature is compared case by case";
    // The text is split at the dollar signs: payload first, signature second, and what follows is
    // ignored.
    EXPECT_TRUE(CheckHash("foo$" + signature + "$more", "key"));
    EXPECT_FALSE(CheckHash("foo$" + signature, "other key"));
    // Signing the plain "foo" gives a signature over the wrong text, so the check refuses it.
    EXPECT_FALSE(CheckHash("foo$" + CreateHash("foo", "key"), "key"));
    EXPECT_FALSE(CheckHash("foo$", "key"));
    // Without a dollar sign there is no signature part, which is an error and not a mere mismatch.
    EXPECT_THROW(CheckHash("foo", "key"), Error);
    // The id lies between the encoded "s:" prefix and the dot; a text without either comes back
    // unchanged.
    EXPECT_EQ(ExtractSessionId("connect.sid=s%3Aabc.def"), "abc");
    EXPECT_EQ(ExtractSessionId("abc"), "abc");
    EXPECT_TRUE(Regex("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$").IsMatch(CreateNewUUID()));
}

TEST(KelmUtils, AnEmptyPayloadIsSignedAsTheEmptyText) {
    const string signature = "5d5d139563c95b5967b9bd9a8c9b233a9dedb45072794cd232dc1b74832607d0";
    EXPECT_EQ(CreateHash("", "key"), signature);
    EXPECT_TRUE(CheckHash("$" + signature, "key"));
}

TEST(KelmUtils, TheFrameRateFollowsTheSettingsAndTheServersSeeAnAndroidUnlessOnAnIPhone) {
    // The two switches work in opposite directions: one lowers the menu from 60 to 30, the other
    // raises the live from 30 to 60. In each row menu and live differ, so reading the wrong
    // setting shows.
    const struct {
        bool isMenu30Fps, isLive60Fps;
        int menu, live;
    } cases[] = {{true, true, 30, 60}, {false, false, 60, 30}};
    for (const auto& c : cases) {
        Held<MngGameSettingData>()->m_isMenu30Fps = c.isMenu30Fps;
        Held<MngLiveSettingData>()->m_isLive60Fps = c.isLive60Fps;
        FpsToMenu();
        EXPECT_EQ(TargetFrameRate(), c.menu);
        FpsToLive();
        EXPECT_EQ(TargetFrameRate(), c.live);
    }
    *Held<MngGameSettingData>() = {};
    *Held<MngLiveSettingData>() = {};
    // Comes after both settings are back at their defaults, so no rate from the table outlives the
    // loop.
    FpsToDefault();
    for (const auto& [platform, device] : {std::pair{RuntimePlatform::IPhonePlayer, DEVICE_TYPE::IOS},
                                           {RuntimePlatform::Android, DEVICE_TYPE::ANDROID},
                                           {RuntimePlatform::Desktop, DEVICE_TYPE::ANDROID}})
        EXPECT_EQ(RuntimePlatformExtensions::ToDeviceType(platform), device);
}

TEST(KelmUtils, FiltersLogMessagesByExactPiecesAnywhereInThem) {
    EXPECT_TRUE(IsIgnoreError("x Socket: connect failed y"));
    // The same words in another letter case are not filtered.
    EXPECT_FALSE(IsIgnoreError("socket: Connect Failed"));
    EXPECT_TRUE(IsIgnoreErrorButSendLog("at start: [EGL] Failed to create window surface: EGL_BAD_ALLOC: EGL "
                                        "failed to allocate resources for the requested operation. (3)"));
    EXPECT_FALSE(IsIgnoreError("[EGL] Failed to create window surface"));
    EXPECT_TRUE(IsIgnoreErrorButSendLog("Cannot play \"tap\" of cue sheet \"SE\": there is no such cue"));
    EXPECT_TRUE(IsError(LogLevel::Error));
    EXPECT_FALSE(IsError(LogLevel::Warning));
    EXPECT_FALSE(IsError(LogLevel::Info));
}

// Each quoted message, written out here so that a dropped or misspelt row shows, inside a longer log line.
TEST(KelmUtils, IgnoresEachListedMessage) {
    const char* const ignored[] = {
        "The compiler this script was imported with is not available anymore.",
        "Too many vertices on one panel:",
        "Supplied NxActorDesc is not valid. createActor returns NULL.",
        "count <= std::numeric_limits<UInt16>::max()",
        "maxVertices < 65536 && maxIndices < 65536*3",
        "rc.right != m_GfxWindow->GetWidth() || rc.bottom != m_GfxWindow->GetHeight()",
        "Socket: connect failed",
        "D3D device reset failed [invalid call]",
        "GetAllOverlapping failed, could not ignore game object",
        "[ERROR] sendResumeEvent",
        "HTTP - error",
        "java.net.ConnectException: failed to connect to",
        "You are trying to load data from a www stream which had the following error when downloading",
        "Stale touch detected!",
        "The sound device has gone: playing without sound",
        "No sound device: playing without sound",
        "Failed to destroy editor windows:",
        "Failed to destroy views:",
        "m_InstanceID != 0",
        "Request error (error):",
        "ResolutionException: Android SDK path not set.",
        "aej0agft.j21 is not empty",
        "[Audio] Error:E2015062223:failed to realize OpenSLES player.",
    };
    // The loop copies each literal into a string so that the text around it can be joined with +.
    for (const string message : ignored) {
        EXPECT_TRUE(IsIgnoreError("at 12: " + message + " (1)")) << message;
        // The two filters must not overlap on these messages: one that is ignored outright is not
        // also reported as ignored but still sent.
        EXPECT_FALSE(IsIgnoreErrorButSendLog(message)) << message;
    }
}

TEST(KelmUtils, TheScreenSleepsAgainOutsideALiveUnlessARunIsOn) {
    SleepTimeoutToLive();
    EXPECT_FALSE(IsScreenSleepAllowed());
    SleepTimeoutToDefault();
    EXPECT_TRUE(IsScreenSleepAllowed());
    // With a test run on, returning to the default keeps the screen awake, as the run would stall
    // if the device slept.
    KelmTester::SetFlags(TEST_FLAG::FREE_LIVE);
    SleepTimeoutToDefault();
    EXPECT_FALSE(IsScreenSleepAllowed());
    // The flags are static; left set, they would keep the screen awake in later tests.
    KelmTester::Clear();
}

TEST(KelmUtils, ColoursAChangeRedUpBlackEqualAquaDown) {
    // The colours are given by number to pin the values themselves: 2 for up, 3 for equal, 13 for
    // down. The 9 is no change type and gets no colour.
    const std::pair<ParamChangeType, UI_LABEL_COLOR_TYPE> cases[] = {
        {ParamChangeType::UP, UI_LABEL_COLOR_TYPE(2)},    {ParamChangeType::EQUAL, UI_LABEL_COLOR_TYPE(3)},
        {ParamChangeType::DOWN, UI_LABEL_COLOR_TYPE(13)}, {ParamChangeType::NONE, UI_LABEL_COLOR_TYPE::NONE},
        {ParamChangeType(9), UI_LABEL_COLOR_TYPE::NONE},
    };
    for (const auto& [change, colour] : cases) EXPECT_EQ(ToLabelColorType(change), colour) << int(change);
}

TEST(KelmUtils, ReadsListCells) {
    // Splitting at the slashes gives 1, an empty item, x, 3 and another empty item. Empty items
    // are dropped, but the unreadable x is kept as 0, so the result is 1, 0, 3.
    EXPECT_EQ(FromArrayColumn<u32>("[1//x/3/]"), (List<u32>{1, 0, 3}));
    // For strings, brackets are removed wherever they stand, while blanks inside an item are kept.
    EXPECT_EQ(FromArrayColumn("[ a]/[b ]"), (List<string>{" a", "b "}));
    EXPECT_TRUE(FromArrayColumn(" ").empty());
    // The number and enum readers of the tables take blanks around an item and names in any letter case.
    EXPECT_EQ(FromArrayColumn<u32>("[ 1/2 ]"), (List<u32>{1, 2}));
    EXPECT_EQ(FromArrayColumn<PARAM_TYPE>("[vocal/Dance/x]"),
              (List<PARAM_TYPE>{PARAM_TYPE::VOCAL, PARAM_TYPE::DANCE, PARAM_TYPE::NONE}));
}

TEST(KelmUtils, DetailLogsNeedBothSwitchesAndTheDebugMenuSwitchReadsFalse) {
    SetIsEnabledCommonDetailLog(true);
    // The common switch has no effect until the general one is on as well.
    EXPECT_FALSE(IsEnabledDetailLog());
    SetIsEnabledDetailLog(true);
    EXPECT_TRUE(IsEnabledCommonDetailLog() && IsEnabledLiveDetailLog() && IsEnabledDetailLog());
    // Turning off the general switch silences the common and live logs, though the common switch
    // is still set.
    SetIsEnabledDetailLog(false);
    EXPECT_FALSE(IsEnabledCommonDetailLog() || IsEnabledLiveDetailLog());
    SetIsEnabledDebugMenu(true);
    EXPECT_FALSE(IsEnabledDebugMenu());
}

TEST(KelmUtils, FormatsNumbersForScreens) {
    // Joined as "+7", "0" and "-7": zero carries no sign.
    EXPECT_EQ(WithSign(7) + WithSign(0) + WithSign(-7), "+70-7");
    EXPECT_EQ(ToText(NetworkReachability::ReachableViaLocalAreaNetwork), "Wifiまたはケーブル経由で到達可能");
    EXPECT_EQ(ToText(NetworkReachability(3)), "");
    // One decimal place, with the half rounded up: 0.25 becomes 0.3, where rounding to even would
    // give 0.2.
    EXPECT_EQ(ToSuccessRateText(0.25f), "0.3");
    // 93784 seconds are 26 hours (93600), 3 minutes (180) and 4 seconds.
    EXPECT_EQ(ToRemainTimeText(TimeSpan::FromSeconds(93784)), "26:03:04");
    EXPECT_EQ(ToRemainTimeText(TimeSpan::FromSeconds(5 * 86400)), "120:00:00") << "days count as hours";
    EXPECT_EQ(ToRemainTimeText(TimeSpan::FromSeconds(59)), "00:00:59");
    // The sum 0 + -1 is held at the lower limit 0 and does not wrap round to a huge unsigned
    // number.
    EXPECT_EQ(ClampUInt(0, -1, 0, 10), 0u);
    EXPECT_EQ(LiveLogText("Idol", "tap"), "【ライブ詳細ログ】tap Idol");
    EXPECT_FALSE(CanPaging(List<int>{}));
    EXPECT_FALSE(CanPaging(List<int>{1}));
    EXPECT_TRUE(CanPaging(List<int>{1, 2}));
}

// Literal cases of the cell, text and list helpers, each written as the screens would show it.
TEST(KelmUtils, HelpersGiveTheirLiteralResults) {
    // Brackets round each item make blanks and item borders visible, as in "< 1><2 >".
    const auto join = [](const auto& items) {
        string text;
        for (const auto& item : items) text += fmt::format("<{}>", item);
        return text;
    };
    // Results of different types are turned into text to share one table. ClampUInt adds its first
    // two numbers before limiting: 9 + 4 = 13 becomes 10. A filter counts as active when some but
    // not all of the 5 choices are picked, so none and all five both give false.
    const std::pair<string, string> cases[] = {
        {ReplaceNewLine("a<br>b<br>"), "a\nb\n"},
        {ReplaceNewLine("a<BR>b"), "a<BR>b"},
        {join(FromArrayColumn<u32>("[1/2/3]")), "<1><2><3>"},
        {join(FromArrayColumn<u32>("[]")), ""},
        {join(FromArrayColumn("[ 1/2 ]")), "< 1><2 >"},
        {ToSuccessRateText(5), "5.0"},
        {ToSuccessRateText(100), "100.0"},
        {std::to_string(ClampUInt(3, 4, 0, 10)), "7"},
        {std::to_string(ClampUInt(9, 4, 0, 10)), "10"},
        {fmt::format("{}", IsFiltering(List<int>{1, 2, 3}, 5)), "true"},
        {fmt::format("{}", IsFiltering(List<int>{1, 2, 3, 4, 5}, 5)), "false"},
        {fmt::format("{}", IsFiltering(List<int>{}, 5)), "false"},
    };
    for (int i = 0; const auto& [got, expected] : cases) EXPECT_EQ(got, expected) << "case " << i++;
}

/// Each saved setting is read only after the one before has called back, and the completion comes once, after
/// the last.
TEST(KelmUtils, SavedSettingsLoadOneAfterAnother) {
    Wiring& wiring = GetWiring();
    // Takes the real loaders out and leaves an empty list for the fakes; they are put back at the
    // end.
    const List<Step> realLoaders = std::exchange(wiring.saveDataLoaders, {});
    string trace;
    List<Action<>> pending;
    for (const char name : string_view("ABCDEFG"))
        wiring.saveDataLoaders.push_back([&, name](Action<> next) {
            trace += name;
            pending.push_back(next);
        });
    int completed = 0;
    LoadAllSaveData([&] { ++completed; });
    for (const string_view expected : {"A", "AB", "ABC", "ABCD", "ABCDE", "ABCDEF", "ABCDEFG"}) {
        EXPECT_EQ(trace, expected);
        EXPECT_EQ(completed, 0);
        ASSERT_FALSE(pending.empty());
        // The list is emptied before the held callback runs, because that call starts the next
        // loader, which adds its own callback to the same list. Exactly one is therefore waiting
        // at each step.
        std::exchange(pending, {}).back()();
    }
    EXPECT_EQ(completed, 1);

    trace.clear();
    LoadAllSaveData();
    while (!pending.empty()) std::exchange(pending, {}).back()();
    EXPECT_EQ(trace, "ABCDEFG") << "without a completion";
    wiring.saveDataLoaders = realLoaders;
}

TEST(KelmUtils, ClearingTheCacheNeedsNoCompletion) {
    int cleaned = 0;
    GetWiring().cacheClear += [&] { ++cleaned; };
    CacheClear();
    CacheClear([&] { cleaned += 10; });
    // The handler adds 1 in each of the two calls and the completion adds 10 in the second, so 1 +
    // 1 + 10 = 12.
    EXPECT_EQ(cleaned, 12);
    // The handler refers to the local counter and must be gone before the test returns.
    GetWiring().cacheClear.Clear();
}

// Today is the device's date: in Tokyo after 15:00 UTC it is the next day's, in Los Angeles before 08:00 UTC
// the day before's.
TEST(Dates, DummyTimesAreMidnightsBeforeTheDevicesToday) {
    for (const char* zone : {"UTC", "Asia/Tokyo", "America/Los_Angeles"}) {
        const test::TimeZone inZone(zone);
        const i64 now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // Adding the offset before cutting to whole days gives the device's date as a midnight in
        // UTC seconds. At 16:00 UTC in Tokyo, nine hours more make 01:00 of the next day, so that
        // day is the result.
        const i64 today = (now + local.tm_gmtoff) / 86400 * 86400;
        // The times are random, so many draws are needed for the limits to mean much.
        for (int draw = 0; draw < 200; ++draw) {
            const i64 time = DateManager::GetLongTimeAtRandom();
            EXPECT_EQ(time % 86400, 0) << time;
            EXPECT_GE(time, 0);
            EXPECT_LT(time, today) << zone;
        }
    }
}

// The game's clock is Japan's whatever the device's zone, so a date read off it names the same instant
// everywhere.
TEST(Dates, ReadTheGamesClockAlikeInEveryZone) {
    for (const char* zone : {"UTC", "Asia/Tokyo", "America/Los_Angeles"}) {
        const test::TimeZone inZone(zone);
        const DateTime date(2017, 3, 5, 7, 8, 9);
        // 07:08:09 on 5 March in Japan is 22:08:09 UTC on 4 March, which is this number in each
        // zone of the loop.
        EXPECT_EQ(DateManager::LongFromDateTime(date), 1488665289) << zone;
        EXPECT_EQ(DateManager::DateTimeFromUnixTime(1488665289), date) << zone;
    }
}

// A date marked UTC, or the device's clock, names its instant whatever the device's zone.
TEST(Dates, ReadMarkedDatesByTheirOwnClock) {
    for (const char* zone : {"UTC", "Asia/Tokyo", "America/Los_Angeles"}) {
        const test::TimeZone inZone(zone);
        // Midnight UTC on 2 January is 86400. Read as Japanese time, the same fields would give
        // 54000, nine hours less.
        EXPECT_EQ(DateManager::LongFromDateTime(DateTime(1970, 1, 2).SpecifyKind(DateTimeKind::Utc)), 86400)
            << zone;
        EXPECT_EQ(DateManager::LongFromDateTime(DateTime::FromUnixTime(1491005100)), 1491005100) << zone;
        const DateTime drawn = DateManager::GetDateTimeAtRandom();
        EXPECT_EQ(drawn.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(DateManager::LongFromDateTime(drawn) % 86400, 0) << zone;
    }
}

TEST(Dates, WriteTheGamesClockWithoutLeadingZerosInMonthAndDay) {
    // Time 0 shows as 09:00 and 54000 is midnight of 2 January in Japan. Month and day have no
    // leading zero, but the hour has one.
    const std::tuple<string (*)(i64), i64, string_view> cases[] = {
        {DateManager::StringFromUnixTime, 0, "1970/1/1 09:00:00"},
        {DateManager::TimeStringFromUnixTime, 0, "09:00"},
        {DateManager::DateStringFromUnixTime, 54000, "1970/1/2"},
        {DateManager::StringFromUnixTime, 1491005100, "2017/4/1 09:05:00"},
        {DateManager::TimeStringFromUnixTime, 1491005100, "09:05"},
    };
    // At 1491005100 it is still 31 March in Los Angeles, so using the device's zone would show the
    // wrong date.
    const test::TimeZone inZone("America/Los_Angeles");
    for (const auto& [format, unixTime, text] : cases) EXPECT_EQ(format(unixTime), text) << unixTime;
}

TEST(Dates, UseTheGamesClockInBothDirections) {
    EXPECT_EQ(DateManager::StringFromUnixTime(54000), "1970/1/2 00:00:00");
    const DateTime date(2017, 3, 5, 7, 8, 9);
    EXPECT_EQ(DateManager::LongFromDateTime(date), 1488665289);
    EXPECT_EQ(DateManager::DateTimeFromUnixTime(1488665289), date);
    // ToUnixTime does not take off the shift to Japanese time that LongFromDateTime does, so the
    // two results are not interchangeable.
    EXPECT_EQ(date.ToUnixTime(), 1488665289u + GMT_SHIFT_TIME);
    // Days of the week count from Sunday as 0.
    EXPECT_EQ(date.DayOfWeek(), 0);
    EXPECT_EQ(date.ToString(DatePattern::FULL_DATE_TIME), "2017年3月5日 07:08:09");
    EXPECT_EQ(DateTime::TryParse("2017-03-05T07:08:09"), date);
    // A span is written as a date counted from 0001/01/01: 25 hours are one day and one hour,
    // hence the second day at 01:00.
    EXPECT_EQ(TimeSpan::FromHours(25).ToString(DatePattern::DEFAULT), "0001/01/02 01:00:00");
}

TEST(Dates, RefuseWhatIsOffTheCalendar) {
    // 2017 is no leap year. TryParse reports this through an empty result, while the two calls
    // below throw.
    EXPECT_FALSE(DateTime::TryParse("2017/2/29"));
    EXPECT_THROW(DateManager::DateTimeFromUnixTime(INT64_MAX), Error);
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), Error);
    // A date before 1970 gives 0, not a negative or wrapped number.
    EXPECT_EQ(DateTime(1969, 1, 1).ToUnixTime(), 0u);
}

} // namespace
} // namespace kelm
