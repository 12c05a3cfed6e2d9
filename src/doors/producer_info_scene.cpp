#include "doors/producer_info_scene.h"

#include "protocol/messages/player.h"

namespace kelm {

namespace {

/// The co-op and battle records that the profile shows.
void SendGetMultiInfo(Action<> reply) {
    Protocol::send_player_get_multi_info(std::move(reply));
}

} // namespace

void ProducerInfoDoor::Load(bool isFade, Action<> onCompleted) {
    door.Load({}, isFade, std::move(onCompleted));
}

/// Loaded by its type alone, the profile shows the records that the player's data holds.
namespace ProducerInfoDoor {
const DefaultWayIn wayIn{door, [](const ByType& by) { Load(by.isFade, by.onCompleted); }};
} // namespace ProducerInfoDoor

void ProducerInfoDoor::LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        SendGetMultiInfo, [onBack] { return ProducerInfoSceneData{onBack}; }, caller,
        &ProducerInfoSceneData::m_onBack);
}

} // namespace kelm
