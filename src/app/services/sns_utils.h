#pragma once

#include "base/action.h"
#include "base/object.h"
#include "core/enums/system_text_id.h"
#include "platform/device/outside_services.h"
#include "platform/scene/component.h"

namespace kelm {

/// One post to a service; it keeps itself until the service has answered. Exactly one callback runs.
class IShareSnsTask : public Object {
public:
    virtual void Share(Action<> onCompleted, Action<> onError) = 0;
};

class SharePlugin;

/// A post that the service's app takes. Where that app is missing, the service's web page opens in the
/// browser instead, and that counts as shared.
class ShareSnsTask : public IShareSnsTask {
public:
    /// `DoShare`, then `OnResult`.
    void Share(Action<> onCompleted, Action<> onError) override;
    /// Hands the post to the sharing plug-in, and calls back once its answer is in `mResultCode`.
    virtual void DoShare(Action<> onResult) = 0;
    void OnResult(Action<> onCompleted, Action<> onError);
    /// Opens the web page, then calls `onCompleted`, whether or not a browser took it: the page is the
    /// service's, and the game's part is done.
    void SendUrlScheme(Action<> onCompleted);

    string mMessage;
    /// The whole path of the picture; empty for a text alone.
    string mImagePath;
    ShareService::Result mResultCode = ShareService::Result::NotAvailable;

protected:
    ShareSnsTask(string message, string imagePath);
    /// Stores the plug-in's answer and goes on.
    Action<ShareService::Result> TakeResult(Action<> onResult);
    /// The service's web page for this post.
    virtual string UrlScheme() const = 0;
};

class ShareTwitterTask final : public ShareSnsTask {
public:
    /// The address that goes with a post.
    static constexpr string_view APP_SHARE_URL = "";
    /// After the service's web host, over https: the escaped message, then `APP_SHARE_URL`.
    static constexpr string_view TWITTER_POST_TEXT_SCHEME = "/intent/tweet?text={0}&url={1}";

    ShareTwitterTask(string message, string imagePath)
        : ShareSnsTask(std::move(message), std::move(imagePath)) {}

    void DoShare(Action<> onResult) override;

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

    ShareLineTask(string message, string imagePath)
        : ShareSnsTask(std::move(message), std::move(imagePath)) {}

    void DoShare(Action<> onResult) override;

private:
    string UrlScheme() const override;
};

/// Sharing a text, or a picture of the screen. Exactly one of the two callbacks runs. The one component lives
/// on an object of its own that outlasts every scene, made the first time any of the static members is used,
/// and carries the sharing plug-in and the captures.
class SnsUtils : public Component {
public:
    /// The file name of the picture of the screen that is shared.
    static constexpr string_view SS_FILE_NAME = "share_img.png";
    /// The one component.
    static inline Ref<SnsUtils> mInstance;
    /// The sharing plug-in's component, on the same object.
    static inline Ref<SharePlugin> mSharePlugin;

    /// `SS_FILE_NAME` in the data folder.
    static string SSPath();

    static void ShareTwitter(const string& message, Action<> onCompleted, Action<> onError);
    static void ShareTwitter(SYSTEM_TEXT_ID message, Action<> onCompleted, Action<> onError);
    static void ShareTwitterWithSS(const string& message, Action<> onCompleted, Action<> onError);
    static void ShareTwitterWithSS(SYSTEM_TEXT_ID message, Action<> onCompleted, Action<> onError);
    static void ShareLineOnlyMessage(const string& message, Action<> onCompleted, Action<> onError);
    static void ShareLineOnlyMessage(SYSTEM_TEXT_ID message, Action<> onCompleted, Action<> onError);
    static void ShareLineOnlySS(Action<> onCompleted, Action<> onError);

    static void Share(const Ptr<IShareSnsTask>& snsTask, Action<> onCompleted, Action<> onError);
    /// Captures the screen first; a failed capture posts nothing.
    static void ShareWithSS(const Ptr<IShareSnsTask>& snsTask, Action<> onCompleted, Action<> onError);

    /// Makes the object and its component the first time; a reset of every scene between tests lets them go.
    static void Prepare();

    /// Writes the screen, as drawn at the end of this frame, to `SSPath`, on this component.
    void CaptureScreenShot(Action<> onSuccess, Action<> onError);

protected:
    /// Adds the sharing plug-in to this object when there is none.
    void OnCreate() override;

private:
    Routine Capture(Action<> onSuccess, Action<> onError);
};

} // namespace kelm
