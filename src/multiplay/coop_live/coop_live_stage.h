#pragma once

#include "live_kit/stage/live_three_d_scene.h"

namespace kelm {

struct CoopLiveSceneData;

namespace coop_live {

/// The stage of a co-op live: each seat's main card on its own place, `CENTER` first, whatever order the room
/// handed the seats over in, since an appeal is played on the idol standing at its seat's place. The appeals:
/// every seat's special appeal, then my under cards' and my main card's live appeals. The song is the live
/// row's, or the music table's first where the table lacks it.
LiveThreeDSceneData StageData(const CoopLiveSceneData& data);

} // namespace coop_live
} // namespace kelm
