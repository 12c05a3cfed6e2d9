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

/// In place of every scene.
inline void Load(IdolSceneData data, Action<> onCompleted = {}) {
    door.Load(std::move(data), std::move(onCompleted));
}

/// In place of every scene, behind a fade.
inline void LoadWithFade(IdolSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(std::move(data), std::move(onCompleted));
}

/// What the card list, card sell, unit, idol list and ten-idol card screens hand back: the camera is
/// already at the idol, so it is put there at once, and the page slides in.
inline IdolSceneData BackFromCards() {
    return {.m_isForceMove = true, .m_isSlideIn = true};
}

inline void LoadFromFooter() {
    door.LoadByType();
}
} // namespace IdolDoor
} // namespace kelm
