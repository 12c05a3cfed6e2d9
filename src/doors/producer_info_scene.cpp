#include "doors/producer_info_scene.h"

#include "protocol/messages/player.h"

namespace kelm {

void ProducerInfoDoor::LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver([](Action<> reply) { Protocol::send_player_get_multi_info(reply); },
                         [onBack] { return ProducerInfoSceneData{onBack}; }, caller,
                         &ProducerInfoSceneData::m_onBack);
}

} // namespace kelm
