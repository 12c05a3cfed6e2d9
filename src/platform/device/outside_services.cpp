/*
 * Logs what the game asks of outside services and queues the callbacks instead of calling them.
 * The queue `g_answers` is run in the network phase of a frame, so a caller never gets its answer
 * during its own call. The push and games services can each be put on hold: their answers then
 * gather in a list of their own, and letting go moves them to the common queue. The reset phase
 * throws away the callbacks that are still waiting in all three lists.
 */
#include "platform/device/outside_services.h"

#include "base/list.h"
#include "base/log.h"
#include "platform/scene/frame.h"

namespace kelm {
namespace {

List<Action<>> g_answers;
/// The games service's, while it holds them.
List<Action<>> g_heldAnswers;
bool g_isHeld = false;

// The list is chosen when the answer is queued, so a hold that starts later does not keep back
// answers already in `g_answers`.
void AnswerFromGames(Action<> answer) {
    (g_isHeld ? g_heldAnswers : g_answers).push_back(std::move(answer));
}
/// The push service's, while it holds them.
List<Action<>> g_heldTokens;
bool g_isTokenHeld = false;
bool g_isSignedIn = false;
bool g_canSignIn = true;

const FrameHook answerAll(FramePhase::Network, [] {
    // The queue is emptied before the first answer runs. A callback may make a new request, which
    // then goes into the fresh list and waits for the next run instead of growing the list being
    // walked.
    for (const Action<>& answer : std::exchange(g_answers, {})) Guarded("outside service", answer);
});
const FrameHook dropAnswers(FramePhase::Reset, [] {
    // Only callbacks are dropped here. The hold flags, the sign-in and `g_canSignIn` outlast a
    // reset.
    g_answers.clear();
    g_heldAnswers.clear();
    g_heldTokens.clear();
});

} // namespace

void NotificationService::Schedule(i32 delaySeconds, i32 id, const string&, const string& title,
                                   const string& message) {
    Log::Info("[notifications] {} in {} s: {}: {}", id, delaySeconds, title, message);
}

void NotificationService::Cancel(i32 id) {
    Log::Info("[notifications] {} cancelled", id);
}

void PushService::RequestToken(Action<const string&> onToken) {
    Log::Info("[push] token requested");
    (g_isTokenHeld ? g_heldTokens : g_answers).push_back([onToken] { onToken(""); });
}

void PushService::HoldAnswers(bool isHeld) {
    g_isTokenHeld = isHeld;
    if (isHeld) return;
    // Released answers line up behind those already waiting, and still run in the network phase,
    // not in this call.
    for (Action<>& answer : std::exchange(g_heldTokens, {})) g_answers.push_back(std::move(answer));
}

void GamesService::Activate() {
    Log::Info("[games] client activated");
}

string GamesService::Name() {
    return "Local achievements";
}

bool GamesService::CanSignIn() {
    return g_canSignIn;
}

void GamesService::SetCanSignIn(bool canSignIn) {
    g_canSignIn = canSignIn;
}

void GamesService::HoldAnswers(bool isHeld) {
    g_isHeld = isHeld;
    if (isHeld) return;
    for (Action<>& answer : std::exchange(g_heldAnswers, {})) g_answers.push_back(std::move(answer));
}

bool GamesService::IsSignedIn() {
    return g_isSignedIn;
}

void GamesService::SignIn(Action<bool> onResult) {
    Log::Info("[games] signing in");
    AnswerFromGames([onResult] {
        // The sign-in takes effect with its answer. `IsSignedIn` stays false while the answer is
        // held, and a reset before the answer drops the sign-in too.
        g_isSignedIn = true;
        onResult(true);
    });
}

void GamesService::ReportProgress(const string& achievementId, double percent, Action<bool> onResult) {
    Log::Info("[games] achievement {} at {}%", achievementId, percent);
    // The flag is read when the answer runs. A report made right after `SignIn` in the same frame
    // therefore succeeds, since the sign-in's answer is ahead of it in the queue.
    AnswerFromGames([onResult] { onResult(g_isSignedIn); });
}

void GamesService::ShowAchievements() {
    Log::Info("[games] achievements requested");
}

void ShareService::Post(const string& service, const string& message, const string& url,
                        const string& imagePath, Action<Result> onResult) {
    Log::Info("[share] {}: \"{}\" {} {}", service, message, url, imagePath);
    g_answers.push_back([onResult] { onResult(Result::NotAvailable); });
}

void CrashReportService::Start(const string&, bool isEnabled) {
    Log::Info("[crash reports] started {}", isEnabled ? "on" : "off");
}

void CrashReportService::Disable() {
    Log::Info("[crash reports] switched off");
}

namespace {
string g_crashReportUserId;
} // namespace

void CrashReportService::SetUserId(const string& pseudonym) {
    g_crashReportUserId = pseudonym;
    // The pseudonym itself is left out of the log.
    Log::Info("[crash reports] user set");
}

const string& CrashReportService::UserId() {
    return g_crashReportUserId;
}

void CrashReportService::EnableOwnLog() {
    Log::Info("[crash reports] own log on");
}

void CrashReportService::ForwardLog(bool isOn) {
    Log::Info("[crash reports] log forwarding {}", isOn ? "on" : "off");
}

void CrashReportService::SetPaused(bool isPaused) {
    Log::Info("[crash reports] {}", isPaused ? "paused" : "resumed");
}

void InstallTrackingService::Start(i32 appId, const string&) {
    Log::Info("[install tracking] started for application {}", appId);
}

void InstallTrackingService::ReportEvent(i32 eventId) {
    Log::Info("[install tracking] event {}", eventId);
}

} // namespace kelm
