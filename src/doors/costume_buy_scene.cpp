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

} // namespace kelm
