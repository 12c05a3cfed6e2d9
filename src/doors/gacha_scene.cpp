#include "doors/gacha_scene.h"

#include "protocol/messages/gacha.h"
#include "userdata/requests/shop_requests.h"

namespace kelm::GachaDoor {

void Fetch(Action<const GachaSceneData&> onFetched) {
    Protocol::SendGachaGetList([onFetched](PtrList<GachaData> list, PtrList<GachaHistoryData> history) {
        onFetched({std::move(list), std::move(history), 0, {}});
    });
}

namespace {

/// Fetches the gachas and the history, and loads the scene in the form that `by` asks for.
void SendAndOpen(u32 selectedGachaGroupId, Action<> onBack, ByType by) {
    Fetch([=](GachaSceneData data) {
        data.m_selectedGachaGroupId = selectedGachaGroupId;
        data.m_onBack = onBack;
        door.Put(std::move(data));
        SceneDoors::LoadInForm(door.Scene(), by);
    });
}

} // namespace

void SendAndLoad(u32 selectedGachaGroupId, Action<> onBack, Action<> onCompleted) {
    SendAndOpen(selectedGachaGroupId, std::move(onBack), {.onCompleted = std::move(onCompleted)});
}

/// Loaded by its type alone, the gacha fetches its lists first, as the footer's button does.
const DefaultWayIn wayIn{door, [](const ByType& by) { SendAndOpen(0, {}, by); }};

} // namespace kelm::GachaDoor
