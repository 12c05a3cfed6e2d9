#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {

class SceneNode;

struct TopicsSceneData {
    /// Unset, the back button leads to the album.
    Action<> m_onBack;
};

/// The topics the player has collected, a row of pictures for each idol.
namespace TopicsDoor {

inline SceneDoor<TopicsSceneData> door{SceneType::TopicsScene};

/// Opens over `caller`, which is inactive meanwhile. The way back unloads the topics, shows the caller again
/// and then runs `onBack`, if set.
inline void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack = {}) {
    door.OpenOver(caller, TopicsSceneData{door.WayBack(caller, std::move(onBack))});
}
inline ScreenCall<void()> resetSortData{"TopicsDoor::ResetSortData"};
inline ScreenCall<int()> topicMax{"TopicsDoor::TopicMax"};

/// Puts the direction, which outlasts a visit, back to ascending.
inline void ResetSortData() {
    resetSortData();
}
/// The most topics that one idol has.
inline int TopicMax() {
    return topicMax();
}

} // namespace TopicsDoor
} // namespace kelm
