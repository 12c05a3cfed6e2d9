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
    bool IsLoading = false;
    List<MiddlewareMovieData> Movies;
};
State g_state;

const FrameHook clearOnReset(FramePhase::Reset, [] { g_state = {}; });

} // namespace

void Load(const Ref<Object>& owner, Action<> onCompleted) {
    if (KelmUtils::IsOffline() || g_state.IsLoaded) return onCompleted();
    g_state.IsLoading = true;
    const auto fetched = New<List<MiddlewareMovieData>>();
    const auto onEnded = [=, start = Time::UnscaledNow()](bool isLoaded) {
        const bool isTimedOut =
            !isLoaded && Time::UnscaledNow() - start + Time::UnscaledDeltaTime() >= TIMEOUT_TIME;
        if (isTimedOut) {
            // The list keeps what it had, and the next call fetches again. Nothing waits on a time-out whose
            // owner is gone, but the buttons must not stay locked.
            if (g_state.IsLoaded) return;
            g_state.IsLoading = false;
            if (owner) onCompleted();
            return;
        }
        // Of fetches made side by side, the first to come back is the answer.
        if (!g_state.IsLoading) return;
        g_state.IsLoaded = true;
        if (!owner) return;
        g_state.IsLoading = false;
        g_state.Movies = isLoaded ? std::move(*fetched) : List<MiddlewareMovieData>();
        onCompleted();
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
    return g_state.IsLoading;
}

const List<MiddlewareMovieData>& DataList() {
    return g_state.Movies;
}

} // namespace kelm::MovieDataLoader
