#pragma once

#include "base/action.h"
#include "base/list.h"
#include "doors/scene_door.h"

namespace kelm {

class ShopCostumeData;
struct CharaMst;

struct CostumeBuySceneData {
    /// The whole line-up, of every idol.
    PtrList<ShopCostumeData> m_list{};
    /// Unset when the scene was loaded by its type alone: the back key then leads to the shop.
    Action<> m_onBack{};
};

struct CostumeBuyLineupSceneData {
    /// Unset, the first idol of the table.
    Ptr<CharaMst> m_charaMst{};
    /// That idol's offers, in line-up order.
    PtrList<ShopCostumeData> m_list{};
    /// Unset, the back key leads to the costume shop's top.
    Action<> m_onBack{};
};

} // namespace kelm

/// The costume shop: a button for each idol.
namespace kelm::CostumeBuyDoor {

inline SceneDoor<CostumeBuySceneData> door{SceneType::CostumeBuyScene};

/// Fetches the line-up; the record has no way back.
void Fetch(Action<const CostumeBuySceneData&> onFetched);
/// Fetches the line-up and opens the shop over `caller`, who is shown again, and `onBack` run, on the way
/// back.
void SendAndLoadAdditive(const Ref<SceneNode>& caller, Action<> onBack);

} // namespace kelm::CostumeBuyDoor

/// The costumes on sale for one idol.
namespace kelm::CostumeBuyLineupDoor {

inline SceneDoor<CostumeBuyLineupSceneData> door{SceneType::CostumeBuyLineupScene};

/// Over the scenes that are there; `onCompleted` runs once it is in.
inline void LoadAdditive(CostumeBuyLineupSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// The same over `caller`, which is hidden once the line-up is in; back shows it again and unloads the
/// line-up before the record's `m_onBack`.
inline void LoadAdditive(const Ref<SceneNode>& caller, CostumeBuyLineupSceneData data) {
    door.OpenOver(caller, std::move(data), &CostumeBuyLineupSceneData::m_onBack);
}

} // namespace kelm::CostumeBuyLineupDoor
