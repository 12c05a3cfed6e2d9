#include "content/movies/movie_data_loader.h"

#include "content/downloads/file_download.h"
#include "core/json.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "core/settings/config_manager.h"
#include "core/strings.h"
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

/// The answer of a fetch that came back: the list it brought, or none.
void TakeReply(const List<MiddlewareMovieData>& movies, const Action<>& onCompleted) {
    g_state.IsLoading = false;
    g_state.Movies = movies;
    onCompleted();
}

/// The fetch has hung for `TIMEOUT_TIME`: the list stays as it was, and the next call fetches again.
void TakeTimeOut(const Action<>& onCompleted) {
    g_state.IsLoading = false;
    onCompleted();
}

} // namespace

void Load(const Ref<Object>& owner, Action<> onCompleted) {
    if (KelmUtils::IsOffline() || g_state.IsLoaded) return onCompleted();
    g_state.IsLoading = true;
    const auto fetched = New<List<MiddlewareMovieData>>();
    const auto onEnded = [=, start = Time::UnscaledNow()](bool isLoaded) {
        const bool isTimedOut =
            !isLoaded && Time::UnscaledNow() - start + Time::UnscaledDeltaTime() >= TIMEOUT_TIME;
        if (isTimedOut) {
            // Abandoned with its request, so a late reply changes nothing. Another fetch that came back
            // meanwhile has ended the waiting silently.
            if (g_state.IsLoaded) return;
            return owner ? TakeTimeOut(onCompleted) : void(g_state.IsLoading = false);
        }
        g_state.IsLoaded = true;
        // With its owner gone the reply is dropped; nothing is fetching any more, so taps are taken again.
        if (!owner) return void(g_state.IsLoading = false);
        TakeReply(isLoaded ? *fetched : List<MiddlewareMovieData>(), onCompleted);
    };
    Routines::Start(
        Download({.Address = WithTimeStamp(DataFilePath()),
                  .Timeout = TIMEOUT_TIME,
                  .IsTotalTime = true,
                  .Accept = [fetched](const Bytes& packed) { *fetched = GetMovieDataList(packed); },
                  .OnEnded = onEnded}));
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
