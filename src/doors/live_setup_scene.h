#pragma once

#include "base/action.h"
#include "doors/scene_door.h"

namespace kelm {

struct LiveResultData;
class QuestLiveResultData;

/// Nothing: the screen takes all it shows from the course in progress.
struct LiveSetupSceneData {};

/// The screen before each live of a course: song, units and items, then start or skip.
namespace LiveSetupDoor {

inline SceneDoor<LiveSetupSceneData> door{SceneType::LiveSetupScene};

/// For the live that is due in `MngLessonData`, in place of every scene.
inline void Load(LiveSetupSceneData data = {}) {
    door.Load(std::move(data));
}

// How a produce live ends; a resumed one gets them too.

/// Reports the live and shows its result.
void OnFinish(const LiveResultData& result);
/// Gives the course up, and goes to the produce top. `onEnded` runs behind the fade.
void OnRetire(Action<> onEnded);
/// Shows the result of a live that the server has been told of, without a fade.
void MoveToLiveResult(const LiveResultData& result, const Ptr<QuestLiveResultData>& rewards);

} // namespace LiveSetupDoor
} // namespace kelm
