#include "doors/lineup_scene.h"

#include "master/player/const.h"
#include "userdata/requests/shop_requests.h"

namespace kelm {

void LineupDoor::Fetch(Action<const LineupSceneData&> onFetched) {
    Protocol::SendShopGetLineup(GetValue(CONST_ID::DEFAULT_LINEUP_ID),
                                [onFetched](PtrList<ShopGoodsData> list) {
                                    onFetched({0, std::move(list), {}});
                                });
}

void LineupDoor::SendAndLoadAdditive(u32 goodsId, const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        Fetch,
        [=](LineupSceneData data) {
            data.m_goodsId = goodsId;
            data.m_onBack = onBack;
            return data;
        },
        caller, &LineupSceneData::m_onBack);
}

/// Loaded by its type alone, the scene asks for the default line-up first; back then loads the shop's top.
namespace LineupDoor {
const DefaultWayIn wayIn{door, [](const ByType& by) { door.SendAndLoad(Fetch, by.After()); }};
} // namespace LineupDoor

} // namespace kelm
