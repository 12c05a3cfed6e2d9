#include "doors/costume_buy_scene.h"

#include "userdata/requests/shop_requests.h"

namespace kelm {

void CostumeBuyDoor::SendAndLoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        Protocol::SendShopGetCostumeLineup,
        [onBack](PtrList<ShopCostumeData> list) {
            return CostumeBuySceneData{list, onBack};
        },
        caller, &CostumeBuySceneData::m_onBack);
}

/// Loaded by its type alone, the shop asks for the line-up first; back then loads the shop's top.
namespace CostumeBuyDoor {
const DefaultWayIn wayIn{door, [](const ByType& by) {
                             door.SendAndLoad(
                                 Protocol::SendShopGetCostumeLineup,
                                 [](PtrList<ShopCostumeData> list) {
                                     return CostumeBuySceneData{std::move(list), {}};
                                 },
                                 by.After());
                         }};
} // namespace CostumeBuyDoor

} // namespace kelm
