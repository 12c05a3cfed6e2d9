#pragma once

#include "base/action.h"
#include "base/ref.h"

namespace kelm::title {

class FirstDownloadTask;
class OnlineLoginTask;

/// From the tap on the title to a logged-in player with all content at hand. The first download replaces the
/// title scene on the way, and the chain goes on without it.
namespace StartTask {
void Play(const Ref<OnlineLoginTask>& login, const Ref<FirstDownloadTask>& download, Action<> onCompleted);
}

} // namespace kelm::title
