#pragma once

#include "base/action.h"
#include "base/types.h"

/// Stand-ins for the services of a phone. Each logs what it was asked, and each callback is answered, in the
/// next frame, since step chains wait on them.
namespace kelm {

namespace NotificationService {
void Schedule(i32 delaySeconds, i32 id, const string& ticker, const string& title, const string& message);
void Cancel(i32 id);
} // namespace NotificationService

namespace PushService {
/// There is nobody to push to a desktop, so the token is empty.
void RequestToken(Action<const string&> onToken);
/// For tests: the service keeps its answers, as one that is slow to answer does, until it is let go.
void HoldAnswers(bool isHeld);
} // namespace PushService

namespace GamesService {
/// Makes the service's client the one that the game's sign-in and reports reach.
void Activate();
string Name();
/// Whether the device has the service at all, so that a sign-in can be tried.
bool CanSignIn();
/// For tests: a device without the service.
void SetCanSignIn(bool canSignIn);
bool IsSignedIn();
/// For tests: the service keeps its answers, as one that is slow to answer does, until it is let go.
void HoldAnswers(bool isHeld);
void SignIn(Action<bool> onResult);
void ReportProgress(const string& achievementId, double percent, Action<bool> onResult);
void ShowAchievements();
} // namespace GamesService

namespace ShareService {
enum class Result { Success, NotAvailable, Error };
/// No service has an app here, so the result is `NotAvailable` and the caller falls back on a web page.
/// `url` is the address that goes with the post, "" for none.
void Post(const string& service, const string& message, const string& url, const string& imagePath,
          Action<Result> onResult);
} // namespace ShareService

namespace CrashReportService {
void Start(const string& apiKey, bool isEnabled);
void Disable();
void SetUserId(const string& pseudonym);
/// The pseudonym last set in this run; empty before one.
const string& UserId();
void EnableOwnLog();
void ForwardLog(bool isOn);
void SetPaused(bool isPaused);
} // namespace CrashReportService

namespace InstallTrackingService {
void Start(i32 appId, const string& appKey);
void ReportEvent(i32 eventId);
} // namespace InstallTrackingService

} // namespace kelm
