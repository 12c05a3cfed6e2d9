#include "doors/gacha_scene.h"

#include "protocol/messages/gacha.h"
#include "userdata/requests/shop_requests.h"

namespace kelm {

namespace GachaDoor {

namespace {

/// Fetches the gachas and the history, and loads the scene in the form that `by` asks for.
void SendAndOpen(u32 selectedGachaGroupId, Action<> onBack, ByType by) {
    Protocol::SendGachaGetList([=](PtrList<GachaData> list, PtrList<GachaHistoryData> history) {
        door.Put({std::move(list), std::move(history), selectedGachaGroupId, onBack});
        SceneDoors::LoadInForm(door.Scene(), by);
    });
}

} // namespace

void SendAndLoad(u32 selectedGachaGroupId, Action<> onBack, Action<> onCompleted) {
    SendAndOpen(selectedGachaGroupId, std::move(onBack), {.onCompleted = std::move(onCompleted)});
}

/// Loaded by its type alone, the gacha fetches its lists first, as the footer's button does.
const DefaultWayIn wayIn{door, [](const ByType& by) { SendAndOpen(0, {}, by); }};

} // namespace GachaDoor

} // namespace kelm
