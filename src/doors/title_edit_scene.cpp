#include "doors/title_edit_scene.h"

#include "protocol/messages/title.h"

namespace kelm {

void TitleEditDoor::SendAndLoadAdditive(const Ref<SceneNode>& caller, Action<> onBack, Action<> onUpdate) {
    door.SendAndOpenOver([](Action<> reply) { Protocol::send_title_get_list(reply); },
                         [=] {
                             return TitleEditSceneData{onBack, onUpdate};
                         },
                         caller, &TitleEditSceneData::m_onBack);
}

} // namespace kelm
