#include "doors/link_scene.h"

#include "userdata/requests/home_requests.h"

namespace kelm::LinkDoor {

/// Loaded by its type alone, the page asks for the links first, as the sub menu does before it opens it; back
/// then loads the sub menu.
const DefaultWayIn wayIn{door, [](const ByType& by) { door.SendAndLoad(Fetch, by.After()); }};

void Fetch(Action<const LinkSceneData&> onFetched) {
    Protocol::SendLinkGetList([onFetched](const PtrList<LinkData>& list) { onFetched({list, {}}); });
}

void SendAndLoadAdditive(const Ref<SceneNode>& caller, Step onPreLoad, Action<> onBack) {
    door.SendAndOpenOver(Fetch,
                         [onBack](LinkSceneData data) {
                             data.m_onBack = onBack;
                             return data;
                         },
                         caller, &LinkSceneData::m_onBack, {.onPreLoad = std::move(onPreLoad)});
}

} // namespace kelm::LinkDoor
