#pragma once

#include "base/action.h"
#include "doors/scene_door.h"

namespace kelm {

struct SubMenuSceneData {
    /// The election ranking can be opened, so its entry is shown.
    bool m_isRunningElectionRanking = false;
    /// What the back button does; empty when the footer opened the menu, which then has no back button.
    Action<> m_onBack;
};

/// The grid of entries behind the footer's menu button: items, settings, profile, links, tips and the pages.
namespace SubMenuDoor {

/// Empty when the scene was loaded by its type alone, which then asks about the election itself.
inline SceneDoor<SubMenuSceneData> door{SceneType::SubMenuScene};

/// Asks whether an election runs; the record has no way back. The menu asks so too, when it finds no record.
void Fetch(Action<const SubMenuSceneData&> onFetched);
/// Asks whether an election runs, then loads the menu in place of every scene.
void SendAndLoad(Action<> onCompleted = {});
/// In place of every scene, with the record as it is.
inline void Load(SubMenuSceneData data, Action<> onCompleted = {}) {
    door.Load(std::move(data), std::move(onCompleted));
}
/// Over the scenes that are there.
inline void LoadAdditive(SubMenuSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}

/// The footer's button.
inline void LoadFromFooter() {
    SendAndLoad();
}
} // namespace SubMenuDoor
} // namespace kelm
