#pragma once

#include "base/action.h"
#include "base/enum.h"
#include "core/state_machine.h"
#include "platform/assets/bundle.h"
#include "platform/net/fetch.h"

#include <deque>
#include <functional>
#include <memory>

namespace kelm {

class Fetch;

/// The device's cache of downloaded bundles.
BundleCache DeviceBundleCache();

/// What one attempt of a worker fetches: a file at an address, or a bundle of one version, which comes from
/// the device's cache when that holds it and is otherwise downloaded into it.
class WebRequest {
    struct Key {};

public:
    /// Made by `Get` and `GetCachedOrDownload` only.
    explicit WebRequest(Key);
    /// A plain fetch of `address`.
    static Ptr<WebRequest> Get(const string& address);
    /// The bundle of version `hash` at `address` (whose query is not part of the cache's key).
    static Ptr<WebRequest> GetCachedOrDownload(const string& address, const string& hash);

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    /// True after a failure too. A download of a bundle is done once the bundle is in the cache.
    bool IsDone() const;
    /// Empty unless it has failed; a download that is no bundle of its version has failed too.
    const string& Error() const;
    /// 0 to 1.
    float Progress() const;
    /// The whole file of a plain fetch that is done.
    const Bytes& Body() const;
    /// The bundle that was fetched: empty while it is not done, and for a file that is no bundle.
    Ptr<Bundle> AssetBundle() const;
    /// Ends the transfer; what was fetched is kept.
    void Dispose();

private:
    void Settle() const;

    string m_address;
    optional<string> m_hash; ///< Set for a bundle of one version.
    std::unique_ptr<Fetch> m_fetch;
    mutable Ptr<Bundle> m_bundle;
    mutable string m_error;
    mutable bool m_isSettled = false;
};

/// The states of a `FileAccessEngine`.
KELM_ENUM(WWW_STATE, READY, CONNECT, COMPLETE, ERROR, SIZEOF);

/// How a finished download was taken.
KELM_ENUM(ERROR_REASON, NONE, NO_DATA, WWW_NULL, PARAM_NULL, ASSETBUNDLE_NULL);

/// One request of a `FileAccessEngine`: where to fetch, how, and whom to tell.
struct FileAccessParameter {
    using WWWFunc = std::function<Ptr<WebRequest>(const string& address)>;
    /// True when it has taken the result.
    using LoadedAct = std::function<bool(const Ptr<WebRequest>&)>;

    FileAccessParameter(string url, string hash, bool isAssetbundle, bool isCDN, bool isTimeStamp,
                        WWWFunc wwwFunc, LoadedAct loadedAct, Action<float> onProgress, Action<> onFailure);

    /// `mUrl` with the query parts of the flags, each beginning with "?", also after another: that is what
    /// the servers expect.
    string FinalUrl() const;

    int mRetry = 0;
    string mUrl; ///< With "/" for every "\".
    bool mIsAssetBundle;
    string mHash;
    bool mIsCDN;
    bool mIsTimeStamp;
    WWWFunc mWWWFunc;
    Action<float> mProgress;
    LoadedAct mLoadedAct;
    Action<> mFailureAct;
};

/// A worker that fetches its queue one address at a time, giving each three attempts and failing one that
/// makes no progress for 30 seconds. Requests for an address that is queued or under way share its result.
/// Every callback runs inside `Update`, and may use the worker, cancel it or destroy its owner's other
/// workers.
class FileAccessEngine {
public:
    static constexpr int MAX_RETRY_COUNT = 2;
    /// A switch that the debug panel sets; the worker does not consult it.
    static inline bool IsInvalid = false;

    FileAccessEngine();
    FileAccessEngine(const FileAccessEngine&) = delete;
    FileAccessEngine& operator=(const FileAccessEngine&) = delete;
    virtual ~FileAccessEngine();

    /// `onLoaded` takes the finished download, and answers whether it could use it.
    void StartLoadingText(string url, std::function<bool(const WebRequest&)> onLoaded, Action<> onFailure);
    /// `onCompleted` is handed an empty bundle when the download is none.
    void StartLoadingManifest(string targetUrl, Action<Ptr<Bundle>> onCompleted, Action<> onFailure);
    /// From the cache when it holds that version; otherwise from the address, and into the cache.
    void StartLoadingAssetBundle(string accessUrl, string hash, Action<const WebRequest&> onCompleted,
                                 Action<> onFailure, Action<float> onProgress);
    void StartLoading(FileAccessParameter param);

    /// Called once a frame: one step of the current state. Starts at most one request.
    void Update();
    /// Ends the current state and begins `state`, inside the call.
    void SetState(WWW_STATE state);
    WWW_STATE State() const { return mSm.getState(); }

    /// Drops every request and the download under way without a callback.
    void Cancel();
    /// `Cancel`, and forgets `mOnChangeProgressDefault` and `mOnError`.
    virtual void Dispose();

    /// Hands the download to the request's handler, and on to those who wait for the same address.
    virtual ERROR_REASON dispatch(const Ptr<WebRequest>& www, const FileAccessParameter* param);
    /// Hands the download to the handlers of those who wait for its address, and forgets the address.
    void SubCall(const Ptr<WebRequest>& www, const FileAccessParameter& param);
    virtual void onConnectFailer(const string& err);
    virtual void onError(ERROR_REASON reason);

    /// The progress of a request that has no progress callback of its own.
    Action<float> mOnChangeProgressDefault;
    /// Hears of a request that has failed for good, or of a download that its handler did not take.
    Action<const string&> mOnError;

private:
    class ReadyState;
    class ConnectState;
    class CompleteState;
    class ErrorState;

    /// Fails those who wait for the address of `param`, and forgets the address.
    void FailWaiting(const FileAccessParameter& param);
    /// Forgets the address, and hands over those who wait for it.
    List<FileAccessParameter> TakeWaiting(const string& url);
    void DisposeWWW();

    std::deque<FileAccessParameter> mSendQueue;
    List<string> mAccessList;
    List<FileAccessParameter> mAccessParamList;
    StateMachine<FileAccessEngine, WWW_STATE> mSm;
    optional<FileAccessParameter> mCurrent;
    Ptr<WebRequest> mWWW;
    /// Counts cancels, so that a step whose callback cancelled stops.
    u32 m_cancelCount = 0;
};

} // namespace kelm
