#include "doors/producer_info_scene.h"

#include "protocol/messages/player.h"

namespace kelm {

namespace {

/// The co-op and battle records that the profile shows.
void SendGetMultiInfo(Action<> reply) {
    Protocol::send_player_get_multi_info(std::move(reply));
}

} // namespace

void ProducerInfoDoor::SendAndLoad(AfterReply after) {
    door.SendAndLoad(
        SendGetMultiInfo, [] { return ProducerInfoSceneData{}; }, std::move(after));
}

/// Loaded by its type alone, the profile asks for the records first, as its usual way in does.
namespace ProducerInfoDoor {
const DefaultWayIn wayIn{door, [](const ByType& by) { SendAndLoad(by.After()); }};
} // namespace ProducerInfoDoor

void ProducerInfoDoor::LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.SendAndOpenOver(
        SendGetMultiInfo, [onBack] { return ProducerInfoSceneData{onBack}; }, caller,
        &ProducerInfoSceneData::m_onBack);
}

} // namespace kelm
