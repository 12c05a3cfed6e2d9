#include "content/bundles/file_access_engine.h"

#include "base/log.h"
#include "content/downloads/file_download.h"
#include "platform/device/folders.h"
#include "platform/net/fetch.h"
#include "platform/scene/time.h"

namespace kelm {

struct FileAccessEngine::Attempt {
    int Retries = 0;
    Ptr<Bundle> Cached;
    optional<Fetch> Transfer; ///< Absent when the cache has answered.
    float StalledSeconds = 0;
    float LastProgress = -1;
};

BundleCache DeviceBundleCache() {
    return BundleCache(Folders::Cache() / "bundles");
}

FileAccessEngine::FileAccessEngine() = default;
FileAccessEngine::~FileAccessEngine() = default;

void FileAccessEngine::StartLoadingText(string url, Action<const Bytes&> onLoaded, Action<> onFailure) {
    const auto withBody = [onLoaded](const Bytes& body, const Ptr<Bundle>&) { onLoaded(body); };
    Enqueue({Kind::Text, std::move(url), {}, {}, {{withBody, onFailure}}});
}

void FileAccessEngine::StartLoadingManifest(string url, Action<Ptr<Bundle>> onLoaded, Action<> onFailure) {
    const auto withBundle = [onLoaded](const Bytes&, const Ptr<Bundle>& bundle) { onLoaded(bundle); };
    Enqueue({Kind::Manifest, std::move(url), {}, {}, {{withBundle, onFailure}}});
}

void FileAccessEngine::StartLoadingAssetBundle(string url, string hash, Action<Ptr<Bundle>> onLoaded,
                                               Action<> onFailure, Action<float> onProgress) {
    const auto withBundle = [onLoaded](const Bytes&, const Ptr<Bundle>& bundle) { onLoaded(bundle); };
    Enqueue({Kind::AssetBundle, std::move(url), std::move(hash), onProgress, {{withBundle, onFailure}}});
}

void FileAccessEngine::Update() {
    if (m_attempt)
        Advance();
    else if (!m_queue.empty())
        Connect(0);
}

void FileAccessEngine::Cancel() {
    ++m_cancelCount;
    m_attempt.reset();
    m_queue.clear();
}

void FileAccessEngine::Dispose() {
    Cancel();
    OnError = {};
}

void FileAccessEngine::Enqueue(Request request) {
    std::ranges::replace(request.Url, '\\', '/');
    const auto earlier = std::ranges::find(m_queue, request.Url, &Request::Url);
    if (earlier == m_queue.end())
        m_queue.push_back(std::move(request));
    else
        earlier->Listeners.push_back(request.Listeners[0]);
}

void FileAccessEngine::Connect(int retries) {
    const Request& request = m_queue.front();
    m_attempt = std::make_shared<Attempt>();
    m_attempt->Retries = retries;
    if (request.What == Kind::AssetBundle)
        m_attempt->Cached = DeviceBundleCache().Load(request.Url, request.Hash);
    if (m_attempt->Cached) return;

    // Each part begins with "?", also after another: that is what the servers expect.
    const string address = request.What == Kind::Text ? request.Url : request.Url + "?hash=" + request.Hash;
    m_attempt->Transfer.emplace(request.What == Kind::AssetBundle ? address : WithTimeStamp(address));
}

void FileAccessEngine::Advance() {
    const std::shared_ptr<Attempt> attempt = m_attempt;
    const optional<Fetch>& transfer = attempt->Transfer;
    if (IsInvalid) return Fail("downloads are switched off");
    if (transfer && !transfer->Error().empty()) return Fail(transfer->Error());

    if (transfer && !transfer->IsDone()) {
        const float progress = transfer->Progress();
        // A transfer that has all its bytes is finishing, not stalled.
        const bool isStalled = progress == std::exchange(attempt->LastProgress, progress) && progress < 1;
        attempt->StalledSeconds = isStalled ? attempt->StalledSeconds + Time::UnscaledDeltaTime() : 0;
        if (attempt->StalledSeconds > DOWNLOAD_STALL_SECONDS) return Fail("stalled");
        return m_queue.front().OnProgress(progress);
    }

    Ptr<Bundle> bundle;
    try {
        bundle = transfer ? OpenDownload() : attempt->Cached;
    } catch (const Error& error) {
        return Fail(error.what());
    }
    static const Bytes noBody;
    const u32 cancelCount = m_cancelCount;
    for (const Request request = Finish(); const Listener& listener : request.Listeners)
        if (cancelCount == m_cancelCount) listener.OnLoaded(transfer ? transfer->Body() : noBody, bundle);
}

Ptr<Bundle> FileAccessEngine::OpenDownload() const {
    const Request& request = m_queue.front();
    const Bytes& body = m_attempt->Transfer->Body();
    if (request.What == Kind::Text) return {};
    // A file of the built content gains nothing from a copy in the cache.
    if (request.What == Kind::Manifest || Fetch::LocalPath(request.Url))
        return New<Bundle>(body, request.Url);
    return DeviceBundleCache().Store(request.Url, request.Hash, body);
}

void FileAccessEngine::Fail(const string& why) {
    if (m_attempt->Retries < MAX_RETRY_COUNT) return Connect(m_attempt->Retries + 1);

    const Request request = Finish();
    Log::Warning("Cannot fetch {}: {}", request.Url, why);
    const u32 cancelCount = m_cancelCount;
    for (const Listener& listener : request.Listeners)
        if (cancelCount == m_cancelCount) Guarded("download failure", listener.OnFailure);
    OnError("【ファイルエンジン】リトライ上限に達したのでエラーとします" + request.Url);
}

FileAccessEngine::Request FileAccessEngine::Finish() {
    Request request = std::move(m_queue.front());
    m_queue.pop_front();
    m_attempt.reset();
    return request;
}

} // namespace kelm
