/*
 * Gives the tutorial's download one process for the opening movie, or none once `LIVE_PLAY` has
 * ended or the movie is stored.
 */
#include "content/movies/movie_utils.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm {

ProcessList MovieUtils::GetTutorialDownloadMovieList() {
    if (MngTutorialFlag::IsEnded(TUTORIAL_FLAG::LIVE_PLAY) || OpMoviePlayer::IsDownloaded()) return {};
    return {OpMoviePlayer::CreateProcess()};
}

Ptr<IProcess> OpMoviePlayer::CreateProcess() {
    return New<MiddlewareMovieProcess>(FILE_NAME);
}

} // namespace kelm
