/*
 * Checks which kinds of voice line are on offer on the home screen, given three inputs: the hours
 * in the system texts, the server clock and the home payload. The texts and the clock are set
 * through static calls, so they must be in place before the list is asked for, and the texts are
 * cleared again at the end of each test.
 */
#include "content/sound/home_voice_type_checker.h"
#include "core/sequence.h"
#include "core/settings/mng_server_info.h"
#include "master/texts/system_text.h"
#include "protocol/records/load_records.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using enum HOME_VOICE_TYPE;

/// The idol greets by the game's clock: morning from 6, lunchtime from 11, night from 18 and until 6.
TEST(HomeVoiceTypes, TheHourChoosesOneTimeOfDay) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv(
        "HOME,HOUR_START_MORNING,6\nHOME,HOUR_START_LUNCHTIME,11\nHOME,HOUR_START_NIGHT,18\n");
    // The times stand on both sides of each bound, one second apart. The hour of a bound already
    // belongs to the new time of day, and night runs on across midnight.
    const std::pair<const char*, HOME_VOICE_TYPE> cases[] = {
        {"2030/01/01 00:00:00", NIGHT},     {"2030/01/01 05:59:59", NIGHT},
        {"2030/01/01 06:00:00", MORNING},   {"2030/01/01 10:59:59", MORNING},
        {"2030/01/01 11:00:00", LUNCHTIME}, {"2030/01/01 17:59:59", LUNCHTIME},
        {"2030/01/01 18:00:00", NIGHT},     {"2030/01/01 23:59:59", NIGHT},
    };
    for (const auto& [now, type] : cases) {
        ASSERT_TRUE(MngServerInfo::SetServerTime(now));
        const List<HOME_VOICE_TYPE> types = HomeVoiceTypeChecker::ToList({});
        // Reducing the list to the three times of day shows that exactly one of them is present,
        // whatever else was added.
        const auto timesOfDay =
            FindAll(types, [](HOME_VOICE_TYPE t) { return t == MORNING || t == LUNCHTIME || t == NIGHT; });
        EXPECT_THAT(timesOfDay, testing::ElementsAre(type)) << now;
        // A superset is enough here, since the player's own state may add further types.
        EXPECT_THAT(types,
                    testing::IsSupersetOf({NORMAL, TOUCH_ANGRY, TOUCH_SHY, TOUCH_MARVEL, TOUCH_AMAZE}));
    }
    SystemTextIdExt::Clear();
}

/// Each news of the payload adds its own kind of line.
TEST(HomeVoiceTypes, ThePayloadAddsItsNews) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv(
        "HOME,HOUR_START_MORNING,6\nHOME,HOUR_START_LUNCHTIME,11\nHOME,HOUR_START_NIGHT,18\n");
    // Noon lies between 11 and 18, which is why LUNCHTIME closes the full list below.
    ASSERT_TRUE(MngServerInfo::SetServerTime("2030/01/01 12:00:00"));
    const std::pair<LoadHomeDataP, HOME_VOICE_TYPE> cases[] = {
        {{.event_exist_flag = 1}, EVENT_RUNNING},
        {{.mission_challenge_flag = 1}, MISSION_EXIST},
        {{.present_count = 3}, PRESENT_EXIST},
        {{.friend_pending_count = 1}, FRIEND_REQUEST_EXIST},
    };
    // The list for an empty payload is the baseline: a type missing there but present below can
    // only come from the one field that was set.
    const List<HOME_VOICE_TYPE> quiet = HomeVoiceTypeChecker::ToList({});
    for (const auto& [data, type] : cases) {
        EXPECT_FALSE(Contains(quiet, type)) << ToString(type);
        EXPECT_TRUE(Contains(HomeVoiceTypeChecker::ToList(data), type)) << ToString(type);
    }
    LoadHomeDataP all;
    all.event_exist_flag = all.mission_challenge_flag = 1;
    all.present_count = 3;
    all.friend_pending_count = 1;
    // What the player's own state adds (full stamina, full battle points, an expedition) is left out here.
    const auto ofThePayload = [](const List<HOME_VOICE_TYPE>& types) {
        return FindAll(types, [](HOME_VOICE_TYPE t) {
            return t != STAMINA_MAX && t != BP_MAX && t != EXPEDITION_COMPLETE;
        });
    };
    // The match is exact, so a count of 3 presents still adds PRESENT_EXIST once.
    EXPECT_THAT(ofThePayload(HomeVoiceTypeChecker::ToList(all)),
                testing::ElementsAre(NORMAL, TOUCH_ANGRY, TOUCH_SHY, TOUCH_MARVEL, TOUCH_AMAZE, EVENT_RUNNING,
                                     MISSION_EXIST, PRESENT_EXIST, FRIEND_REQUEST_EXIST, LUNCHTIME))
        << "in this order";

    // Without the three hours every bound is 0: night all day.
    SystemTextIdExt::Clear();
    // With the bounds at 11 and 18, the noon sample would be lunchtime. Here hour 0 has already
    // reached the night bound, so all three samples give NIGHT.
    SystemTextTable::LoadFromCsv("");
    for (const char* now : {"2030/01/01 00:00:00", "2030/01/01 12:00:00", "2030/01/01 23:00:00"}) {
        ASSERT_TRUE(MngServerInfo::SetServerTime(now));
        EXPECT_THAT(ofThePayload(HomeVoiceTypeChecker::ToList({})),
                    testing::ElementsAre(NORMAL, TOUCH_ANGRY, TOUCH_SHY, TOUCH_MARVEL, TOUCH_AMAZE, NIGHT))
            << now;
    }
    SystemTextIdExt::Clear();
}

} // namespace
} // namespace kelm
