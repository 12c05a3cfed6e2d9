#pragma once

#include "core/date_time.h"

/// The server's clock, which everything that is limited in time reads in place of the device's. It shows the
/// game's wall clock (UTC+9) in every time zone and runs on unscaled time.
namespace kelm::MngServerInfo {

/// Back to the start of year 1, as before the first login.
void Init();
/// Reads "2026-04-01 09:00:00" as the game's wall clock, and the same with "Z" or "+hh:mm" after it (and "T"
/// for the blank) as that instant. Any other text gives false and leaves the clock alone.
bool SetServerTime(string_view serverTime);
/// The same with the time that a ping reply carries.
template <class PingReply>
requires requires(const PingReply& reply) {
    string_view(reply.server_utc);
}
bool SetServerTime(const PingReply& reply) {
    return SetServerTime(string_view(reply.server_utc));
}
void SetUnixTime(i64 unixTime);
/// Once a frame, before the network clients run.
void Update();

DateTime Now();
/// Unix seconds, in the wire's 32 bits.
u32 NowUt();

/// These three include their bounds.
bool IsOver(DateTime target);
bool IsUnder(DateTime target);
bool IsBetween(DateTime start, DateTime end);
/// Whether the last `Update` reached or passed the target.
bool IsDistance(DateTime target);

/// The time since the target.
TimeSpan OffsetTimeSpan(DateTime target);
/// The time until the target; the second form stops at zero.
TimeSpan OffsetTimeSpanInv(DateTime target);
TimeSpan OffsetTimeSpanInvOrDefault(DateTime target);

} // namespace kelm::MngServerInfo
