#pragma once

#include "base/action.h"
#include "net/slack/slack.h"

#include <ctime>

/// Developer messages and screenshots for the team's chat. The webhook address, the API address, the token
/// and the channel for screenshots are the settings `bugReportWebhookUrl`, `bugReportApiUrl`,
/// `bugReportToken` and `bugReportCaptureChannel` (config/local.json); an address that begins with "/" is on
/// the game's server.
namespace kelm::SlackUtils {

/// The name that posts appear under.
constexpr const char* NAME = "kelm-log";
/// The workspace's incoming webhook and the user token of its web API, from the settings.
string WEBHOOK_URL();
string TOKEN();

/// Posts nothing and never calls back: ordinary logs are not sent.
void SendLogToChannel(const string& channel, const string& message, Action<> onCompleted);
void SendLog(const string& message, Action<> onCompleted);
/// The message as a code block under an error heading. `onCompleted` runs whether or not the post succeeded.
void SendErrorLog(const string& channel, const string& message, Action<> onCompleted);
/// Captures the screen once this frame has been drawn and uploads it to the screenshot channel.
/// `onCompleted` runs after the upload, whether or not it succeeded.
void SendCapture(Action<> onCompleted);
void SendCapture();

/// The message between two fences of three backquotes, with no line break added.
string CodeBlock(const string& message);
/// "yyyy_MM_dd_hhmmss.png", the hour from 01 to 12.
string CaptureFileName(const std::tm& localTime);
/// The upload of a PNG to the screenshot channel.
Slack::Upload CaptureUpload(Bytes png, const std::tm& localTime);

} // namespace kelm::SlackUtils
