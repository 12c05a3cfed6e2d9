#include "app/services/sns_utils.h"

#include <filesystem>

#include "base/log.h"
#include "core/format.h"
#include "core/scene/frame_wait_utils.h"
#include "core/settings/settings.h"
#include "core/task.h"
#include "master/texts/system_text.h"
#include "net/wire_format.h"
#include "platform/device/device.h"
#include "platform/device/folders.h"
#include "platform/render/graphics.h"

namespace kelm {

namespace {

/// The host of a service's web page is a setting, by the service's role.
string WebPage(string_view role, string_view scheme, const string& path) {
    return fmt::format("{}://{}{}", scheme, Settings::Host(role), path);
}

} // namespace

ShareSnsTask::ShareSnsTask(string service, string message, string imagePath, string url)
    : mMessage(std::move(message)), mImagePath(std::move(imagePath)), m_service(std::move(service)),
      m_url(std::move(url)) {}

void ShareSnsTask::Share(Action<> onCompleted, Action<> onError) {
    SingleTask task;
    task.Add("DoShare", Keep(this, &ShareSnsTask::DoShare));
    task.Add("OnResult", Keep(this, [this, onError](Action<> next) { OnResult(next, onError); }));
    task.Play(std::move(onCompleted));
}

void ShareSnsTask::DoShare(Action<> onResult) {
    ShareService::Post(m_service, mMessage, m_url, mImagePath,
                       Keep(this, [this, onResult](ShareService::Result result) {
                           mResultCode = result;
                           onResult();
                       }));
}

void ShareSnsTask::OnResult(Action<> onCompleted, Action<> onError) {
    switch (mResultCode) {
    case ShareService::Result::Success: return onCompleted();
    case ShareService::Result::NotAvailable: return SendUrlScheme(std::move(onCompleted));
    default: return onError();
    }
}

void ShareSnsTask::SendUrlScheme(Action<> onCompleted) {
    Device::OpenUrl(UrlScheme());
    onCompleted();
}

string ShareTwitterTask::UrlScheme() const {
    return WebPage("twitter", "https",
                   Format(TWITTER_POST_TEXT_SCHEME, WireFormat::Escape(mMessage), APP_SHARE_URL));
}

string ShareLineTask::UrlScheme() const {
    const string path = mImagePath.empty() ? string(LINE_POST_TEXT_SCHEME) + WireFormat::Escape(mMessage)
                                           : string(LINE_POST_IMG_SCHEME) + mImagePath;
    return WebPage("line", "http", path);
}

namespace SnsUtils {

string SSPath() {
    return Folders::Data() / SS_FILE_NAME;
}

void ShareTwitter(const string& message, Action<> onCompleted, Action<> onError) {
    Share(New<ShareTwitterTask>(message, ""), std::move(onCompleted), std::move(onError));
}

void ShareTwitter(SYSTEM_TEXT_ID message, Action<> onCompleted, Action<> onError) {
    ShareTwitter(ToText(message), std::move(onCompleted), std::move(onError));
}

void ShareTwitterWithSS(const string& message, Action<> onCompleted, Action<> onError) {
    ShareWithSS(New<ShareTwitterTask>(message, SSPath()), std::move(onCompleted), std::move(onError));
}

void ShareTwitterWithSS(SYSTEM_TEXT_ID message, Action<> onCompleted, Action<> onError) {
    ShareTwitterWithSS(ToText(message), std::move(onCompleted), std::move(onError));
}

void ShareLineOnlyMessage(const string& message, Action<> onCompleted, Action<> onError) {
    Share(New<ShareLineTask>(message, ""), std::move(onCompleted), std::move(onError));
}

void ShareLineOnlyMessage(SYSTEM_TEXT_ID message, Action<> onCompleted, Action<> onError) {
    ShareLineOnlyMessage(ToText(message), std::move(onCompleted), std::move(onError));
}

void ShareLineOnlySS(Action<> onCompleted, Action<> onError) {
    ShareWithSS(New<ShareLineTask>("", SSPath()), std::move(onCompleted), std::move(onError));
}

void Share(const Ptr<IShareSnsTask>& snsTask, Action<> onCompleted, Action<> onError) {
    SingleTask task;
    task.Add("Share", [snsTask, onError](Action<> next) { snsTask->Share(next, onError); });
    task.Play(std::move(onCompleted));
}

void ShareWithSS(const Ptr<IShareSnsTask>& snsTask, Action<> onCompleted, Action<> onError) {
    SingleTask task;
    task.Add("CaptureScreenShot", [onError](Action<> next) { CaptureScreenShot(next, onError); });
    task.Add("Share", [snsTask, onError](Action<> next) { snsTask->Share(next, onError); });
    task.Play(std::move(onCompleted));
}

void CaptureScreenShot(Action<> onSuccess, Action<> onError) {
    // The old picture goes first, so that a capture that writes nothing is never posted as this one.
    std::error_code error;
    std::filesystem::remove(SSPath(), error);
    if (error) {
        Log::Warning("the last shared picture could not be removed: {}", error.message());
        return onError();
    }
    FrameWaitUtils::CallWaitForEndOfFrame([onSuccess, onError] {
        Guarded(
            "screen capture", [] { Graphics::CaptureScreen().SavePng(SSPath()); }, LogLevel::Warning);
        FrameWaitUtils::CallWaitForEndOfFrame([onSuccess, onError] {
            std::error_code error;
            std::filesystem::exists(SSPath(), error) ? onSuccess() : onError();
        });
    });
}

} // namespace SnsUtils
} // namespace kelm
