#pragma once

#include "base/action.h"
#include "platform/scene/component.h"

namespace kelm::TimeoutChecker {

/// Calls `onTimeout` once, unless `isSuccessful` turns true within `seconds` of real time. With 0 seconds and
/// no success it is called inside the call. The frame that starts the wait counts twice.
void Check(Func<bool()> isSuccessful, float seconds, Action<> onTimeout);
/// The same, and nothing is called once `owner` is gone.
void Check(const Ref<SceneNode>& owner, Func<bool()> isSuccessful, float seconds, Action<> onTimeout);

} // namespace kelm::TimeoutChecker
