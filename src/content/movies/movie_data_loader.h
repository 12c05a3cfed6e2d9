#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "content/content_lists.h"

/// The server's list of movies, from which the first download learns their sizes.
namespace kelm::MovieDataLoader {

constexpr string_view MOVIE_FOLDER_NAME = MovieConst::FOLDER_NAME;
/// Unscaled seconds after which a fetch is given up.
constexpr float TIMEOUT_TIME = 20;

/// Fetches the list, once a run unless that times out. Calls back once whatever the outcome, if the owner is
/// still there; offline it does so at once. A reply sets the list, empty for a reply with an error, unless a
/// time-out has ended the loading first: then it is dropped, and the list stays as it was.
void Load(const Ref<Object>& owner, Action<> onCompleted);
/// From the start of a fetch until a reply or a time-out has been taken. Buttons refuse taps meanwhile, and
/// the connecting indicator shows.
bool IsLoading();
/// Empty when it was not fetched, or could not be.
const List<MiddlewareMovieData>& DataList();

/// The server's folder of movies, and the list in it.
string ServerPath();
string DataFilePath();
/// The packed list, read; empty when there are no bytes. Throws for a damaged list.
List<MiddlewareMovieData> GetMovieDataList(const Bytes& bytes);

} // namespace kelm::MovieDataLoader
