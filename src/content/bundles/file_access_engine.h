#pragma once

#include "base/action.h"
#include "platform/assets/bundle.h"

#include <deque>
#include <memory>

namespace kelm {

class Fetch;

/// The device's cache of downloaded bundles.
BundleCache DeviceBundleCache();

/// A worker that fetches its queue one address at a time, giving each three attempts. Requests for an address
/// that is already queued share its result. Every callback runs inside `Update`, and may use the worker.
class FileAccessEngine {
public:
    static constexpr int MAX_RETRY_COUNT = 2;
    /// A switch of the debug panel: every attempt fails while it is set.
    static inline bool IsInvalid = false;

    FileAccessEngine();
    ~FileAccessEngine();

    void StartLoadingText(string url, Action<const Bytes&> onLoaded, Action<> onFailure);
    /// A download that is no bundle counts as a failed attempt.
    void StartLoadingManifest(string url, Action<Ptr<Bundle>> onLoaded, Action<> onFailure);
    /// From the cache when it holds that version; otherwise from the address, and into the cache.
    void StartLoadingAssetBundle(string url, string hash, Action<Ptr<Bundle>> onLoaded, Action<> onFailure,
                                 Action<float> onProgress);

    /// Called once a frame. Starts at most one request.
    void Update();
    /// Drops every request without a callback.
    void Cancel();
    /// `Cancel`, and forgets `OnError`.
    void Dispose();

    /// Hears of a request that has failed for good, after its own failure callback.
    Action<const string&> OnError;

private:
    enum class Kind { Text, Manifest, AssetBundle };

    struct Listener {
        Action<const Bytes&, Ptr<Bundle>> OnLoaded;
        Action<> OnFailure;
    };
    struct Request {
        Kind What;
        string Url;
        string Hash;
        Action<float> OnProgress;
        List<Listener> Listeners;
    };
    /// The attempt at the front of the queue.
    struct Attempt;

    void Enqueue(Request request);
    void Connect(int retries);
    void Advance();
    Ptr<Bundle> OpenDownload() const;
    void Fail(const string& why);
    Request Finish();

    std::deque<Request> m_queue;
    std::shared_ptr<Attempt> m_attempt;
    u32 m_cancelCount = 0;
};

} // namespace kelm
