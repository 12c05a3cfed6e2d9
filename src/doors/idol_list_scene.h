#pragma once

#include "app/fade_manager.h"
#include "base/action.h"
#include "core/task.h"
#include "doors/scene_door.h"

namespace kelm {

struct IdolListSceneData {
    /// The first tutorial's choice of a favourite: only the first units' idols who may be chosen, no way
    /// back, and a choice at random.
    bool m_isSelectFavorite = false;
};

/// The idols, a page for each unit; a name opens her profile over the list.
namespace IdolListDoor {

inline SceneDoor<IdolListSceneData> door{SceneType::IdolListScene};

/// In place of every scene.
inline void Load(IdolListSceneData data, Action<> onCompleted = {}) {
    door.Load(std::move(data), std::move(onCompleted));
}

/// Fades out, loads the list in its favourite-select mode, fades in and then runs `onCompleted`.
inline void LoadSelectFavoriteMode(Action<> onCompleted = {}) {
    SingleTask task;
    task.Add([](Action<> next) { FadeManager::FadeOut(next); });
    task.Add([](Action<> next) { door.Load({.m_isSelectFavorite = true}, next); });
    task.Add([](Action<> next) { FadeManager::FadeIn(next); });
    task.Play(std::move(onCompleted));
}

} // namespace IdolListDoor
} // namespace kelm
