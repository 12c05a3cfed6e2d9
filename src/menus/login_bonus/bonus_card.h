#pragma once

#include "userdata/events/login_bonus_data.h"
#include "userdata/events/time_login_bonus_data.h"
#include "userdata/items/reward_data.h"

namespace kelm::login_bonus {

struct BonusCell {
    int m_count = 0; ///< From 1: the login, the day of the month, or the place in a window's rewards.
    bool m_isReceived = false; ///< Before today.
    bool m_isNow = false;
    bool m_isNext = false;
    Ptr<RewardData> m_rewardData; ///< Null where the tables lack it.
};

using CountItemUIData = BonusCell;
using DayItemUIData = BonusCell;
using TimeItemUIData = BonusCell;

/// The cells to a line of a special stamp card: one line of up to seven, else two about even (the first the
/// longer). 0 sets no limit.
constexpr int EventCellsPerLine(int count) {
    return count > 7 ? (count + 1) / 2 : 0;
}

/// What a panel shows of one bonus.
struct BonusCard {
    string m_term{};
    List<BonusCell> m_cells{};
    bool m_isDispDay = true; ///< Whether the cells show their numbers.
    string m_backgroundFilename{};
    string m_nextTerm{}; ///< Of a time bonus's next window, if there is one.
};

// Each is empty for a bonus that cannot be shown.

optional<BonusCard> ToCard(const CountLoginBonusData& bonus);
optional<BonusCard> ToCard(const DateLoginBonusData& bonus, int today);
/// The window that holds `now`, the Unix seconds of the server clock with the game zone's shift taken off
/// (`MngServerInfo::NowUt`, which is the clock's Japan wall time read as UTC less `GMT_SHIFT_TIME`). The
/// windows' bounds are Unix seconds alike, and their terms show them on the game's wall clock.
optional<BonusCard> ToCard(const TimeLoginBonusData& bonus, u32 now);

} // namespace kelm::login_bonus
