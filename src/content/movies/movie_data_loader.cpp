#include "content/movies/movie_data_loader.h"

#include "content/downloads/file_download.h"
#include "content/movies/movie_utils.h"
#include "core/json.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"

namespace kelm::MovieDataLoader {
namespace {

struct State {
    bool IsLoaded = false;
    /// Fetches under way. Each answers its own caller, so a time-out of one leaves the others running.
    int Pending = 0;
    List<MiddlewareMovieData> Movies;
};
State g_state;

const FrameHook clearOnReset(FramePhase::Reset, [] { g_state = {}; });

} // namespace

void Load(const Ref<Object>& owner, Action<> onCompleted) {
    if (KelmUtils::IsOffline() || g_state.IsLoaded) return onCompleted();
    ++g_state.Pending;
    const auto fetched = New<List<MiddlewareMovieData>>();
    const auto onEnded = [=, start = Time::UnscaledNow()](bool isLoaded) {
        // A reset of the frame in between has already forgotten this fetch.
        g_state.Pending = std::max(g_state.Pending - 1, 0);
        const bool isTimedOut =
            !isLoaded && Time::UnscaledNow() - start + Time::UnscaledDeltaTime() >= TIMEOUT_TIME;
        // A time-out keeps the list as it was, and the next call fetches again. Of fetches made side by side,
        // the first to come back is the answer; a reply whose owner is gone still ends the fetching.
        if (!isTimedOut && !g_state.IsLoaded) {
            g_state.IsLoaded = true;
            if (owner) g_state.Movies = isLoaded ? std::move(*fetched) : List<MiddlewareMovieData>();
        }
        if (owner) onCompleted();
    };
    Routines::Start(
        Download({.Address = WithTimeStamp(DataFilePath()),
                  .Timeout = TIMEOUT_TIME,
                  .IsTotalTime = true,
                  .Accept = [fetched](const Bytes& packed) { *fetched = GetMovieDataList(packed); },
                  .OnEnded = onEnded}));
}

string ServerPath() {
    return MovieUtils::DownloadPath();
}

string DataFilePath() {
    return JoinAddress(ServerPath(), MovieConst::DATA_FILE_NAME);
}

List<MiddlewareMovieData> GetMovieDataList(const Bytes& bytes) {
    if (bytes.empty()) return {};
    const auto list = JsonManager::FromJson<MiddlewareMovieDataTable>(Packer::UnpackText(bytes));
    return list.Table.value_or(List<MiddlewareMovieData>());
}

bool IsLoading() {
    return g_state.Pending > 0;
}

const List<MiddlewareMovieData>& DataList() {
    return g_state.Movies;
}

} // namespace kelm::MovieDataLoader
