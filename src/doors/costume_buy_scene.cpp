#include "doors/costume_buy_scene.h"

#include "userdata/requests/shop_requests.h"

namespace kelm {

void CostumeBuyDoor::Fetch(Action<const CostumeBuySceneData&> onFetched) {
    Protocol::SendShopGetCostumeLineup([onFetched](PtrList<ShopCostumeData> list) {
        onFetched({std::move(list), {}});
    });
}

void CostumeBuyDoor::SendAndLoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        Fetch,
        [onBack](CostumeBuySceneData data) {
            data.m_onBack = onBack;
            return data;
        },
        caller, &CostumeBuySceneData::m_onBack);
}

/// Loaded by its type alone, the shop asks for the line-up first; back then loads the shop's top.
namespace CostumeBuyDoor {
const DefaultWayIn wayIn{door, [](const ByType& by) { door.SendAndLoad(Fetch, by.After()); }};
} // namespace CostumeBuyDoor

} // namespace kelm
