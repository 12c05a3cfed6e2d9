#pragma once

#include "core/task.h"
#include "doors/scene_door.h"
#include "protocol/messages/load.h"

namespace kelm {

struct HomeSceneData {
    u32 m_beforeFriendPoint = 0; ///< The balance before the request, whose reply may raise it.
    LoadHomeDataP m_data;
};

} // namespace kelm

/// The hub of the game, where the title, the footer's home button and the menus' back buttons lead.
namespace kelm::HomeDoor {

/// Unset when the scene was loaded by its type alone, which then fetches for itself.
inline SceneDoor<HomeSceneData> door{SceneType::HomeScene};

/// Fetches what the home screen shows, `isUseDummyData` asking the server for its sample.
void Fetch(bool isUseDummyData, Action<const HomeSceneData&> onFetched);

/// Fetches what the home screen shows, and loads it. `onPreLoad` runs just before the switch: a menu passes
/// its slide-out.
void SendAndLoad(Step onPreLoad = {}, bool isFade = false);

/// The footer's button.
inline void LoadFromFooter() {
    SendAndLoad();
}

} // namespace kelm::HomeDoor
