#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"
#include "userdata/record.h"

namespace kelm {

class FreeLiveBattleUserData;
class SceneNode;

struct FreeLiveBattleUserSelectSceneData {
    /// As the server sent them.
    PtrList<FreeLiveBattleUserData> m_userList;
    /// Unset, a choice or the back button loads the free battle set-up.
    Action<Ptr<FreeLiveBattleUserData>> m_onDecide;
    Action<> m_onBack;
};

/// The stored opponents that the server offers for a free battle.
namespace FreeLiveBattleUserSelectDoor {

inline SceneDoor<FreeLiveBattleUserSelectSceneData> door{SceneType::FreeLiveBattleUserSelectScene};

/// Fetches the rewarded battles left and then the opponents; the record's choice and way back are unset.
void Fetch(Action<const FreeLiveBattleUserSelectSceneData&> onFetched);
/// Fetches the opponents and opens it over `caller`, which is hidden meanwhile. A choice calls `onDecide` and
/// then, as back does, shows `caller`, unloads the scene and calls `onBack`.
void SendAndLoadAdditive(const Ref<SceneNode>& caller, Action<Ptr<FreeLiveBattleUserData>> onDecide,
                         Action<> onBack);
/// Over the scenes that are there; `onCompleted` runs once it is in.
inline void LoadAdditive(FreeLiveBattleUserSelectSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
inline ScreenCall<void()> resetSortData{"FreeLiveBattleUserSelectDoor::ResetSortData"};
/// Sorts by friendship again, descending; the filter stays.
inline void ResetSortData() {
    resetSortData();
}

} // namespace FreeLiveBattleUserSelectDoor
} // namespace kelm
