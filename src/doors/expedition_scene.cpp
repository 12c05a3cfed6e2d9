#include "doors/expedition_scene.h"

#include "userdata/managers/mng_expedition_data.h"
#include "userdata/requests/home_requests.h"

namespace kelm {

void ExpeditionDoor::Fetch(Action<const ExpeditionSceneData&> onFetched) {
    MngExpeditionData::SendExpeditionCheck([onFetched] { onFetched({.m_isChecked = true}); });
}

void ExpeditionDoor::SendAndLoad() {
    door.SendAndLoad(Fetch);
}

namespace ExpeditionDoor {
/// Loaded by its type alone, the hub has the expedition settled first.
const DefaultWayIn wayIn{door, [](const ByType& by) { door.SendAndLoad(Fetch, by.After()); }};
} // namespace ExpeditionDoor

void ExpeditionListDoor::Fetch(Action<const ExpeditionListSceneData&> onFetched) {
    Protocol::SendExpeditionGetList([onFetched](PtrList<ExpeditionMst> list) {
        onFetched({std::move(list), {}, {}});
    });
}

void ExpeditionListDoor::LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack, Action<> onExecute) {
    door.SendAndOpenOver(
        Fetch,
        [back = door.WayBack(caller, std::move(onBack)),
         onExecute = std::move(onExecute)](ExpeditionListSceneData data) {
            data.m_onBack = back;
            data.m_onExecute = onExecute;
            return data;
        },
        caller);
}

/// Loaded by its type alone, the list asks for the offer first; back then loads the expedition hub.
namespace ExpeditionListDoor {
const DefaultWayIn wayIn{door, [](const ByType& by) { door.SendAndLoad(Fetch, by.After()); }};
} // namespace ExpeditionListDoor

} // namespace kelm
