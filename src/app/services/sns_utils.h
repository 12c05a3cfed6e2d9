#pragma once

#include "base/action.h"
#include "base/object.h"
#include "core/enums/system_text_id.h"
#include "platform/device/outside_services.h"

namespace kelm {

/// One post to a service; it keeps itself until the service has answered. Exactly one callback runs.
class IShareSnsTask : public Object {
public:
    virtual void Share(Action<> onCompleted, Action<> onError) = 0;
};

/// A post that the service's app takes. Where that app is missing, the service's web page opens in the
/// browser instead, and that counts as shared.
class ShareSnsTask : public IShareSnsTask {
public:
    /// `DoShare`, then `OnResult`.
    void Share(Action<> onCompleted, Action<> onError) override;
    /// Hands the post to the app, and calls back once its answer is in `mResultCode`.
    void DoShare(Action<> onResult);
    void OnResult(Action<> onCompleted, Action<> onError);
    /// Opens the web page, then calls `onCompleted`, whether or not a browser took it: the page is the
    /// service's, and the game's part is done.
    void SendUrlScheme(Action<> onCompleted);

    string mMessage;
    /// The whole path of the picture; empty for a text alone.
    string mImagePath;
    ShareService::Result mResultCode = ShareService::Result::NotAvailable;

protected:
    /// `url` is the address that goes with the post; a service that takes none is given "".
    ShareSnsTask(string service, string message, string imagePath, string url = "");
    /// The service's web page for this post.
    virtual string UrlScheme() const = 0;

private:
    string m_service;
    string m_url;
};

class ShareTwitterTask final : public ShareSnsTask {
public:
    /// The address that goes with a post.
    static constexpr string_view APP_SHARE_URL = "";
    /// After the service's web host, over https: the escaped message, then `APP_SHARE_URL`.
    static constexpr string_view TWITTER_POST_TEXT_SCHEME = "/intent/tweet?text={0}&url={1}";

    ShareTwitterTask(string message, string imagePath)
        : ShareSnsTask("Twitter", message, imagePath, string(APP_SHARE_URL)) {}

private:
    /// A picture is not passed on to the page.
    string UrlScheme() const override;
};

class ShareLineTask final : public ShareSnsTask {
public:
    /// After the service's web host, over http: the escaped message.
    static constexpr string_view LINE_POST_TEXT_SCHEME = "/R/msg/text/?";
    /// The same for a picture: its path as it is.
    static constexpr string_view LINE_POST_IMG_SCHEME = "/R/msg/image/?";

    ShareLineTask(string message, string imagePath) : ShareSnsTask("LINE", message, imagePath) {}

private:
    string UrlScheme() const override;
};

/// Sharing a text, or a picture of the screen. Exactly one of the two callbacks runs.
namespace SnsUtils {

/// The file name of the picture of the screen that is shared.
inline constexpr string_view SS_FILE_NAME = "share_img.png";
/// `SS_FILE_NAME` in the data folder.
string SSPath();

void ShareTwitter(const string& message, Action<> onCompleted, Action<> onError);
void ShareTwitter(SYSTEM_TEXT_ID message, Action<> onCompleted, Action<> onError);
void ShareTwitterWithSS(const string& message, Action<> onCompleted, Action<> onError);
void ShareTwitterWithSS(SYSTEM_TEXT_ID message, Action<> onCompleted, Action<> onError);
void ShareLineOnlyMessage(const string& message, Action<> onCompleted, Action<> onError);
void ShareLineOnlyMessage(SYSTEM_TEXT_ID message, Action<> onCompleted, Action<> onError);
void ShareLineOnlySS(Action<> onCompleted, Action<> onError);

void Share(const Ptr<IShareSnsTask>& snsTask, Action<> onCompleted, Action<> onError);
/// Captures the screen first; a failed capture posts nothing.
void ShareWithSS(const Ptr<IShareSnsTask>& snsTask, Action<> onCompleted, Action<> onError);
/// Writes the screen, as drawn at the end of this frame, to `SSPath`.
void CaptureScreenShot(Action<> onSuccess, Action<> onError);

} // namespace SnsUtils

} // namespace kelm
