#pragma once

#include "base/action.h"
#include "base/ref.h"

namespace kelm {

class SceneNode;
class StageData;

/// The carousel of the player's stages.
namespace StageSelectScene {

/// Opens it over `caller`, which is inactive meanwhile. `onBack` runs when it closes, also after `onDecide`.
void LoadAdditive(const Ref<SceneNode>& caller, Ptr<StageData> selected, Action<> onBack,
                  Action<Ptr<StageData>> onDecide);

} // namespace StageSelectScene
} // namespace kelm
