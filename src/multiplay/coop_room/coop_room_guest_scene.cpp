#include "app/fade_manager.h"
#include "core/kelm_utils.h"
#include "doors/matching_top_scene.h"
#include "multiplay/coop_room/coop_room_scene_base.h"
#include "realtime/messages/room.h"
#include "realtime/web_socket_protocol.h"
#include "ui/buttons/button_event.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::coop_room {

class CoopRoomGuestScene : public CoopRoomSceneBase {
public:
    /// Nothing calls it: a way out for the developer.
    static void LeaveDebug() {
        WebSocketProtocol::Disconnect([] { MatchingTopDoor::SendAndLoad(true, true); });
    }

private:
    void DoLoadContent(Action<> onCompleted) override {
        m_sceneData = CoopRoomGuestDoor::door.TakeOr([this] {
            return CoopRoomSceneData{
                .m_isHost = false,
                .m_roomData = CoopRoomData::CreateDummy(m_dummyUserCount, 1, POSITION_TYPE::CENTER)};
        });
        m_onBack = m_sceneData.m_onBack;
        m_fadeUI->SetActive(true);
        FadeManager::FadeIn();
        SendRoomJoin(Weak(this, [this, onCompleted](bool isSuccess, const Ptr<CoopRoomData>& room) {
            onCompleted();
            if (!isSuccess) return;
            m_fadeUI->SetActive(false);
            m_roomUI->SetActive(true);
            OpenRoom(room);
        }));
    }

    SceneType RoomSceneType() const override { return SceneType::CoopRoomGuestScene; }

    /// A host's data already hold the room; a guest asks to join with the password typed.
    void SendRoomJoin(Action<bool, Ptr<CoopRoomData>> onCompleted) {
        if (m_sceneData.m_isHost || !m_sceneData.m_roomId) return onCompleted(true, m_sceneData.m_roomData);
        WebSocketProtocol::SendCoopRoomJoin(
            m_sceneData.m_roomId, m_sceneData.m_password,
            [onCompleted, roomId = m_sceneData.m_roomId](const Ptr<CoopRoomData>& room) {
                // Offline the join answers with nothing: the room is made up.
                const bool isMadeUp = KelmUtils::IsOffline() && room->UserList().empty();
                onCompleted(true, isMadeUp ? CoopRoomData::CreateDummy(0, roomId, POSITION_TYPE::LEFT_FRONT)
                                           : room);
            },
            [onCompleted] { onCompleted(false, nullptr); }, Weak(this, [this] {
                WebSocketProtocol::Disconnect();
                m_isRoomBreak = true;
                OnBack();
            }));
    }

    void OnRegisterEvent() override {
        WebSocketProtocol::recv_room_kick_notify += Weak(this, [this](const auto&) {
            m_isRoomBreak = true;
            CommonRoomBreakTask::Play(Weak(this, &CoopRoomGuestScene::OnBack));
        });
    }

    /// Hidden until the room has let the player in.
    Ref<SceneObject> m_fadeUI, m_roomUI;
    CoopRoomSceneData m_sceneData;
    KELM_MORE_FIELDS(CoopRoomSceneBase, m_fadeUI, m_roomUI)
};
KELM_COMPONENT(CoopRoomGuestScene)

} // namespace kelm::coop_room
