#pragma once

#include "base/action.h"
#include "doors/scene_door.h"
#include "live_rules/live_result_data.h"

namespace kelm {

class QuestLiveResultData;

struct LiveResultSceneData {
    /// With the set-up of its live, from which a continue plays it again.
    LiveResultData result{};
    Ptr<QuestLiveResultData> rewards{};
    /// When set, leaving the screen only calls this.
    Action<> onEnd{};
};

/// Closes a live of a course. A win leads on to the story, the next lesson, the ending or the course's
/// result, and a loss to a continue or to giving up.
namespace LiveResultDoor {

inline SceneDoor<LiveResultSceneData> door{SceneType::LiveResultScene};
inline void Load(LiveResultSceneData data) {
    door.Load(std::move(data));
}
void LoadWithFade(LiveResultSceneData data);
} // namespace LiveResultDoor

} // namespace kelm
