#pragma once

#include "core/scene/cachable_behaviour.h"

/// Prepares all that works without the server, plays the title music and fades in.
namespace kelm::title::InitTask {

void Play(const Ref<CachableBehaviour>& owner, Action<> onCompleted);
bool IsLoading();
/// For the return to the title: stops counting what is still under way.
void Clear();

} // namespace kelm::title::InitTask
