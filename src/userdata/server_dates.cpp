/*
 * Turns the server's clock and a stored Unix time into the day number and the elapsed-time text
 * shown to players.
 */
#include "userdata/server_dates.h"

#include "core/settings/mng_server_info.h"
#include "master/texts/system_text.h"

namespace kelm::DateManager {

u32 Today() {
    return MngServerInfo::Now().Day();
}

string GetLastPlayTimeText(u32 lastPlayTime) {
    using enum SYSTEM_TEXT_ID;
    // A time ahead of the clock counts as no time elapsed, so no negative parts reach the texts
    // below.
    const TimeSpan ago =
        std::max(TimeSpan(), MngServerInfo::OffsetTimeSpan(DateTimeFromUnixTime(lastPlayTime)));
    if (ago.Days() >= 30) return ToText(FRIEND_LAST_LOGIN_OVER_30_DAY);
    if (ago.Days() >= 20) return ToText(FRIEND_LAST_LOGIN_OVER_20_DAY);
    if (ago.Days() >= 10) return ToText(FRIEND_LAST_LOGIN_OVER_10_DAY);
    if (ago.Days() >= 1) return FormatWith(FRIEND_LAST_LOGIN_OVER_0_DAY, ago.Days());
    if (ago.Hours() >= 1) return FormatWith(FRIEND_LAST_LOGIN_OVER_0_HOUR, ago.Hours());
    // A started minute counts as a whole one: 4 minutes 10 seconds gives 5, exactly 4 minutes
    // gives 4.
    return FormatWith(FRIEND_LAST_LOGIN_OVER_0_MIN, ago.Minutes() + (ago.Seconds() > 0 ? 1 : 0));
}

} // namespace kelm::DateManager
