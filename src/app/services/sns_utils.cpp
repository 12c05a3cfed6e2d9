/*
 * Shares a message or a screenshot to Twitter or LINE, through the share plugin first and through
 * the service's web page when the plugin reports it as not available. The public calls wrap their
 * content in a task object and run it with Share, or with ShareWithSS, which first captures the
 * screen into one fixed file. The steps are chained by callbacks: a step that fails calls onError
 * and does not go on, so onCompleted stays silent. Prepare must come before any use of the plugin
 * or the instance, as it creates the component that adds the plugin.
 */
#include "app/services/sns_utils.h"

#include <filesystem>

#include "base/log.h"
#include "core/format.h"
#include "core/settings/settings.h"
#include "core/task.h"
#include "master/texts/system_text.h"
#include "net/wire_format.h"
#include "platform/device/device.h"
#include "platform/device/folders.h"
#include "platform/device/share_plugin.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene_object.h"

namespace kelm {

namespace {

/// The host of a service's web page is a setting, by the service's role.
string WebPage(string_view role, string_view scheme, const string& path) {
    // Nothing is put between host and path, so the path has to bring its own leading slash.
    return fmt::format("{}://{}{}", scheme, Settings::Host(role), path);
}

} // namespace

KELM_COMPONENT(SnsUtils)

ShareSnsTask::ShareSnsTask(string message, string imagePath)
    : mMessage(std::move(message)), mImagePath(std::move(imagePath)) {}

// Runs two steps. DoShare ends when the plugin's answer has been stored by TakeResult, and
// OnResult then chooses between completion, the web page and the error.
void ShareSnsTask::Share(Action<> onCompleted, Action<> onError) {
    SingleTask task;
    task.Add("DoShare", Keep(this, &ShareSnsTask::DoShare));
    task.Add("OnResult", Keep(this, [this, onError](Action<> next) { OnResult(next, onError); }));
    task.Play(std::move(onCompleted));
}

Action<ShareService::Result> ShareSnsTask::TakeResult(Action<> onResult) {
    return Keep(this, [this, onResult](ShareService::Result result) {
        // Stored before the chain goes on, because the next step takes no argument and reads the
        // result from this member.
        mResultCode = result;
        onResult();
    });
}

void ShareTwitterTask::DoShare(Action<> onResult) {
    SnsUtils::Prepare();
    SnsUtils::mSharePlugin->ShareTwitter(mMessage, string(APP_SHARE_URL), mImagePath, TakeResult(onResult));
}

void ShareLineTask::DoShare(Action<> onResult) {
    SnsUtils::Prepare();
    SnsUtils::mSharePlugin->ShareLine(mMessage, mImagePath, TakeResult(onResult));
}

void ShareSnsTask::OnResult(Action<> onCompleted, Action<> onError) {
    switch (mResultCode) {
    case ShareService::Result::Success: return onCompleted();
    // Falling back to the web page counts as completion, not as an error.
    case ShareService::Result::NotAvailable: return SendUrlScheme(std::move(onCompleted));
    default: return onError();
    }
}

void ShareSnsTask::SendUrlScheme(Action<> onCompleted) {
    // Completes as soon as the page has been requested, so onCompleted does not tell whether the
    // player really posted anything.
    Device::OpenUrl(UrlScheme());
    onCompleted();
}

string ShareTwitterTask::UrlScheme() const {
    // The message is escaped because it becomes part of the address. The picture has no place in
    // it, so this way posts only the text and the share address.
    return WebPage("twitter", "https",
                   Format(TWITTER_POST_TEXT_SCHEME, WireFormat::Escape(mMessage), APP_SHARE_URL));
}

string ShareLineTask::UrlScheme() const {
    // A picture takes precedence: with an image path set, the message is left out of the address.
    const string path = mImagePath.empty() ? string(LINE_POST_TEXT_SCHEME) + WireFormat::Escape(mMessage)
                                           : string(LINE_POST_IMG_SCHEME) + mImagePath;
    return WebPage("line", "http", path);
}

void SnsUtils::Prepare() {
    if (mInstance) return;
    const Ref<SceneObject> object = SceneObject::Create("SnsUtils");
    object->DontDestroyOnLoad();
    mInstance = object->AddComponent<SnsUtils>();
    mInstance->SetEnabled(true);
}

void SnsUtils::OnCreate() {
    // The plugin is a static that the share tasks use directly, and it is added only if there is
    // none yet.
    if (!mSharePlugin) mSharePlugin = GetSceneObject()->AddComponent<SharePlugin>();
}

string SnsUtils::SSPath() {
    Prepare();
    return Folders::Data() / SS_FILE_NAME;
}

void SnsUtils::ShareTwitter(const string& message, Action<> onCompleted, Action<> onError) {
    Share(New<ShareTwitterTask>(message, ""), std::move(onCompleted), std::move(onError));
}

void SnsUtils::ShareTwitter(SYSTEM_TEXT_ID message, Action<> onCompleted, Action<> onError) {
    ShareTwitter(ToText(message), std::move(onCompleted), std::move(onError));
}

void SnsUtils::ShareTwitterWithSS(const string& message, Action<> onCompleted, Action<> onError) {
    ShareWithSS(New<ShareTwitterTask>(message, SSPath()), std::move(onCompleted), std::move(onError));
}

void SnsUtils::ShareTwitterWithSS(SYSTEM_TEXT_ID message, Action<> onCompleted, Action<> onError) {
    ShareTwitterWithSS(ToText(message), std::move(onCompleted), std::move(onError));
}

void SnsUtils::ShareLineOnlyMessage(const string& message, Action<> onCompleted, Action<> onError) {
    Share(New<ShareLineTask>(message, ""), std::move(onCompleted), std::move(onError));
}

void SnsUtils::ShareLineOnlyMessage(SYSTEM_TEXT_ID message, Action<> onCompleted, Action<> onError) {
    ShareLineOnlyMessage(ToText(message), std::move(onCompleted), std::move(onError));
}

void SnsUtils::ShareLineOnlySS(Action<> onCompleted, Action<> onError) {
    ShareWithSS(New<ShareLineTask>("", SSPath()), std::move(onCompleted), std::move(onError));
}

void SnsUtils::Share(const Ptr<IShareSnsTask>& snsTask, Action<> onCompleted, Action<> onError) {
    Prepare();
    SingleTask task;
    task.Add("Share", [snsTask, onError](Action<> next) { snsTask->Share(next, onError); });
    task.Play(std::move(onCompleted));
}

// The task holds just the path of the picture, so the capture must have written the file before
// the share step starts. When the capture fails, its next is not called and nothing is shared.
void SnsUtils::ShareWithSS(const Ptr<IShareSnsTask>& snsTask, Action<> onCompleted, Action<> onError) {
    Prepare();
    SingleTask task;
    task.Add("CaptureScreenShot", [onError](Action<> next) { mInstance->CaptureScreenShot(next, onError); });
    task.Add("Share", [snsTask, onError](Action<> next) { snsTask->Share(next, onError); });
    task.Play(std::move(onCompleted));
}

void SnsUtils::CaptureScreenShot(Action<> onSuccess, Action<> onError) {
    StartRoutine(Capture(std::move(onSuccess), std::move(onError)));
}

Routine SnsUtils::Capture(Action<> onSuccess, Action<> onError) {
    // The old picture goes first, so that a capture that writes nothing is never posted as this one.
    const string path = SSPath();
    std::error_code error;
    // These overloads report through the error code instead of throwing. A missing file is no
    // error, so the first capture passes straight on.
    if (std::filesystem::exists(path, error)) std::filesystem::remove(path, error);
    if (error) {
        Log::Warning("the last shared picture could not be removed: {}", error.message());
        onError();
        co_return;
    }
    // Waits until the frame has been drawn, so that the capture does not catch it half finished.
    co_await Wait::EndOfFrame();
    // No result is taken from the capture here; whether it worked is judged below by the file
    // alone.
    Guarded(
        "screen capture", [&path] { Graphics::CaptureScreen().SavePng(path); }, LogLevel::Warning);
    co_await Wait::NextFrame();
    // If the check itself fails, exists returns false, and that ends in onError too.
    std::filesystem::exists(path, error) ? onSuccess() : onError();
}

} // namespace kelm
