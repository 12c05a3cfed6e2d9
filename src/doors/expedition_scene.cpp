#include "doors/expedition_scene.h"

#include "userdata/managers/mng_expedition_data.h"
#include "userdata/requests/home_requests.h"

namespace kelm {

void ExpeditionDoor::SendAndLoad() {
    door.SendAndLoad(MngExpeditionData::SendExpeditionCheck,
                     [] { return ExpeditionSceneData{.m_isChecked = true}; });
}

void ExpeditionListDoor::LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack, Action<> onExecute) {
    door.SendAndOpenOver(
        Protocol::SendExpeditionGetList,
        [=](PtrList<ExpeditionMst> list) {
            // The start of an expedition is a second way out, from the edit over the list.
            return ExpeditionListSceneData{std::move(list), onBack, door.WayBack(caller, onExecute)};
        },
        caller, &ExpeditionListSceneData::m_onBack);
}

/// Loaded by its type alone, the list asks for the offer first; back then loads the expedition hub.
namespace ExpeditionListDoor {
const DefaultWayIn wayIn{door, [](const ByType& by) {
                             door.SendAndLoad(
                                 Protocol::SendExpeditionGetList,
                                 [](PtrList<ExpeditionMst> list) {
                                     return ExpeditionListSceneData{std::move(list), {}, {}};
                                 },
                                 by.After());
                         }};
} // namespace ExpeditionListDoor

} // namespace kelm
