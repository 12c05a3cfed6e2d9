#include "content/movies/movie_data_loader.h"

#include "base/log.h"
#include "content/downloads/file_download.h"
#include "core/json.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "core/scene/frame_wait_utils.h"
#include "core/settings/config_manager.h"
#include "core/strings.h"
#include "core/www_extensions.h"
#include "platform/net/fetch.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"

namespace kelm::MovieDataLoader {
namespace {

struct State {
    /// A fetch came back before its time-out, whatever it brought.
    bool IsLoaded = false;
    bool IsLoading = false;
    List<MiddlewareMovieData> Movies;
};
State g_state;

const FrameHook clearOnReset(FramePhase::Reset, [] { g_state = {}; });

/// The answer of a fetch that came back: the list it brought, or none for no bytes or a damaged list.
void TakeReply(const Bytes& bytes, const Action<>& onCompleted) {
    g_state.IsLoading = false;
    g_state.Movies.clear();
    Guarded(
        "the movie list", [&] { g_state.Movies = GetMovieDataList(bytes); }, LogLevel::Warning);
    onCompleted();
}

/// The fetch has hung for `TIMEOUT_TIME`: the list stays as it was, and the next call fetches again.
void TakeTimeOut(const Action<>& onCompleted) {
    g_state.IsLoading = false;
    onCompleted();
}

/// Waits for the reply as long as it takes. One that comes once a time-out has ended the loading is dropped.
Routine FetchList(Ref<Object> owner, Action<> onCompleted) {
    const Fetch fetch(WithTimeStamp(DataFilePath()));
    while (!fetch.IsDone()) co_await Wait::NextFrame();
    if (!g_state.IsLoading) co_return;
    g_state.IsLoaded = true;
    // With its owner gone the reply is dropped; nothing is fetching any more, so taps are taken again.
    if (!owner) {
        g_state.IsLoading = false;
        co_return;
    }
    const bool isNothing = WWWExtensions::IsError(&fetch) || fetch.Body().empty();
    TakeReply(isNothing ? Bytes() : fetch.Body(), onCompleted);
}

/// Holds once a fetch has come back, or once `TIMEOUT_TIME` of unscaled time has been counted.
Func<bool()> LoadedOrRunOut() {
    return [elapsed = 0.f]() mutable {
        const float counted = std::exchange(elapsed, elapsed + Time::UnscaledDeltaTime());
        return g_state.IsLoaded || counted >= TIMEOUT_TIME;
    };
}

} // namespace

void Load(const Ref<Object>& owner, Action<> onCompleted) {
    if (KelmUtils::IsOffline() || g_state.IsLoaded) return onCompleted();
    g_state.IsLoading = true;
    Routines::Start(FetchList(owner, onCompleted));
    // Not bound to the owner: with the owner gone the time-out still ends the loading, without a call.
    FrameWaitUtils::CallWaitForCondition(LoadedOrRunOut(), [owner, onCompleted] {
        if (g_state.IsLoaded) return;
        owner ? TakeTimeOut(onCompleted) : void(g_state.IsLoading = false);
    });
}

string ServerPath() {
    return ToMacPath(JoinAddress(ConfigManager::AssetBundleURL(), MOVIE_FOLDER_NAME));
}

string DataFilePath() {
    return ToMacPath(JoinAddress(ServerPath(), MovieConst::DATA_FILE_NAME));
}

List<MiddlewareMovieData> GetMovieDataList(const Bytes& bytes) {
    if (bytes.empty()) return {};
    const auto list = JsonManager::FromJson<MiddlewareMovieDataTable>(Packer::UnpackText(bytes));
    return list.Table.value_or(List<MiddlewareMovieData>());
}

bool IsLoading() {
    return g_state.IsLoading;
}

const List<MiddlewareMovieData>& DataList() {
    return g_state.Movies;
}

} // namespace kelm::MovieDataLoader
