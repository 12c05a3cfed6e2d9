/*
 * Creates a player-id battle room through one chain: drop the old link, ask for the matching
 * server's address, connect to it, then request the room. The address and the room are kept in
 * members because later steps read them.
 */
#include "multiplay/coop_room_create/game_id_room_create_task.h"

#include "core/task.h"
#include "realtime/web_socket_protocol.h"
#include "userdata/requests/lobby_requests.h"
#include "userdata/rooms/battle_room_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::coop_room_create {

void GameIDRoomCreateTask::Play(Action<Ptr<BattleRoomData>> onCompleted) {
    SingleTask task;
    task.Add([](Action<> next) { WebSocketProtocol::Disconnect(next); });
    task.Add(Weak(this, [this](Action<> next) {
        Protocol::SendGetMatchingServer(Weak(this, [this, next](const string& url) {
            // Stored before `next`, since both the connect step and the room request use this
            // address.
            m_url = url;
            next();
        }));
    }));
    // The connection tells the server which songs and stages this device holds.
    task.Add(Weak(this, [this](Action<> next) { WebSocketProtocol::Connect(m_url, next); }));
    task.Add(Weak(this, [this](Action<> next) {
        WebSocketProtocol::SendPlayerIdRoomCreate(m_url,
                                                  Weak(this, [this, next](const Ptr<BattleRoomData>& room) {
                                                      m_roomData = room;
                                                      next();
                                                  }));
    }));
    // Reached only after the room step has stored its answer, so `m_roomData` belongs to this run.
    task.Play("GameIDRoomCreateTask.Play", Weak(this, [this, onCompleted] { onCompleted(m_roomData); }));
}

} // namespace kelm::coop_room_create
