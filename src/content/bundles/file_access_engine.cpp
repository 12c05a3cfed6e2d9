/*
 * Fetches files and bundles, one at a time per worker, through a state machine that Update
 * advances. A queued request goes from READY to CONNECT and then to COMPLETE, or to ERROR, which
 * sends it back to CONNECT until its retries are used up. A request for an address that is already
 * being asked for waits and shares the first one's result. Callbacks run inside the states and may
 * call Cancel, so the code compares m_cancelCount before and after them, and leaves the request
 * alone once the count has changed.
 */
#include "content/bundles/file_access_engine.h"

#include "base/log.h"
#include "content/downloads/file_download.h"
#include "core/callbacks.h"
#include "core/www_extensions.h"
#include "platform/device/folders.h"
#include "platform/net/fetch.h"
#include "platform/scene/time.h"

#include <random>

namespace kelm {
namespace {

/// A fresh identifier in its 36-character form, to get a request past caches on the way.
string NewGuid() {
    static std::mt19937_64 random{std::random_device{}()};
    const u64 high = random(), low = random();
    // The 4 and the 0x8000 bit mark a random identifier of version 4: the fourth group has 14
    // random bits, so it begins with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFF, 0x8000 | ((low >> 48) & 0x3FFF), low & 0xFFFFFFFFFFFF);
}

string WithoutQuery(const string& address) {
    return address.substr(0, address.find('?'));
}

} // namespace

BundleCache DeviceBundleCache() {
    return BundleCache(Folders::Cache() / "bundles");
}

// The web request.

Ptr<WebRequest> WebRequest::Get(const string& address) {
    const auto request = New<WebRequest>(Key{});
    request->m_address = address;
    request->m_fetch = std::make_unique<Fetch>(address);
    return request;
}

Ptr<WebRequest> WebRequest::GetCachedOrDownload(const string& address, const string& hash) {
    const auto request = New<WebRequest>(Key{});
    request->m_address = address;
    request->m_hash = hash;
    // A cache that cannot be read counts as a miss. On a hit no fetch is made, so m_fetch stays
    // null and the request is done at once.
    Guarded("bundle cache", [&] { request->m_bundle = DeviceBundleCache().Load(address, hash); });
    if (!request->m_bundle) request->m_fetch = std::make_unique<Fetch>(address);
    return request;
}

WebRequest::WebRequest(Key) {}
WebRequest::~WebRequest() = default;

// Nothing moves a request on by itself: its end is noticed, and a bundle stored, inside the call
// that asks.
bool WebRequest::IsDone() const {
    Settle();
    return m_isSettled;
}

const string& WebRequest::Error() const {
    Settle();
    return m_error;
}

float WebRequest::Progress() const {
    // m_fetch is null only on a request that is done, so IsDone must be asked first.
    return IsDone() ? 1 : m_fetch->Progress();
}

const Bytes& WebRequest::Body() const {
    static const Bytes none;
    return m_fetch && IsDone() ? m_fetch->Body() : none;
}

Ptr<Bundle> WebRequest::AssetBundle() const {
    if (!IsDone() || !m_error.empty()) return {};
    if (!m_bundle && !m_hash) {
        // A plain fetch is opened as a bundle only when somebody asks for one.
        Guarded(
            "download", [&] { m_bundle = New<Bundle>(m_fetch->Body(), WithoutQuery(m_address)); },
            LogLevel::Warning);
    }
    return m_bundle;
}

void WebRequest::Dispose() {
    // Settling first lets a transfer that has just ended keep its result. An unfinished one ends
    // with an error, so whoever still holds the request finds it done and without a bundle.
    Settle();
    if (!m_isSettled) m_error = "disposed";
    m_isSettled = true;
    m_fetch.reset();
}

/// A bundle of one version is done once it is checked and in the cache; a file that fails that check is an
/// error of the request, which its worker tries again.
void WebRequest::Settle() const {
    // A bundle from the cache has no fetch, so m_bundle must be looked at before m_fetch.
    if (m_isSettled || (!m_bundle && !m_fetch->IsDone())) return;
    m_isSettled = true;
    if (m_bundle) return;
    m_error = m_fetch->Error();
    // Without a hash nothing goes into the cache; AssetBundle opens the body on demand.
    if (!m_error.empty() || !m_hash) return;
    try {
        m_bundle = DeviceBundleCache().Store(m_address, *m_hash, m_fetch->Body());
    } catch (const std::exception& error) {
        m_error = error.what();
    }
}

// One request.

FileAccessParameter::FileAccessParameter(string url, string hash, bool isAssetbundle, bool isCDN,
                                         bool isTimeStamp, WWWFunc wwwFunc, LoadedAct loadedAct,
                                         Action<float> onProgress, Action<> onFailure)
    : mUrl(std::move(url)), mIsAssetBundle(isAssetbundle), mHash(std::move(hash)), mIsCDN(isCDN),
      mIsTimeStamp(isTimeStamp), mWWWFunc(std::move(wwwFunc)), mProgress(std::move(onProgress)),
      mLoadedAct(std::move(loadedAct)), mFailureAct(std::move(onFailure)) {
    // Done before the address serves as the key of shared loads, so a\b and a/b count as one.
    std::ranges::replace(mUrl, '\\', '/');
}

// Built anew for each attempt, so a retry with mIsCDN gets a new id. For a bundle, x with hash 7
// becomes x?hash=7, while mUrl stays bare as the key of shared loads.
string FileAccessParameter::FinalUrl() const {
    string address = mUrl;
    if (mIsAssetBundle) address += "?hash=" + mHash;
    if (mIsCDN) address += "?id=" + NewGuid();
    return mIsTimeStamp ? WithTimeStamp(address) : address;
}

// The states.

class FileAccessEngine::ReadyState : public IState<FileAccessEngine> {
    void begin(FileAccessEngine& engine) override {
        engine.mCurrent.reset();
        engine.DisposeWWW();
    }
    void update(FileAccessEngine& engine) override {
        // The device's cache is ready as soon as it is asked.
        if (engine.mSendQueue.empty()) return;
        // The address stays in mAccessList during the fetch, so that requests made meanwhile join
        // this one.
        engine.mCurrent.emplace(std::move(engine.mSendQueue.front()));
        engine.mSendQueue.pop_front();
        engine.SetState(WWW_STATE::CONNECT);
    }
    void lateUpdate(FileAccessEngine&) override {}
    void end(FileAccessEngine&) override {}
};

class FileAccessEngine::ConnectState : public IState<FileAccessEngine> {
public:
    static constexpr float TIME_OUT_MAX = DOWNLOAD_STALL_SECONDS;

private:
    void begin(FileAccessEngine& engine) override {
        time = 0;
        time_out = 0;
        old_progress = -1;
        // An address that cannot even be asked for fails like any other attempt.
        Guarded(
            "download", [&] { engine.mWWW = engine.mCurrent->mWWWFunc(engine.mCurrent->FinalUrl()); },
            LogLevel::Warning);
        if (HasError(engine)) engine.SetState(WWW_STATE::ERROR);
    }

    void update(FileAccessEngine& engine) override {
        time += Time::UnscaledDeltaTime();
        // A failed request is done as well, so the error must be checked before IsDone.
        if (HasError(engine)) return engine.SetState(WWW_STATE::ERROR);
        if (engine.mWWW->IsDone()) return engine.SetState(WWW_STATE::COMPLETE);

        // The first frame only records the progress. After that an unchanged value below 1 adds
        // the frame's time, and a change starts again from 0: readings of 0.4, 0.4, 0.4 in frames
        // of 0.5 seconds give a time_out of 0, 0.5, 1.
        const float progress = engine.mWWW->Progress();
        // A transfer that has all its bytes is finishing, not stalled.
        if (old_progress >= 0)
            time_out = progress < 1 && progress == old_progress ? time_out + Time::UnscaledDeltaTime() : 0;
        old_progress = progress;
        const Action<float>& report =
            engine.mCurrent->mProgress ? engine.mCurrent->mProgress : engine.mOnChangeProgressDefault;
        // The report may cancel this worker. The time-out must not then push it from READY into
        // ERROR, which needs a current request.
        const u32 cancelCount = engine.m_cancelCount;
        if (report) report(progress);
        if (cancelCount == engine.m_cancelCount && time_out > TIME_OUT_MAX) engine.SetState(WWW_STATE::ERROR);
    }

    void lateUpdate(FileAccessEngine&) override {}

    void end(FileAccessEngine&) override {
        time = 0;
        time_out = 0;
    }

    static bool HasError(const FileAccessEngine& engine) {
        return !engine.mWWW || !engine.mWWW->Error().empty();
    }

    float time = 0;     ///< Unscaled seconds in this state.
    float time_out = 0; ///< Unscaled seconds without a change of progress.
    float old_progress = -1;
};

class FileAccessEngine::CompleteState : public IState<FileAccessEngine> {
    void begin(FileAccessEngine& engine) override {
        const u32 cancelCount = engine.m_cancelCount;
        const ERROR_REASON reason =
            engine.dispatch(engine.mWWW, engine.mCurrent ? &*engine.mCurrent : nullptr);
        // Cancel has already set the worker to READY and mCurrent may be gone, so neither the
        // reason nor the request counts any more.
        if (cancelCount != engine.m_cancelCount) return;
        if (reason == ERROR_REASON::NONE) return engine.SetState(WWW_STATE::READY);

        // Those who wait on the address go on waiting until the owner cancels, which its error callback does.
        engine.mCurrent->mRetry = 0;
        engine.DisposeWWW();
        engine.SetState(WWW_STATE::READY);
        // Reported last, with the worker already set back to READY, since the callback may cancel
        // it.
        engine.onError(reason);
    }
    void update(FileAccessEngine&) override {}
    void lateUpdate(FileAccessEngine&) override {}
    void end(FileAccessEngine&) override {}
};

class FileAccessEngine::ErrorState : public IState<FileAccessEngine> {
    void begin(FileAccessEngine& engine) override {
        FileAccessParameter& current = *engine.mCurrent;
        // mRetry counts the retries already begun: with a limit of 2, failures at 0 and 1 go back
        // to CONNECT, and the one at 2 ends the request.
        if (current.mRetry < MAX_RETRY_COUNT) {
            ++current.mRetry;
            // Leaves mWWW null, so that if the next attempt cannot start, ConnectState sees an
            // error and not the previous request.
            engine.DisposeWWW();
            return engine.SetState(WWW_STATE::CONNECT);
        }

        // The third failed attempt. The handler is handed the failed download first, then those who wait on
        // the address, then the failure callback runs: an owner that acts on both guards against the second
        // report. A request that never started has no download to hand, so its waiters hear of the failure.
        current.mRetry = 0;
        // Copies, because a callback may call Cancel, which leads to READY, where mCurrent is
        // reset and mWWW released; current would then refer to nothing.
        const FileAccessParameter failed = current;
        const Ptr<WebRequest> www = engine.mWWW;
        const u32 cancelCount = engine.m_cancelCount;
        const auto isCancelled = [&] { return cancelCount != engine.m_cancelCount; };
        Log::Warning("Cannot fetch {}: {}", failed.mUrl, www ? www->Error() : "the request could not start");
        Guarded(
            "download failure",
            [&] {
                if (www) {
                    if (failed.mLoadedAct) failed.mLoadedAct(www);
                    if (!isCancelled()) engine.SubCall(www, failed);
                } else {
                    engine.FailWaiting(failed);
                }
                if (!isCancelled()) Call(failed.mFailureAct);
                if (!isCancelled())
                    engine.onConnectFailer("【ファイルエンジン】リトライ上限に達したのでエラーとします" +
                                           failed.mUrl);
            },
            LogLevel::Warning);
        // Cancel has already reset the worker, and a callback may have queued new loads since, so
        // its state is left alone.
        if (isCancelled()) return;
        engine.DisposeWWW();
        engine.SetState(WWW_STATE::READY);
    }
    void update(FileAccessEngine&) override {}
    void lateUpdate(FileAccessEngine&) override {}
    void end(FileAccessEngine&) override {}
};

// The worker.

FileAccessEngine::FileAccessEngine() : mSm(*this, static_cast<int>(WWW_STATE::SIZEOF)) {
    mSm.add(WWW_STATE::READY, std::make_shared<ReadyState>());
    mSm.add(WWW_STATE::CONNECT, std::make_shared<ConnectState>());
    mSm.add(WWW_STATE::COMPLETE, std::make_shared<CompleteState>());
    mSm.add(WWW_STATE::ERROR, std::make_shared<ErrorState>());
    mSm.setState(WWW_STATE::READY);
}

FileAccessEngine::~FileAccessEngine() = default;

void FileAccessEngine::StartLoadingText(string url, std::function<bool(const WebRequest&)> onLoaded,
                                        Action<> onFailure) {
    // A stalled transfer is not done, so it goes to onFailure. One that ended with an error is
    // done: onLoaded receives it and has to look at Error itself.
    const auto handler = [onLoaded, onFailure](const Ptr<WebRequest>& www) {
        if (www->IsDone()) return onLoaded(*www);
        Call(onFailure);
        return false;
    };
    StartLoading({std::move(url), {}, false, false, true, WebRequest::Get, handler, {}, onFailure});
}

void FileAccessEngine::StartLoadingManifest(string targetUrl, Action<Ptr<Bundle>> onCompleted,
                                            Action<> onFailure) {
    const auto handler = [onCompleted, onFailure](const Ptr<WebRequest>& www) {
        if (!www->IsDone()) {
            Call(onFailure);
            return false;
        }
        // After a failed fetch, or when the body cannot be opened, this hands over a null bundle,
        // and the request still counts as handled.
        onCompleted(www->AssetBundle());
        return true;
    };
    // Get leaves the request without a hash, so the manifest is not kept in the device cache.
    StartLoading({std::move(targetUrl), {}, true, false, true, WebRequest::Get, handler, {}, onFailure});
}

void FileAccessEngine::StartLoadingAssetBundle(string accessUrl, string hash,
                                               Action<const WebRequest&> onCompleted, Action<> onFailure,
                                               Action<float> onProgress) {
    const auto fetch = [hash](const string& address) {
        return WebRequest::GetCachedOrDownload(address, hash);
    };
    const auto handler = [onCompleted, onFailure](const Ptr<WebRequest>& www) {
        if (www->IsDone() && !WWWExtensions::IsError(&*www))
            onCompleted(*www);
        else
            Call(onFailure);
        // True on failure as well: the caller has been told, so CompleteState does not add
        // NO_DATA.
        return true;
    };
    // With neither an id nor a time stamp, one version keeps the same address, and the cache is
    // asked and filled under it.
    StartLoading({std::move(accessUrl), hash, true, false, false, fetch, handler, onProgress, onFailure});
}

void FileAccessEngine::StartLoading(FileAccessParameter param) {
    // Loads are matched by mUrl alone, not by hash. Three calls for one address make one fetch and
    // three handler calls; the later two wait here, and their own onProgress is not called.
    if (std::ranges::find(mAccessList, param.mUrl) != mAccessList.end())
        return mAccessParamList.push_back(std::move(param));
    mAccessList.push_back(param.mUrl);
    mSendQueue.push_back(std::move(param));
}

void FileAccessEngine::Update() {
    mSm.update();
}

void FileAccessEngine::SetState(WWW_STATE state) {
    mSm.setState(state);
}

void FileAccessEngine::Cancel() {
    // Raised so that callbacks' callers further up the stack see the change. The count is only
    // compared for equality.
    ++m_cancelCount;
    mSendQueue.clear();
    mAccessList.clear();
    mAccessParamList.clear();
    SetState(WWW_STATE::READY);
}

void FileAccessEngine::Dispose() {
    Cancel();
    mOnChangeProgressDefault = {};
    mOnError = {};
}

ERROR_REASON FileAccessEngine::dispatch(const Ptr<WebRequest>& www, const FileAccessParameter* param) {
    if (!www) return ERROR_REASON::WWW_NULL;
    if (!param) return ERROR_REASON::PARAM_NULL;
    const u32 cancelCount = m_cancelCount;
    // A missing handler, or one that returns false, ends here, and those who wait on the address
    // are not called.
    if (!param->mLoadedAct || !param->mLoadedAct(www)) return ERROR_REASON::NO_DATA;
    // Compared before param is used again, because it points into mCurrent, which a Cancel from
    // the handler gives up.
    if (cancelCount == m_cancelCount) SubCall(www, *param);
    return ERROR_REASON::NONE;
}

void FileAccessEngine::SubCall(const Ptr<WebRequest>& www, const FileAccessParameter& param) {
    if (std::ranges::find(mAccessList, param.mUrl) == mAccessList.end()) return;
    const u32 cancelCount = m_cancelCount;
    for (const FileAccessParameter& other : TakeWaiting(param.mUrl))
        if (cancelCount == m_cancelCount && other.mLoadedAct) other.mLoadedAct(www);
}

// Each callback is guarded by itself, so one that throws does not keep the others from hearing of
// the failure.
void FileAccessEngine::FailWaiting(const FileAccessParameter& param) {
    const u32 cancelCount = m_cancelCount;
    for (const FileAccessParameter& other : TakeWaiting(param.mUrl))
        if (cancelCount == m_cancelCount)
            Guarded(
                "download failure", [&] { Call(other.mFailureAct); }, LogLevel::Warning);
}

List<FileAccessParameter> FileAccessEngine::TakeWaiting(const string& url) {
    // The address is released and the waiters are moved out, in the order in which they asked,
    // before any of them is called. A handler that asks for the same address again thus starts a
    // new fetch and does not disturb the caller's loop.
    std::erase(mAccessList, url);
    List<FileAccessParameter> waiting;
    for (auto other = mAccessParamList.begin(); other != mAccessParamList.end();) {
        if (other->mUrl != url) {
            ++other;
            continue;
        }
        waiting.push_back(std::move(*other));
        other = mAccessParamList.erase(other);
    }
    return waiting;
}

void FileAccessEngine::onConnectFailer(const string& err) {
    if (mOnError) mOnError(err);
}

void FileAccessEngine::onError(ERROR_REASON reason) {
    if (mOnError) mOnError(fmt::format("onError : {}", EnumName(reason)));
}

void FileAccessEngine::DisposeWWW() {
    // Others may still hold this request: they keep a bundle it has already opened, but lose the
    // body.
    if (mWWW) mWWW->Dispose();
    mWWW = {};
}

} // namespace kelm
