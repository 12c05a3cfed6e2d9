#pragma once

#include "userdata/events/login_bonus_data.h"
#include "userdata/events/time_login_bonus_data.h"
#include "userdata/items/reward_data.h"

namespace kelm::login_bonus {

/// A cell of a stamp card.
struct CountItemUIData {
    CountItemUIData() = default;
    CountItemUIData(bool isDispDay, bool isNow, bool isNext, bool isReceived, int count,
                    Ptr<RewardData> rewardData)
        : m_isDispDay(isDispDay), m_isNow(isNow), m_isNext(isNext), m_isReceived(isReceived), m_count(count),
          m_rewardData(std::move(rewardData)) {}

    bool m_isDispDay = false;     ///< Shows its day title.
    bool m_isNow = false;         ///< Today's.
    bool m_isNext = false;        ///< The next grant's.
    bool m_isReceived = false;    ///< Granted before today.
    int m_count = 0;              ///< The login it rewards, from 1.
    Ptr<RewardData> m_rewardData; ///< Null where the tables lack it.
};

/// A day of a calendar.
struct DayItemUIData {
    DayItemUIData() = default;
    DayItemUIData(bool isNow, bool isNext, bool isReceived, int count, Ptr<RewardData> rewardData)
        : m_isNow(isNow), m_isNext(isNext), m_isReceived(isReceived), m_count(count),
          m_rewardData(std::move(rewardData)) {}

    bool m_isNow = false;
    bool m_isNext = false; ///< Tomorrow's.
    bool m_isReceived = false;
    int m_count = 0; ///< The day of the month.
    Ptr<RewardData> m_rewardData;
};

/// A reward of a time window: all of them are today's.
struct TimeItemUIData {
    TimeItemUIData() = default;
    TimeItemUIData(bool isNow, bool isReceived, int count, Ptr<RewardData> rewardData)
        : m_isNow(isNow), m_isReceived(isReceived), m_count(count), m_rewardData(std::move(rewardData)) {}

    bool m_isNow = false;
    bool m_isReceived = false;
    int m_count = 0; ///< Its place among the window's rewards, from 1.
    Ptr<RewardData> m_rewardData;
};

/// The cells to a line of a special stamp card: one line of up to seven, else two about even (the first the
/// longer). 0 sets no limit.
constexpr int EventCellsPerLine(int count) {
    return count >= 8 ? (count + 1) / 2 : 0;
}

/// The cells of a stamp card, by the place of each row in the table; empty when the card has fewer rows than
/// the logins it has counted, and is not shown.
optional<List<CountItemUIData>> ToCountItemUIDataList(const CountLoginBonusData& bonus);
/// The days of a calendar on day `today` of the month.
List<DayItemUIData> ToDayItemUIDataList(const DateLoginBonusData& bonus, int today);

/// What the time panel shows of the window that holds the moment.
struct TimeWindowDisp {
    string m_term{};
    string m_nextTerm{}; ///< Empty when no window follows.
    List<TimeItemUIData> m_list{};
};
/// The window that holds `now`, the Unix seconds of the server clock with the game zone's shift taken off
/// (`MngServerInfo::NowUt`, which is the clock's Japan wall time read as UTC less `GMT_SHIFT_TIME`). The
/// windows' bounds are Unix seconds alike, and their terms show them on the game's wall clock. Empty when
/// none holds it, and the bonus is not shown.
optional<TimeWindowDisp> ToTimeWindowDisp(const TimeLoginBonusData& bonus, u32 now);

} // namespace kelm::login_bonus
