#pragma once

#include "core/task.h"
#include "doors/scene_door.h"

namespace kelm {

struct ExpeditionMst;

struct ExpeditionSceneData {
    /// The caller has asked the server to settle the expedition already.
    bool m_isChecked = false;
};

struct ExpeditionListSceneData {
    /// The expeditions on offer, in the server's order.
    PtrList<ExpeditionMst> m_list;
    /// Unloads the scene. Unset, back loads the expedition hub.
    Action<> m_onBack;
    /// Runs once an expedition has been started from the edit scene laid over the list.
    Action<> m_onExecute;
};

struct ExpeditionEditSceneData {
    /// Unset, the first expedition of the master.
    Ptr<ExpeditionMst> m_expeditionMst;
    /// Unloads the scene. Unset, back loads the expedition list.
    Action<> m_onBack;
    Action<> m_onExecute;
};

} // namespace kelm

/// The player's one expedition: away, back with its rewards, or not yet sent.
namespace kelm::ExpeditionDoor {

inline SceneDoor<ExpeditionSceneData> door{SceneType::ExpeditionScene};

/// In place of every scene.
inline void Load(ExpeditionSceneData data) {
    door.Load(std::move(data));
}

/// Has the server settle the expedition if its time is up, as the scene does when it was not done before.
void Fetch(Action<const ExpeditionSceneData&> onFetched);
/// Has the server settle the expedition if its time is up, then loads the scene.
void SendAndLoad();

} // namespace kelm::ExpeditionDoor

/// The expeditions on offer, and the detail of each.
namespace kelm::ExpeditionListDoor {

inline SceneDoor<ExpeditionListSceneData> door{SceneType::ExpeditionListScene};

/// Fetches the offer; the record has no ways out.
void Fetch(Action<const ExpeditionListSceneData&> onFetched);
/// Fetches the offer and opens the list over `caller`, which is hidden meanwhile; the way back unloads the
/// list, shows `caller` again and then runs `onBack`. The list hands `onExecute` to the edit over it, which
/// calls it once an expedition has set off; it is the caller's to unload both.
void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack, Action<> onExecute);
/// Loads the list whole with nothing waiting: it asks for the offer itself, and its back loads the hub.
inline void LoadFetchingItself() {
    door.Clear();
    SceneDoors::LoadInForm(door.Scene(), {});
}

inline void UnloadScene() {
    SceneTypeExt::Unload(door.Scene());
}

} // namespace kelm::ExpeditionListDoor

/// The five cards of an expedition, and its start.
namespace kelm::ExpeditionEditDoor {

inline SceneDoor<ExpeditionEditSceneData> door{SceneType::ExpeditionEditScene};

/// Over the scenes that are there; `onCompleted` runs once it is in.
inline void LoadAdditive(ExpeditionEditSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// Over `caller`, which is hidden meanwhile; the way back unloads the edit, shows `caller` again and then
/// runs `onBack`. `onExecute` runs once the expedition has set off.
inline void LoadAdditive(const Ref<SceneNode>& caller, const Ptr<ExpeditionMst>& expedition, Action<> onBack,
                         Action<> onExecute) {
    door.OpenOver(caller, {expedition, door.WayBack(caller, std::move(onBack)), std::move(onExecute)});
}

inline void UnloadScene() {
    SceneTypeExt::Unload(door.Scene());
}

} // namespace kelm::ExpeditionEditDoor
