#pragma once

#include "base/action.h"
#include "base/ptr.h"

namespace kelm {

struct TopicMst;

/// What the player has to read while a long load is hidden by the fade: a tip or a topic, drawn by chance.
namespace LoadingDialogUI {
/// Only calls back while it is showing already.
void Play(Action<> onCompleted = {});
void Stop(Action<> onCompleted = {});
bool IsPlaying();
/// For the return to the title.
void Clear();
} // namespace LoadingDialogUI

/// The topic overlay. Each calls back at once, without waiting for its picture, and also if it does not
/// exist.
namespace TopicDialogUI {
void Play(const Ptr<TopicMst>& topic, const Action<>& onCompleted = {});
void Stop(const Action<>& onCompleted = {});
} // namespace TopicDialogUI

} // namespace kelm
