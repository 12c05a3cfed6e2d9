/*
 * Turns a logged error into a text report and sends it to the game server. A message first passes
 * a filter against the last report's text and time, which are the state kept between calls. What
 * passes is joined with a shortened stack trace and details of the device, build, player and
 * scene.
 */
#include "debug/error_log_manager.h"

#include "app/scene_loader.h"
#include "core/kelm_utils.h"
#include "core/settings/build_info.h"
#include "core/settings/config_manager.h"
#include "core/settings/server_addresses.h"
#include "core/settings/settings.h"
#include "platform/device/device.h"
#include "platform/scene/time.h"
#include "protocol/messages/system.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::ErrorLogManager {

namespace {

constexpr size_t STACK_EXCERPT_LINES = 9;

// Empty until the first report, so no first message, not even an empty one, counts as a repeat.
optional<string> m_lastErrorMessage;
float m_lastErrorTime = 0;

string ErrorChannel(string_view platform) {
    return Settings::Service("bugReportErrorChannel") + string(platform);
}

/// The build text, ending in a line feed of its own, so that an empty line follows it in the report.
string BuildText() {
    string text = BuildInfo::Current().ToString();
    if (!text.ends_with('\n')) text += '\n';
    return text;
}

/// The server's tools read these labels.
string BuildReport(const string& condition, const string& excerpt) {
    return fmt::format("{}\n{}\n\n"
                       "OS：{}\n"
                       "デバイスモデル：{}\n"
                       "デバイス名：{}\n"
                       "{}\n"
                       "ユーザ ID：{}\n"
                       "名前：{}\n"
                       "現在のシーン：{}\n"
                       "前回のシーン：{}\n"
                       "接続先：{}\n",
                       condition, excerpt, Device::OperatingSystem(), Device::Model(), Device::Name(),
                       BuildText(), MngPlayerData::UserId(), MngPlayerData::Name(),
                       LevelLoader::CurrentLevelName(), LevelLoader::BeforeLevelName(),
                       GetName(ConfigManager::ServerType()));
}

void SendDevClientError(const string& message) {
    static const Action<> ignoreResult = [] {};
    Protocol::send_dev_client_error_async(message, ignoreResult);
}

} // namespace

// The list is built on the first call and not at program start, because the channel names are read
// from the settings.
const ChannelList& CHANNEL_LIST() {
    static const ChannelList list = {{RuntimePlatform::Android, ErrorChannel("android")},
                                     {RuntimePlatform::IPhonePlayer, ErrorChannel("ios")}};
    return list;
}

string ChannelOf(RuntimePlatform platform) {
    const auto found = CHANNEL_LIST().find(platform);
    return found != CHANNEL_LIST().end() ? found->second : ErrorChannel("pc");
}

string StackExcerpt(string_view stackTrace) {
    string excerpt;
    size_t kept = 0;
    // Both the end of the text and the number of kept lines stop the loop; skipped frames do not
    // use up the limit. For "a\nb" the second search finds no line feed, `end` becomes 3 and
    // `start` 4, which is past the size and ends the loop.
    for (size_t start = 0; start <= stackTrace.size() && kept < STACK_EXCERPT_LINES;) {
        const size_t end = std::min(stackTrace.find('\n', start), stackTrace.size());
        const string_view line = stackTrace.substr(start, end - start);
        // Moves on before the filter, since the `continue` below would otherwise look at the same
        // line for ever.
        start = end + 1;
        if (std::ranges::any_of(IGNORE_STACK_TRACE_LIST,
                                [&](string_view prefix) { return line.starts_with(prefix); }))
            continue;
        // The count decides on the separator, not whether `excerpt` is empty, because the first
        // kept line may itself be empty.
        if (kept++ > 0) excerpt += '\n';
        excerpt += line;
    }
    while (!excerpt.empty() && std::isspace(static_cast<unsigned char>(excerpt.back()))) excerpt.pop_back();
    return excerpt;
}

void OnReceiveLogMessage(const string& condition, const string& stackTrace, LogLevel) {
    const float now = static_cast<float>(Time::UnscaledNow());
    // Both tests look at the last report sent, as a dropped message changes neither value. After a
    // report at 10.0 s, a different message at 10.3 s is dropped, and one at 10.6 s is sent. The
    // same text stays blocked however much time passes, until another message has been reported.
    if (condition == m_lastErrorMessage || std::abs(m_lastErrorTime - now) < WAIT_TIME) return;
    // Text and time are stored before the send, so an error logged while sending meets the filter
    // and cannot set off a chain of reports.
    m_lastErrorMessage = condition;
    m_lastErrorTime = now;
    const string report = BuildReport(condition, StackExcerpt(stackTrace));
    // The report goes to the game server only; the channel is looked up for the chat reporter's sake.
    [[maybe_unused]] const string channel = ChannelOf(KelmUtils::Platform());
    SendDevClientError(report);
}

} // namespace kelm::ErrorLogManager
