#pragma once

#include "doors/scene_door.h"

namespace kelm {

struct IdolListSceneData {
    /// Lists only the idols of the first choice, refuses the back key and offers a choice at random; the
    /// choice made in the idol's detail is the player's favourite.
    bool m_isSelectFavorite = false;
};

/// The idols, a page for each unit.
namespace IdolListScene {

inline SceneDoor<IdolListSceneData> door{SceneType::IdolListScene};

/// For the tutorial and for a player who has not chosen yet: covers the screen, loads the list in its
/// favourite mode, and uncovers it.
inline void LoadSelectFavoriteMode(Action<> onCompleted = {}) {
    door.LoadWithFade({.m_isSelectFavorite = true}, std::move(onCompleted));
}

} // namespace IdolListScene
} // namespace kelm
