#include "app/services/sns_utils.h"

#include "base/log.h"
#include "core/scene/frame_wait_utils.h"
#include "core/settings/config_manager.h"
#include "core/settings/settings.h"
#include "net/wire_format.h"
#include "platform/device/device.h"
#include "platform/device/folders.h"
#include "platform/device/outside_services.h"
#include "platform/render/graphics.h"

namespace kelm::SnsUtils {

namespace {

struct Post {
    string service;
    string message;
    string imagePath;
    string webPage;
};

string ScreenShotPath() {
    return Folders::Data() / "share_img.png";
}

/// For a service whose host the settings do not name, one of the game's own pages stands in.
string WebPage(string_view role, string_view scheme, const string& path) {
    if (!Settings::Get().hosts.contains(role)) return ConfigManager::HtmlURL() + "share.html";
    return fmt::format("{}://{}{}", scheme, Settings::Host(role), path);
}

Post TwitterPost(const string& message, const string& imagePath) {
    return {"Twitter", message, imagePath,
            WebPage("twitter", "https", "/intent/tweet?text=" + WireFormat::Escape(message) + "&url=")};
}

Post LinePost(const string& message, const string& imagePath) {
    const string page = imagePath.empty() ? "text/?" + WireFormat::Escape(message) : "image/?" + imagePath;
    return {"LINE", message, imagePath, WebPage("line", "http", "/R/msg/" + page)};
}

void Share(const Post& post, const Action<>& onCompleted, const Action<>& onError) {
    ShareService::Post(post.service, post.message, post.imagePath, [=](ShareService::Result result) {
        if (result == ShareService::Result::Error) return onError();
        if (result == ShareService::Result::NotAvailable && !Device::OpenUrl(post.webPage)) return onError();
        onCompleted();
    });
}

void ShareWithSS(const Post& post, const Action<>& onCompleted, const Action<>& onError) {
    FrameWaitUtils::CallWaitForEndOfFrame([=] {
        const auto capture = [&] { Graphics::CaptureScreen().SavePng(post.imagePath); };
        Guarded("screen capture", capture, LogLevel::Warning) ? Share(post, onCompleted, onError) : onError();
    });
}

} // namespace

void ShareTwitter(const string& message, Action<> onCompleted, Action<> onError) {
    Share(TwitterPost(message, ""), onCompleted, onError);
}

void ShareTwitterWithSS(const string& message, Action<> onCompleted, Action<> onError) {
    ShareWithSS(TwitterPost(message, ScreenShotPath()), onCompleted, onError);
}

void ShareLineOnlyMessage(const string& message, Action<> onCompleted, Action<> onError) {
    Share(LinePost(message, ""), onCompleted, onError);
}

void ShareLineOnlySS(Action<> onCompleted, Action<> onError) {
    ShareWithSS(LinePost("", ScreenShotPath()), onCompleted, onError);
}

} // namespace kelm::SnsUtils
