#include "core/settings/mng_server_info.h"

#include "core/parse.h"
#include "core/strings.h"
#include "platform/scene/time.h"

namespace kelm::MngServerInfo {

namespace {

/// The last server time text received, as it came.
string m_time;
DateTime m_now;
DateTime m_dateTimeOld;
/// Unscaled seconds since start-up at the last set or advance.
float m_updateTime = 0;

float RealtimeSinceStartup() {
    return static_cast<float>(Time::UnscaledNow());
}

void Set(DateTime now) {
    m_now = now;
    m_updateTime = RealtimeSinceStartup();
}

/// Takes the zone off the end of a time and gives its distance from UTC in seconds.
optional<int> TakeZone(string_view& text) {
    if (text.ends_with('Z')) {
        text.remove_suffix(1);
        return 0;
    }
    const size_t sign = text.find_first_of("+-", text.find(':'));
    if (sign == string_view::npos) return GMT_SHIFT_TIME;
    const string digits = ReplaceEmpty(text.substr(sign + 1), ":");
    const optional<u16> hhmm = TryParse<u16>(digits);
    if (!hhmm || digits.size() != 4) return std::nullopt;
    const int seconds = (*hhmm / 100 * 3600 + *hhmm % 100 * 60) * (text[sign] == '-' ? -1 : 1);
    text = text.substr(0, sign);
    return seconds;
}

} // namespace

void Init() {
    m_time.clear();
    m_now = m_dateTimeOld = {};
    m_updateTime = 0;
}

bool SetServerTime(string_view serverTime) {
    m_time = serverTime;
    string_view text = TrimmedView(serverTime);
    const optional<int> zone = TakeZone(text);
    const string_view wholeSeconds = text.substr(0, text.find('.'));
    const optional<DateTime> reading = DateTime::TryParse(Replace(TrimmedView(wholeSeconds), "T", " "));
    // Unix seconds are 32 bits wide on the wire.
    if (!zone || !reading || reading->Year() < 1970 || reading->Year() > 2105) return false;
    Set(reading->AddSeconds(GMT_SHIFT_TIME - *zone));
    return true;
}

void SetUnixTime(i64 unixTime) {
    Set(DateManager::DateTimeFromUnixTime(unixTime));
}

void Update() {
    m_dateTimeOld = m_now;
    const float now = RealtimeSinceStartup();
    m_now = m_now.AddSeconds(now - m_updateTime);
    m_updateTime = now;
}

DateTime Now() {
    return m_now;
}

u32 NowUt() {
    // The wire's width, wrapping as an unsigned value does.
    return static_cast<u32>(DateManager::LongFromDateTime(m_now));
}

bool IsOver(DateTime target) {
    return m_now >= target;
}

bool IsUnder(DateTime target) {
    return m_now <= target;
}

bool IsBetween(DateTime start, DateTime end) {
    return IsOver(start) && IsUnder(end);
}

bool IsDistance(DateTime target) {
    return m_dateTimeOld <= target && target <= m_now;
}

TimeSpan OffsetTimeSpan(DateTime target) {
    return m_now - target;
}

TimeSpan OffsetTimeSpanInv(DateTime target) {
    return target - m_now;
}

TimeSpan OffsetTimeSpanInvOrDefault(DateTime target) {
    return std::max(target - m_now, TimeSpan());
}

} // namespace kelm::MngServerInfo
