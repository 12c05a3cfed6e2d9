#pragma once

#include "base/action.h"
#include "doors/scene_door.h"

namespace kelm {

struct IdolSceneData {
    /// Moves the background's camera to the idol at once, and waits for it.
    bool m_isForceMove = false;
    bool m_isSlideIn = true;
    /// Unset, the page has no back button and the back key leads home.
    Action<> m_onBack{};
};

/// The page behind the footer's idol tab: the way to the unit, the cards, the idols and their growth.
namespace IdolDoor {

inline SceneDoor<IdolSceneData> door{SceneType::IdolScene};

/// The way back of the screens that the page opens.
inline void Load(IdolSceneData data = {.m_isForceMove = true}, Action<> onCompleted = {}) {
    door.Load(std::move(data), std::move(onCompleted));
}
inline void LoadWithFade(IdolSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(std::move(data), std::move(onCompleted));
}

/// The footer's button.
inline void LoadFromFooter() {
    door.Load({});
}
} // namespace IdolDoor
} // namespace kelm
