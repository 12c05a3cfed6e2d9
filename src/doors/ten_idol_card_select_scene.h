#pragma once

#include "base/action.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"
#include "userdata/record.h"

namespace kelm {

class CardData;

struct TenIdolCardSelectSceneData {
    /// The picks to start from, in order; invalid cards are left out.
    PtrList<CardData> m_selectedCardList;
    /// Unset, the back button leads to the idol hub.
    Action<> m_onBack;
    /// The finished picks, in order. The page never unloads itself: the caller does.
    Action<PtrList<CardData>> m_onDecide;
};

/// The grid from which the ten cards of a ten-idol live are picked, one idol once.
namespace TenIdolCardSelectDoor {

inline SceneDoor<TenIdolCardSelectSceneData> door{SceneType::TenIdolCardSelectScene};

/// Over the scenes that are there; `onCompleted` once it is in.
inline void LoadAdditive(TenIdolCardSelectSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// The same over `caller`, which is hidden once the grid is in; the record's ways out are made by
/// `door.WayBack`.
inline void LoadAdditive(const Ref<SceneNode>& caller, TenIdolCardSelectSceneData data) {
    door.OpenOver(caller, std::move(data));
}

inline ScreenCall<void()> resetSortData{"TenIdolCardSelectDoor::ResetSortData"};
/// Back to the newest first; the filters are cleared at every opening anyway.
inline void ResetSortData() {
    resetSortData();
}

} // namespace TenIdolCardSelectDoor
} // namespace kelm
