#pragma once

#include "base/action.h"
#include "base/list.h"
#include "doors/scene_door.h"

namespace kelm {

class GachaData;
class GachaHistoryData;

struct GachaSceneData {
    PtrList<GachaData> m_list;
    PtrList<GachaHistoryData> m_historyList;
    u32 m_selectedGachaGroupId = 0; ///< 0 selects the first group.
    /// What the back button does after the scene's leave steps; without it the button is hidden and the back
    /// key leads home.
    Action<> m_onBack;
};

} // namespace kelm

/// The gachas on offer, their draws, odds and history.
namespace kelm::GachaDoor {

/// Unset when the scene was loaded by its type alone, which then fetches for itself.
inline SceneDoor<GachaSceneData> door{SceneType::GachaScene};

/// In place of every scene.
inline void Load(GachaSceneData data, Action<> onCompleted = {}) {
    door.Load(std::move(data), std::move(onCompleted));
}

/// Fetches the gachas and the history; the record selects the first group and has no way back.
void Fetch(Action<const GachaSceneData&> onFetched);
/// Fetches the gachas and the history, and loads the scene.
void SendAndLoad(u32 selectedGachaGroupId = 0, Action<> onBack = {}, Action<> onCompleted = {});

/// The footer's button.
inline void LoadFromFooter() {
    SendAndLoad();
}

} // namespace kelm::GachaDoor
