/*
 * Joins the player to an existing co-op room, then leaves the running of it to the shared base.
 * Loading copies the door's data, sends the join and keeps its completion in m_onJoined, which
 * either the room's answer or a lost link ends through EndJoin. A successful join leads to
 * OpenRoom, which registers the events. Every way out of the room passes through OnBack, which
 * acts once.
 */
#include "multiplay/coop_room/coop_room_guest_scene.h"

#include "doors/matching_top_scene.h"
#include "realtime/messages/room.h"
#include "realtime/web_socket_protocol.h"
#include "ui/buttons/button_event.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::coop_room {

void CoopRoomGuestScene::LeaveDebug() {
    WebSocketProtocol::Disconnect([] { MatchingTopDoor::SendAndLoad(true, true); });
}

void CoopRoomGuestScene::DoLoadContent(Action<> onCompleted) {
    // The data stay in the door while the room lives.
    if (!CoopRoomGuestDoor::door.HasData())
        CoopRoomGuestDoor::door.Put(CoopRoomSceneData{false, m_dummyUserCount});
    m_sceneData = *CoopRoomGuestDoor::door.Pending();
    m_onBack = m_sceneData.m_onBack;
    m_fadeUI->SetActive(true);
    SendRoomJoin(Weak(this, [this, onCompleted](bool isSuccess, const Ptr<CoopRoomData>& room) {
        // Loading is reported as complete on failure too. The fade then stays up and no room is
        // opened.
        onCompleted();
        if (!isSuccess) return;
        m_fadeUI->SetActive(false);
        m_roomUI->SetActive(true);
        OpenRoom(room);
    }));
}

void CoopRoomGuestScene::SendRoomJoin(Action<bool, Ptr<CoopRoomData>> onCompleted) {
    if (m_sceneData.m_isHost) return onCompleted(true, m_sceneData.m_roomData);
    m_onJoined = std::move(onCompleted);
    WebSocketProtocol::SendCoopRoomJoin(
        m_sceneData.m_roomId, m_sceneData.m_password,
        Weak(this, [this](const Ptr<CoopRoomData>& room) { EndJoin(true, room); }),
        Weak(this, [this] { EndJoin(false, nullptr); }), Weak(this, [this] {
            WebSocketProtocol::Disconnect();
            m_isRoomBreak = true;
            OnBack();
        }));
}

void CoopRoomGuestScene::EndJoin(bool isSuccess, const Ptr<CoopRoomData>& room) {
    // The stored completion is emptied before it is called, so DoUpdate may repeat this on each
    // frame without a link and just the first call acts.
    if (const Action<bool, Ptr<CoopRoomData>> onJoined = std::exchange(m_onJoined, {}))
        onJoined(isSuccess, room);
}

void CoopRoomGuestScene::DoUpdate() {
    // A lost link drops the join unanswered: it has failed, so that the scene counts as loaded and the dialog
    // of the lost link, which the base opens, takes the player's tap.
    if (WebSocketProtocol::IsNotConnect()) EndJoin(false, nullptr);
    CoopRoomSceneBase::DoUpdate();
}

void CoopRoomGuestScene::DoOnDestroy() {
    CoopRoomSceneBase::DoOnDestroy();
    CoopRoomGuestDoor::door.Release();
}

void CoopRoomGuestScene::OnBack() {
    if (std::exchange(m_isOnBack, true)) return;
    CoopRoomSceneBase::OnBack();
}

void CoopRoomGuestScene::OnRegisterEvent() {
    // The base's DoOnDestroy removes this subscription. The flag is set before the task plays, so
    // a link lost meanwhile raises no network error.
    WebSocketProtocol::recv_room_kick_notify += Weak(this, [this](const auto&) {
        m_isRoomBreak = true;
        CommonRoomBreakTask::Play(Weak(this, &CoopRoomGuestScene::OnBack));
    });
}

KELM_COMPONENT(CoopRoomGuestScene)

} // namespace kelm::coop_room
