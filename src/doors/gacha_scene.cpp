#include "doors/gacha_scene.h"

#include "protocol/messages/gacha.h"
#include "userdata/requests/shop_requests.h"

namespace kelm {

void GachaDoor::SendAndLoad(u32 selectedGachaGroupId, Action<> onBack, Action<> onCompleted) {
    door.SendAndLoad(Protocol::SendGachaGetList,
                     [=](PtrList<GachaData> list, PtrList<GachaHistoryData> history) {
                         return GachaSceneData{list, history, selectedGachaGroupId, onBack};
                     },
                     {.onCompleted = onCompleted});
}

} // namespace kelm
