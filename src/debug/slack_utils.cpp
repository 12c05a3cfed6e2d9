/*
 * Posts error messages and uploads screenshots to a chat service whose addresses, token and
 * capture channel are looked up in the settings at each send. An error goes to the webhook at
 * once, as an attachment. A capture first waits in a routine for the end of the frame, then is
 * encoded as PNG, named after the local time and uploaded.
 */
#include "debug/slack_utils.h"

#include "core/scene/frame_wait_utils.h"
#include "core/settings/settings.h"
#include "platform/render/graphics.h"
#include "platform/render/image.h"
#include "protocol/protocol.h"

namespace kelm::SlackUtils {
namespace {

constexpr const char* ERROR_HEADING = "エラーが発生したよ...";

/// A setting's address; one that begins with "/" is on the game's server.
string Address(string_view setting) {
    const string address = Settings::Service(setting);
    // A full address is used as it stands.
    if (!address.starts_with('/')) return address;
    string base = Protocol::Url();
    while (base.ends_with('/')) base.pop_back();
    // The base has lost its trailing slashes and the setting brings its own, so exactly one joins
    // them.
    return base + address;
}

void SendLogImpl(const string& channel, const string& message, Action<> onCompleted, bool isError = false) {
    // `mrkdwn_in` has Slack format the text field, which turns the fences into a code block.
    Slack::Attachment attachment{.text = CodeBlock(message), .mrkdwn_in = {"text"}};
    // Slack shows `pretext` above the attachment and `fallback` where attachments cannot be
    // displayed.
    if (isError) attachment.fallback = attachment.pretext = ERROR_HEADING;
    Slack::IncomingWebhooks::SendMessage(WEBHOOK_URL(), {.channel = channel, .attachments = {attachment}},
                                         onCompleted, [onCompleted](const string&) { onCompleted(); });
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct, unlike `localtime`, whose result lies in a shared buffer.
    localtime_r(&now, &local);
    return local;
}

/// Hands over what the screen shows once this frame has been drawn.
Routine DoCapture(Action<const Image&> onCompleted) {
    // Captured earlier, the picture could lack what is still to be drawn in this frame.
    co_await Wait::EndOfFrame();
    onCompleted(Graphics::CaptureScreen());
}

void DoSendCapture(const Image& capture, Action<> onCompleted) {
    // The method name is appended directly, so the setting has to end with a slash.
    Slack::SendUpload(Address("bugReportApiUrl") + "files.upload",
                      CaptureUpload(capture.EncodePng(), LocalNow()), std::move(onCompleted));
}

} // namespace

string WEBHOOK_URL() {
    return Address("bugReportWebhookUrl");
}

string TOKEN() {
    return Settings::Service("bugReportToken");
}

void SendLogToChannel(const string&, const string&, Action<>) {}

void SendLog(const string&, Action<>) {}

void SendErrorLog(const string& channel, const string& message, Action<> onCompleted) {
    SendLogImpl(channel, message, std::move(onCompleted), true);
}

void SendCapture() {
    SendCapture({});
}

void SendCapture(Action<> onCompleted) {
    FrameWaitUtils::StartRoutine(
        DoCapture([onCompleted](const Image& capture) { DoSendCapture(capture, onCompleted); }));
}

string CodeBlock(const string& message) {
    return "```" + message + "```";
}

string CaptureFileName(const std::tm& t) {
    // Hours 0 and 12 both give 12, and 13 gives 1.
    const int hour = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    // `tm_year` counts from 1900 and `tm_mon` from 0: 124 and 0 become "2024_01".
    return fmt::format("{:04}_{:02}_{:02}_{:02}{:02}{:02}.png", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       hour, t.tm_min, t.tm_sec);
}

Slack::Upload CaptureUpload(Bytes png, const std::tm& localTime) {
    return {.channels = Settings::Service("bugReportCaptureChannel"),
            .username = NAME,
            .token = TOKEN(),
            .fileName = CaptureFileName(localTime),
            .contentType = "image/png",
            .file = std::move(png)};
}

} // namespace kelm::SlackUtils
