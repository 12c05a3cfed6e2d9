#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "content/content_lists.h"

/// The server's list of movies, from which the first download learns their sizes.
namespace kelm::MovieDataLoader {

/// Fetches the list, once a run unless that times out. Calls back whatever the outcome, if the owner is still
/// there; offline it does so at once.
void Load(const Ref<Object>& owner, Action<> onCompleted);
/// Buttons refuse taps meanwhile, and the connecting indicator shows.
bool IsLoading();
/// Empty when it was not fetched, or could not be.
const List<MiddlewareMovieData>& DataList();

} // namespace kelm::MovieDataLoader
