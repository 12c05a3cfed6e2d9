#include "debug/slack_utils.h"

#include "base/log.h"
#include "core/scene/frame_wait_utils.h"
#include "core/settings/settings.h"
#include "platform/render/graphics.h"
#include "protocol/protocol.h"

namespace kelm::SlackUtils {
namespace {

constexpr const char* ERROR_HEADING = "エラーが発生したよ...";

/// A setting's address; one that begins with "/" is on the game's server.
string Address(string_view setting) {
    const string address = Settings::Service(setting);
    if (!address.starts_with('/')) return address;
    string base = Protocol::Url();
    while (base.ends_with('/')) base.pop_back();
    return base + address;
}

void SendLogImpl(const string& channel, const string& message, Action<> onCompleted, bool isError = false) {
    Slack::Attachment attachment{.text = CodeBlock(message), .mrkdwn_in = {"text"}};
    if (isError) attachment.fallback = attachment.pretext = ERROR_HEADING;
    const string url = Address("bugReportWebhookUrl");
    if (url.empty()) {
        Log::Warning("no chat webhook is set (bugReportWebhookUrl)");
        return onCompleted();
    }
    Slack::IncomingWebhooks::SendMessage(url, {.channel = channel, .attachments = {attachment}}, onCompleted,
                                         [onCompleted](const string&) { onCompleted(); });
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void DoSendCapture(Bytes png, Action<> onCompleted) {
    const string url = Address("bugReportApiUrl");
    if (url.empty()) {
        Log::Warning("no chat API address is set (bugReportApiUrl)");
        return onCompleted();
    }
    Slack::SendUpload(url + (url.ends_with('/') ? "" : "/") + "files.upload",
                      CaptureUpload(std::move(png), LocalNow()), onCompleted);
}

} // namespace

void SendLogToChannel(const string&, const string&, Action<>) {}

void SendLog(const string&, Action<>) {}

void SendErrorLog(const string& channel, const string& message, Action<> onCompleted) {
    SendLogImpl(channel, message, std::move(onCompleted), true);
}

void SendCapture(Action<> onCompleted) {
    FrameWaitUtils::CallWaitForEndOfFrame([onCompleted] {
        Bytes png;
        const auto capture = [&] { png = Graphics::CaptureScreen().EncodePng(); };
        if (!Guarded("screen capture", capture, LogLevel::Warning)) return onCompleted();
        DoSendCapture(std::move(png), onCompleted);
    });
}

string CodeBlock(const string& message) {
    return "```" + message + "```";
}

string CaptureFileName(const std::tm& t) {
    const int hour = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    return fmt::format("{:04}_{:02}_{:02}_{:02}{:02}{:02}.png", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       hour, t.tm_min, t.tm_sec);
}

Slack::Upload CaptureUpload(Bytes png, const std::tm& localTime) {
    return {.channels = Settings::Service("bugReportCaptureChannel"),
            .username = NAME,
            .token = Settings::Service("bugReportToken"),
            .fileName = CaptureFileName(localTime),
            .contentType = "image/png",
            .file = std::move(png)};
}

} // namespace kelm::SlackUtils
