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

constexpr float TIMEOUT_TIME = 20;

struct State {
    bool IsLoaded = false;
    int FetchCount = 0;
    List<MiddlewareMovieData> Movies;
};
State g_state;

const FrameHook clearOnReset(FramePhase::Reset, [] { g_state = {}; });

void Accept(const Bytes& packed) {
    g_state.Movies = GetMovieDataList(packed);
}

} // namespace

void Load(const Ref<Object>& owner, Action<> onCompleted) {
    if (KelmUtils::IsOffline() || g_state.IsLoaded) return onCompleted();
    const auto onEnded = [=, start = Time::UnscaledNow()](bool isLoaded) {
        --g_state.FetchCount;
        g_state.IsLoaded = isLoaded || Time::UnscaledNow() - start + Time::UnscaledDeltaTime() < TIMEOUT_TIME;
        if (owner) onCompleted();
    };
    ++g_state.FetchCount;
    Routines::Start(Download({.Address = WithTimeStamp(DataFilePath()),
                              .Timeout = TIMEOUT_TIME,
                              .IsTotalTime = true,
                              .Accept = Accept,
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
    return g_state.FetchCount > 0;
}

const List<MiddlewareMovieData>& DataList() {
    return g_state.Movies;
}

} // namespace kelm::MovieDataLoader
