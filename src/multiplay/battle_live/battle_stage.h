#pragma once

#include "live_kit/stage/live_three_d_scene.h"

namespace kelm {

struct BattleLiveSceneData;

namespace battle_live {

/// The stage of a battle: the player's main unit in its five places, and the rival's centre in the sixth,
/// where her special appeal plays (`POSITION_TYPE::NONE`), also when a place of the unit is empty. Each is
/// dressed from the costume table, as in the other lives between two sides.
LiveThreeDSceneData StageData(const BattleLiveSceneData& data);

} // namespace battle_live
} // namespace kelm
