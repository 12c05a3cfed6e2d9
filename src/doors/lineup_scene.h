#pragma once

#include "base/action.h"
#include "base/list.h"
#include "doors/scene_door.h"

namespace kelm {

class ShopGoodsData;

struct LineupSceneData {
    u32 m_goodsId = 0; ///< The goods to scroll to; 0 for none.
    PtrList<ShopGoodsData> m_list;
    /// Unset when the scene was loaded by its type alone: the back key then leads to the shop.
    Action<> m_onBack;
};

} // namespace kelm

/// The goods that the shop sells for the game's currencies.
namespace kelm::LineupDoor {

inline SceneDoor<LineupSceneData> door{SceneType::LineupScene};

/// Fetches the default line-up; the record scrolls to nothing and has no way back.
void Fetch(Action<const LineupSceneData&> onFetched);
/// Fetches the line-up and opens it over `caller`, who is shown again, and `onBack` run, on the way back.
void SendAndLoadAdditive(u32 goodsId, const Ref<SceneNode>& caller, Action<> onBack);

} // namespace kelm::LineupDoor
