#pragma once

#include "base/action.h"
#include "base/ref.h"

namespace kelm {

class SceneNode;

/// Where the song, the stage and the display of a free live are chosen.
namespace FreeLiveSetupScene {

/// Its back button then leads to the produce top.
void Load();
/// Opens it over `caller`, which is inactive until `onBack`.
void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack);
/// For the return to the title: forgets the choices, which belong to the last player.
void Clear();

} // namespace FreeLiveSetupScene
} // namespace kelm
