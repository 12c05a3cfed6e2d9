#include "doors/gacha_scene.h"

#include "protocol/messages/gacha.h"
#include "userdata/requests/shop_requests.h"

namespace kelm {

void GachaDoor::Fetch(Action<const GachaSceneData&> onFetched) {
    Protocol::SendGachaGetList([onFetched](PtrList<GachaData> list, PtrList<GachaHistoryData> history) {
        onFetched({std::move(list), std::move(history), 0, {}});
    });
}

void GachaDoor::SendAndLoad(u32 selectedGachaGroupId, Action<> onBack, Action<> onCompleted) {
    door.SendAndLoad(Fetch,
                     [=](GachaSceneData data) {
                         data.m_selectedGachaGroupId = selectedGachaGroupId;
                         data.m_onBack = onBack;
                         return data;
                     },
                     {.onCompleted = onCompleted});
}

} // namespace kelm
