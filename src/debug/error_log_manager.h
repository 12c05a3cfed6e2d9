#pragma once

#include "base/log.h"
#include "base/types.h"
#include "core/enums/runtime_platform.h"

#include <array>
#include <unordered_map>

/// Reports logged errors to the game server, with a short stack excerpt, the device, the build, the player
/// and the scene. The player sees nothing of it.
namespace kelm::ErrorLogManager {

/// Minimum gap in real seconds between two reports.
constexpr float WAIT_TIME = 0.5f;

/// Stack frames that begin with these are left out of the excerpt: touch dispatch to widgets, the engine
/// calling components' hooks, event forwarding, and the debug checks that wrote the message.
constexpr std::array<string_view, 4> IGNORE_STACK_TRACE_LIST = {
    "kelm::Pointer::", "kelm::LifeCycle::", "kelm::Event<", "kelm::DebugUtils::"};

/// Equal when the same value; hashed by its number.
struct RuntimePlatformComparer {
    bool operator()(RuntimePlatform a, RuntimePlatform b) const { return a == b; }
    size_t operator()(RuntimePlatform platform) const { return static_cast<size_t>(platform); }
};

using ChannelList =
    std::unordered_map<RuntimePlatform, string, RuntimePlatformComparer, RuntimePlatformComparer>;

/// The error channel of the chat service for Android and for iOS: the setting `bugReportErrorChannel`
/// followed by "android" or "ios". Filled when first read.
const ChannelList& CHANNEL_LIST();
/// The platform's channel, or the setting followed by "pc" for any other platform.
string ChannelOf(RuntimePlatform platform);

/// Drops a message that repeats the last report, or follows it within half a second; otherwise sends the
/// report. The kind is not looked at: the caller lets only errors through.
void OnReceiveLogMessage(const string& condition, const string& stackTrace, LogLevel type);

/// The first nine lines of `stackTrace` that begin with none of `IGNORE_STACK_TRACE_LIST` (empty lines
/// count), without white space at the end.
string StackExcerpt(string_view stackTrace);

} // namespace kelm::ErrorLogManager
