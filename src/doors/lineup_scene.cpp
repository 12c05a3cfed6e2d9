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

/// Loaded by its type alone, the scene asks for the default line-up first; back then loads the shop's top.
namespace LineupDoor {
const DefaultWayIn wayIn{door, [](const ByType& by) {
                             door.SendAndLoad(
                                 [](Action<PtrList<ShopGoodsData>> reply) {
                                     Protocol::SendShopGetLineup(GetValue(CONST_ID::DEFAULT_LINEUP_ID),
                                                                 reply);
                                 },
                                 [](PtrList<ShopGoodsData> list) {
                                     return LineupSceneData{0, std::move(list), {}};
                                 },
                                 by.After());
                         }};
} // namespace LineupDoor

} // namespace kelm
