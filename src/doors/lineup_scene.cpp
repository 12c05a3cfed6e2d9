#include "doors/lineup_scene.h"

#include "master/player/const.h"
#include "userdata/requests/shop_requests.h"

namespace kelm {

void LineupDoor::SendAndLoadAdditive(u32 goodsId, const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        [](Action<PtrList<ShopGoodsData>> reply) {
            Protocol::SendShopGetLineup(GetValue(CONST_ID::DEFAULT_LINEUP_ID), reply);
        },
        [=](PtrList<ShopGoodsData> list) {
            return LineupSceneData{goodsId, list, onBack};
        },
        caller, &LineupSceneData::m_onBack);
}

} // namespace kelm
