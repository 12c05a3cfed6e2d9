#pragma once

#include "base/action.h"
#include "base/ref.h"

namespace kelm {

class SceneNode;

/// Measures how late or early the player taps against the beat, and saves that as a correction.
namespace TimingAdjustScene {

/// Opens it behind a fade over `caller`, which is inactive meanwhile. `onBack` runs with the screen covered
/// and the music stopped.
void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack);

} // namespace TimingAdjustScene
} // namespace kelm
