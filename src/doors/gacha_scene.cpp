/*
 * Requests the gachas with their history and packs the reply into one record, used both when a
 * caller loads the scene and when it is loaded by its type alone.
 */
#include "doors/gacha_scene.h"

#include "protocol/messages/gacha.h"
#include "userdata/requests/shop_requests.h"

namespace kelm::GachaDoor {

void Fetch(Action<const GachaSceneData&> onFetched) {
    Protocol::SendGachaGetList([onFetched](PtrList<GachaData> list, PtrList<GachaHistoryData> history) {
        onFetched({std::move(list), std::move(history), 0, {}});
    });
}

void SendAndLoad(u32 selectedGachaGroupId, Action<> onBack, Action<> onCompleted) {
    door.SendAndLoad(Fetch,
                     [=](GachaSceneData data) {
                         // Fetch leaves the group at 0 and the way back empty, so the caller's
                         // choices go in here, between reply and load.
                         data.m_selectedGachaGroupId = selectedGachaGroupId;
                         data.m_onBack = onBack;
                         return data;
                     },
                     {.onCompleted = std::move(onCompleted)});
}

/// Loaded by its type alone, the gacha fetches its lists first, as the footer's button does.
const DefaultWayIn wayIn{door, [](const ByType& by) {
                             Fetch([by](const GachaSceneData& data) {
                                 // Put comes before the load, so that the record is already in the
                                 // door when the scene starts.
                                 door.Put(data);
                                 SceneDoors::LoadInForm(door.Scene(), by);
                             });
                         }};

} // namespace kelm::GachaDoor
