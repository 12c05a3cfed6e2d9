#include "core/date_time.h"

#include "base/error.h"
#include "core/random_utils.h"
#include "core/regex.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace kelm {
namespace {

namespace chrono = std::chrono;

constexpr i64 SECONDS_PER_DAY = 86400;
constexpr chrono::sys_days YEAR_ONE = chrono::year(1) / 1 / 1;
constexpr i64 CALENDAR_SECONDS =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - YEAR_ONE).count() * SECONDS_PER_DAY;

chrono::year_month_day CalendarDay(TimeSpan sinceYearOne) {
    return YEAR_ONE + chrono::days(sinceYearOne.Days());
}

optional<TimeSpan> SinceYearOne(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    const i64 days = (chrono::sys_days(date) - YEAR_ONE).count();
    return TimeSpan::FromSeconds(days * SECONDS_PER_DAY + hour * 3600 + minute * 60 + second);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    if (!(std::abs(seconds) <= CALENDAR_SECONDS)) Throw(ErrorKind::Argument, "a span of {} seconds", seconds);
    double whole = 0;
    const double fraction = std::modf(seconds, &whole);
    return TimeSpan(static_cast<i64>(whole) * TICKS_PER_SECOND + std::llround(fraction * TICKS_PER_SECOND));
}

string TimeSpan::ToString(string_view pattern) const {
    return ToDateTime(*this).ToString(pattern);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto span = SinceYearOne(year, month, day, hour, minute, second);
    if (!span)
        Throw(ErrorKind::Argument, "there is no {}/{}/{} {}:{}:{}", year, month, day, hour, minute, second);
    m_sinceYearOne = *span;
}

DateTime DateTime::FromUnixTime(i64 unixTime) {
    const DateTime utc = UnixEpoch().AddSeconds(unixTime);
    const std::time_t instant = unixTime;
    std::tm local{};
    localtime_r(&instant, &local);
    return utc.AddSeconds(local.tm_gmtoff).SpecifyKind(DateTimeKind::Local);
}

optional<DateTime> DateTime::TryParse(string_view text) {
    // The culture's "yyyy/M/d H:mm:ss" (or with dashes, the time or its seconds left out), and the fixed ISO
    // forms: a fraction of a second, and "Z" or an offset for a time in universal time.
    static const Regex form(
        R"(^\s*([0-9]{4})[-/]([0-9]{1,2})[-/]([0-9]{1,2})(?:[ T]+([0-9]{1,2}):([0-9]{2})(?::([0-9]{2})(?:\.([0-9]{1,7}))?)?)?)"
        R"((Z|([-+])([0-9]{2}):?([0-9]{2}))?\s*$)");
    const auto match = form.Find(text);
    if (!match) return std::nullopt;
    const auto part = [&](int group) { return std::atoi(match->groups[group].c_str()); };
    const auto span = SinceYearOne(part(1), part(2), part(3), part(4), part(5), part(6));
    if (!span) return std::nullopt;
    DateTime reading = DateTime() + *span;
    if (const string& fraction = match->groups[7]; !fraction.empty())
        reading = reading + TimeSpan::FromTicks(std::stoll(fraction + string(7 - fraction.size(), '0')));
    if (match->groups[8].empty()) return reading;
    if (match->groups[8] != "Z") {
        const int hours = part(10), minutes = part(11);
        if (hours > 14 || minutes > 59) return std::nullopt;
        const i64 toUtc = (match->groups[9] == "-" ? 1 : -1) * (hours * 60 + minutes) * 60;
        const i64 seconds = span->WholeSeconds() + toUtc;
        if (seconds < 0 || seconds >= CALENDAR_SECONDS) return std::nullopt;
        reading = reading.AddSeconds(static_cast<double>(toUtc));
    }
    return reading.SpecifyKind(DateTimeKind::Utc);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(m_sinceYearOne).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(CalendarDay(m_sinceYearOne).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(CalendarDay(m_sinceYearOne).day());
}

u32 DateTime::ToUnixTime() const {
    const double seconds = (*this - UnixEpoch()).TotalSeconds();
    return seconds <= 0 ? 0 : seconds >= UINT32_MAX ? UINT32_MAX : static_cast<u32>(seconds);
}

string DateTime::ToString(string_view pattern) const {
    constexpr string_view LETTERS = "yMdHms";
    const int values[] = {Year(), Month(), Day(), Hour(), Minute(), Second()};
    string text;
    while (!pattern.empty()) {
        const size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        const size_t field = LETTERS.find(pattern[0]);
        if (field == string_view::npos)
            text += pattern.substr(0, run);
        else
            text += fmt::format("{:0{}}", field == 0 && run <= 2 ? Year() % 100 : values[field], run);
        pattern.remove_prefix(run);
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum = *this;
    sum.m_sinceYearOne = m_sinceYearOne + span;
    if (sum.m_sinceYearOne < TimeSpan() || sum.m_sinceYearOne.WholeSeconds() >= CALENDAR_SECONDS)
        Throw(ErrorKind::Argument, "{} seconds from {} is off the calendar", span.TotalSeconds(), ToString());
    return sum;
}

namespace DateManager {

DateTime DateTimeFromUnixTime(i64 unixTime) {
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(unixTime) + GMT_SHIFT_TIME);
}

i64 LongFromDateTime(DateTime dateTime) {
    switch (dateTime.Kind()) {
    case DateTimeKind::Utc: return (dateTime - UNIX_EPOCH).WholeSeconds();
    case DateTimeKind::Local: {
        std::tm local{};
        local.tm_sec = dateTime.Second();
        local.tm_min = dateTime.Minute();
        local.tm_hour = dateTime.Hour();
        local.tm_mday = dateTime.Day();
        local.tm_mon = dateTime.Month() - 1;
        local.tm_year = dateTime.Year() - 1900;
        local.tm_isdst = -1;
        return std::mktime(&local);
    }
    case DateTimeKind::Unspecified: break;
    }
    // An unmarked date is a reading of the game's clock, as the dates made from the server's times are; read
    // as the device's clock it would be hours off outside Japan.
    return (dateTime - UNIX_EPOCH_TOKYO).WholeSeconds();
}

string StringFromUnixTime(i64 unixTime) {
    return DateTimeFromUnixTime(unixTime).ToString(FORMAT);
}

string TimeStringFromUnixTime(i64 unixTime) {
    return DateTimeFromUnixTime(unixTime).ToString(HM_FORMAT);
}

string DateStringFromUnixTime(i64 unixTime) {
    return DateTimeFromUnixTime(unixTime).ToString(YMD_FORMAT);
}

// The days are counted to the device's own date of today, which may be a day off the date in UTC.
DateTime GetDateTimeAtRandom() {
    const DateTime today = DateTime::FromUnixTime(std::time(nullptr)).Date();
    return UNIX_EPOCH.AddDays(RandomUtils::Range((today - UNIX_EPOCH).Days()));
}

i64 GetLongTimeAtRandom() {
    return LongFromDateTime(GetDateTimeAtRandom());
}

} // namespace DateManager
} // namespace kelm
