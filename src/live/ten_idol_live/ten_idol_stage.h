#pragma once

#include "doors/ten_idol_live_scene.h"
#include "live_kit/stage/live_three_d_scene.h"

namespace kelm {
class UnitInfo;
}

namespace kelm::ten_idol_live {

/// Cards 1 to 5 as the main unit and 6 to 10 as the under unit, each placed from the centre, with an empty
/// place for a missing card; any card after the tenth stands in neither.
Ptr<UnitInfo> UnitData(const PtrList<CardData>& cards);

/// Every card of the list on the stage, in the first one's costume, with their appeals and then the first
/// card's special appeal.
LiveThreeDSceneData StageData(const TenIdolLiveSceneData& data);

} // namespace kelm::ten_idol_live
