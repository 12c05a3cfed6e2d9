#pragma once

#include "base/types.h"

#include <compare>

namespace kelm {

/// A signed length of time, exact to 100 ns.
class TimeSpan {
public:
    static constexpr i64 TICKS_PER_SECOND = 10'000'000;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(i64 ticks) { return TimeSpan(ticks); }

    // These throw for a span of over ten thousand years, or one that is not a number.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // The components, each with the sign of the span.
    int Days() const { return static_cast<int>(WholeSeconds() / 86400); }
    int Hours() const { return static_cast<int>(WholeSeconds() / 3600 % 24); }
    int Minutes() const { return static_cast<int>(WholeSeconds() / 60 % 60); }
    int Seconds() const { return static_cast<int>(WholeSeconds() % 60); }

    constexpr i64 Ticks() const { return m_ticks; }
    i64 WholeSeconds() const { return m_ticks / TICKS_PER_SECOND; }
    double TotalSeconds() const { return static_cast<double>(m_ticks) / TICKS_PER_SECOND; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    /// Prints the span as the moment that long after the start of year 1: "HH:mm" drops whole days.
    /// Throws for a negative span.
    string ToString(string_view pattern) const;

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(i64 ticks) : m_ticks(ticks) {}

    i64 m_ticks = 0;
};

/// Patterns for `ToString`: yyyy, MM or M, dd or d, HH or H, mm and ss; anything else stands for itself.
namespace DatePattern {
inline constexpr string_view DEFAULT = "yyyy/MM/dd HH:mm:ss";
inline constexpr string_view SHORT_DATE = "yyyy/MM/dd";
inline constexpr string_view LONG_DATE = "yyyy年M月d日";
inline constexpr string_view FULL_DATE_TIME = "yyyy年M月d日 HH:mm:ss";
inline constexpr string_view MIDDLE_DATE_TIME = "MM/dd HH:mm";
inline constexpr string_view SHORT_TIME = "HH:mm";
inline constexpr string_view LONG_TIME = "HH:mm:ss";
} // namespace DatePattern

/// Which clock a reading is of: UTC, the device's own, or neither said, which the game takes for its own
/// clock (see `DateManager`).
enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of a wall clock in the years 1 to 9999; whatever would leave them throws. Readings compare and
/// subtract by the reading alone, whatever their kinds.
class DateTime {
public:
    /// The first moment of year 1.
    constexpr DateTime() = default;
    /// Throws for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    /// What the device's own clock showed at that instant, marked local.
    static DateTime FromUnixTime(i64 unixTime);
    /// The same reading, of the clock given.
    DateTime SpecifyKind(DateTimeKind kind) const {
        DateTime marked = *this;
        marked.m_kind = kind;
        return marked;
    }
    DateTimeKind Kind() const { return m_kind; }
    /// Reads a year-month-day date with "/" or "-", and optionally hours:minutes[:seconds].
    static optional<DateTime> TryParse(string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    int DayOfWeek() const { return (m_sinceYearOne.Days() + 1) % 7; }
    int Hour() const { return m_sinceYearOne.Hours(); }
    int Minute() const { return m_sinceYearOne.Minutes(); }
    int Second() const { return m_sinceYearOne.Seconds(); }
    /// The midnight that began the day, of the same clock.
    DateTime Date() const { return DateTime(Year(), Month(), Day()).SpecifyKind(m_kind); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// Whole seconds since 1970 as if the reading were UTC, limited to the result's range. For the true
    /// instant of a game date use `DateManager::LongFromDateTime`.
    u32 ToUnixTime() const;
    string ToString(string_view pattern = DatePattern::DEFAULT) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
    TimeSpan operator-(DateTime other) const { return m_sinceYearOne - other.m_sinceYearOne; }
    bool operator==(const DateTime& other) const { return m_sinceYearOne == other.m_sinceYearOne; }
    auto operator<=>(const DateTime& other) const { return m_sinceYearOne <=> other.m_sinceYearOne; }

private:
    TimeSpan m_sinceYearOne;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

/// The moment that long after the start of year 1, kind unspecified. Throws for a negative span.
inline DateTime ToDateTime(const TimeSpan& span) {
    return DateTime() + span;
}

/// Also the value that stands for no time at all.
inline const DateTime UNIX_EPOCH = DateTime::UnixEpoch().SpecifyKind(DateTimeKind::Utc);

// The fixed patterns by name. A span prints as the moment that long after the start of year 1.
#define KELM_DATE_PATTERN(Name, PATTERN)                                                                     \
    inline string Name(const DateTime& date) {                                                               \
        return date.ToString(DatePattern::PATTERN);                                                          \
    }                                                                                                        \
    inline string Name(const TimeSpan& span) {                                                               \
        return span.ToString(DatePattern::PATTERN);                                                          \
    }
KELM_DATE_PATTERN(ToPattern, DEFAULT)
KELM_DATE_PATTERN(ToShortDatePattern, SHORT_DATE)
KELM_DATE_PATTERN(ToLongDatePattern, LONG_DATE)
KELM_DATE_PATTERN(ToFullDateTimePattern, FULL_DATE_TIME)
KELM_DATE_PATTERN(ToMiddleDateTimePattern, MIDDLE_DATE_TIME)
KELM_DATE_PATTERN(ToShortTimePattern, SHORT_TIME)
KELM_DATE_PATTERN(ToLongTimePattern, LONG_TIME)
#undef KELM_DATE_PATTERN

/// How far the game's clock, Japan's, is ahead of UTC, in seconds.
inline constexpr int GMT_SHIFT_TIME = 32400;
/// The game's wall clock at Unix time 0: adding Unix seconds gives that clock at the instant.
inline const DateTime UNIX_EPOCH_TOKYO = UNIX_EPOCH.AddSeconds(GMT_SHIFT_TIME);

// The date helpers under the names of their receivers; `ToUnixTime` and `FromUnixTime` are members of
// DateTime.
namespace DatePatterns {
using kelm::ToFullDateTimePattern;
using kelm::ToLongDatePattern;
using kelm::ToLongTimePattern;
using kelm::ToMiddleDateTimePattern;
using kelm::ToPattern;
using kelm::ToShortDatePattern;
using kelm::ToShortTimePattern;
} // namespace DatePatterns
namespace DateTimeExtensions {
using kelm::GMT_SHIFT_TIME;
using namespace DatePatterns;
using kelm::UNIX_EPOCH;
} // namespace DateTimeExtensions
namespace TimeSpanExtensions {
using kelm::ToDateTime;
using namespace DatePatterns;
} // namespace TimeSpanExtensions

/// Converts between the server's Unix seconds and the game's clock, whatever the device's time zone.
namespace DateManager {
inline constexpr string_view D_FORMAT = "d";
inline constexpr string_view YMD_FORMAT = "yyyy/M/d";
inline constexpr string_view HM_FORMAT = "HH:mm";
inline constexpr string_view FORMAT = "yyyy/M/d HH:mm:ss";

DateTime DateTimeFromUnixTime(i64 unixTime);
i64 LongFromDateTime(DateTime dateTime);

string StringFromUnixTime(i64 unixTime);
string TimeStringFromUnixTime(i64 unixTime);
string DateStringFromUnixTime(i64 unixTime);

/// A midnight between 1970 and yesterday, for dummy data.
DateTime GetDateTimeAtRandom();
i64 GetLongTimeAtRandom();
} // namespace DateManager

} // namespace kelm
