#pragma once

#include "base/action.h"
#include "live_rules/call_info.h"

/// The call chart of the live being played, shared by the call pads and the audience.
namespace kelm::CallInfoManager {

/// Where a song's chart is, by the song's chart name; a song without a row takes the dummy chart.
inline constexpr const char* PATH_FORMAT = "live/call/{0}.asset";
inline constexpr const char* DUMMY_FILE_NAME = "TestInfo";
string PathFor(u32 musicId);

void Load(u32 musicId, Action<> onLoaded, Action<> onError);

bool IsValid();
inline bool IsInvalid() {
    return !IsValid();
}
/// An empty chart while none is loaded.
const CallInfo& Chart();
// The current chart's lists, empty while none is loaded.
inline const List<CallInfo::Touch>& Toushs() {
    return Chart().Touchs();
}
// The glow-stick lists are shared with the chart, which they keep in memory.
Ptr<const List<CallInfo::CyalumeState>> CyalumeStates();
Ptr<const List<CallInfo::CyalumeColor>> CyalumeColors();

void Clear();
/// Also unloads the charts' bundles.
void Unload();

} // namespace kelm::CallInfoManager
