#pragma once

#include "live_kit/stage/live_three_d_scene.h"

namespace kelm {

struct ProduceLiveSceneData;

namespace produce_live {

/// The stage of a produce live: the main unit in its five places, an empty one left free, and the supporter
/// in the sixth, where her appeal plays. `mainCardList` holds null for an empty place.
LiveThreeDSceneData StageData(const ProduceLiveSceneData& data, const PtrList<CardData>& mainCardList,
                              const PtrList<CardData>& underCardList);

} // namespace produce_live
} // namespace kelm
