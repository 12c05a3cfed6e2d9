#pragma once

#include "doors/free_live_scene.h"
#include "live_kit/stage/live_three_d_scene.h"

namespace kelm::free_live {

/// The main and under cards that are there.
List<Ptr<CardData>> AllCards(const FreeLiveSceneData& data);

/// The unit on the stage, each idol in her card's outfit and as herself, with every appeal that it may play.
LiveThreeDSceneData StageData(const FreeLiveSceneData& data);

} // namespace kelm::free_live
