/*
 * Runs the search for an opponent as a queue of steps, each of which starts the next by calling
 * the `next` it is given. The online queue asks for the matching server's address, connects, waits
 * to be paired and then joins, with m_serverUrl, m_roomData and m_userData carrying the answers to
 * later steps. A cancel does not tear the queue down: m_isCancel makes the guarded steps withhold
 * `next`, so the queue stops and the caller's callback is not run. The rank and free classes at
 * the end supply only the messages to send.
 */
#include "multiplay/matching_top/battle_matching_task.h"

#include "core/enums/local_system_text_id.h"
#include "core/kelm_utils.h"
#include "core/task.h"
#include "master/texts/local_system_text.h"
#include "multiplay/coop_room_search/search_wait_ui.h"
#include "realtime/messages/battle.h"
#include "realtime/web_socket_protocol.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/requests/lobby_requests.h"
#include "userdata/rooms/battle_room_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::matching_top {

void BattleSearchBaseTask::Play(Matched onCompleted) {
    DoPlay(std::move(onCompleted));
}

// Reads the flag when the answer arrives, not when the step starts, so a cancel made in between
// still counts. Withholding `next` leaves the queue standing at that step.
Action<> BattleSearchBaseTask::UnlessCancelled(Action<> next) {
    return Weak(this, [this, next] {
        if (!m_isCancel) next();
    });
}

void BattleSearchBaseTask::DoPlay(Matched onCompleted) {
    m_isCancel = false;
    m_searchWaitUI->mReleasedSearchCancelUI = Weak(this, [this] { Cancel(); });

    SingleTaskWithLog task;
    task.Add("m_searchWaitUI.Open", Weak(this, [this](Action<> next) { m_searchWaitUI->Open(next); }));
    if (KelmUtils::IsOffline()) {
        task.Add("CallWaitForSeconds", Weak(this, [this](Action<> next) {
                     m_searchWaitUI->CallWaitForSeconds(m_offlineWaitTime, next);
                 }));
    } else {
        task.Add("GetServerUrl", Weak(this, [this](Action<> next) {
                     Protocol::SendGetMatchingServer(Weak(this, [this, next](const string& url) {
                         m_serverUrl = url;
                         UnlessCancelled(next)();
                     }));
                 }));
        task.Add("Connect", Weak(this, [this](Action<> next) {
                     WebSocketProtocol::Connect(m_serverUrl, UnlessCancelled(next));
                 }));
        task.Add("Send", Weak(this, [this](Action<> next) {
                     WebSocketProtocol::mOnClose = Weak(this, &BattleSearchBaseTask::OnClose);
                     DoSendGetMatchingUser(Weak(this, [this, next](const Ptr<BattleRoomData>& room) {
                         // The wait is over, and a guest is about to drop this link herself in
                         // JoinHostRoom; with the handler still set, that could be taken for a
                         // failure.
                         WebSocketProtocol::mOnClose = {};
                         m_roomData = room;
                         UnlessCancelled(next)();
                     }));
                 }));
        task.Add("Join", Weak(this, [this](Action<> next) {
                     const Action<> onCompleted = UnlessCancelled(next);
                     if (!m_roomData->IsHost()) return JoinHostRoom(onCompleted);
                     // The host keeps her link and waits for the guest to arrive. m_userData thus
                     // ends up as the opponent on both sides: the guest here, the host in
                     // JoinHostRoom.
                     WebSocketProtocol::recv_battle_room_join_notify_once +=
                         Weak(this, [this, onCompleted](const WebSocket::RecvBattleRoomJoinNotify& push) {
                             m_userData = New<BattleUserData>(push.user_data);
                             onCompleted();
                         });
                 }));
    }
    task.Add("DoSuccess", Weak(this, [this](Action<> next) {
                 // The offline wait passes `next` on unguarded, so a cancel during that wait is
                 // caught here.
                 if (m_isCancel) return;
                 m_searchWaitUI->PlaySuccess(next);
             }));
    task.Play("BattleSearchBaseTask.Play", Weak(this, [this, onCompleted] {
                  m_searchWaitUI->Close();
                  onCompleted(m_roomData, m_userData);
              }));
}

void BattleSearchBaseTask::JoinHostRoom(Action<> onCompleted) {
    SingleTaskWithLog task;
    task.Add("Disconnect", [](Action<> next) { WebSocketProtocol::Disconnect(next); });
    task.Add("Connect",
             Weak(this, [this](Action<> next) { WebSocketProtocol::Connect(m_roomData->Url(), next); }));
    task.Add("JoinHostRoom", Weak(this, [this](Action<> next) {
                 DoSendJoinHostRoom(m_roomData->RoomID(),
                                    Weak(this, [this, next](const Ptr<BattleUserData>& host) {
                                        m_userData = host;
                                        next();
                                    }));
             }));
    // Only this last callback is guarded, by the Join step: after a cancel the steps above may
    // still run on, but the search goes no further.
    task.Play("BattleSearchBaseTask.Join", std::move(onCompleted));
}

void BattleSearchBaseTask::Cancel(Action<> onCompleted) {
    WebSocketProtocol::mOnClose = {};
    // Set before the cancel message goes out, so that a pairing answered meanwhile no longer moves
    // the search on.
    m_isCancel = true;
    const Action<> close = Weak(this, [this, onCompleted] {
        m_searchWaitUI->Close();
        if (onCompleted) onCompleted();
    });
    // With no link there is no one to send the cancel to, so the panel closes at once; otherwise
    // it closes after the message and the disconnect are done.
    if (WebSocketProtocol::IsNotConnect()) return close();
    SingleTaskWithLog task;
    task.Add("DoSendCancelSearch", Weak(this, &BattleSearchBaseTask::DoSendCancelSearch));
    task.Add("Disconnect", [](Action<> next) { WebSocketProtocol::Disconnect(next); });
    task.Play("BattleSearchBaseTask.Cancel", close);
}

void BattleSearchBaseTask::OnClose() {
    if (m_isCancel) return;
    WebSocketProtocol::mOnClose = {};
    m_searchWaitUI->CompleteClose();
    OkDialogUI::Open(ToText(LOCAL_SYSTEM_TEXT_ID::ERROR_WEB_SOCKET_SERVER_ERROR_TITLE),
                     ToText(LOCAL_SYSTEM_TEXT_ID::ERROR_WEB_SOCKET_SERVER_ERROR_MESSAGE), [] {});
    Cancel();
}

void RankMatchSearchTask::DoSendGetMatchingUser(Action<Ptr<BattleRoomData>> onCompleted) {
    WebSocketProtocol::SendGetRankMatchUser(std::move(onCompleted));
}

void RankMatchSearchTask::DoSendJoinHostRoom(u32 roomId, Action<Ptr<BattleUserData>> onCompleted) {
    WebSocketProtocol::SendRankMatchJoin(roomId, std::move(onCompleted));
}

// Has to call off the same kind of search that DoSendGetMatchingUser starts, because the base
// class uses whichever pair the subclass gives it.
void RankMatchSearchTask::DoSendCancelSearch(Action<> onCompleted) {
    WebSocketProtocol::SendCancelRankMatch(std::move(onCompleted));
}

void FreeMatchSearchTask::DoSendGetMatchingUser(Action<Ptr<BattleRoomData>> onCompleted) {
    WebSocketProtocol::SendGetFreeMatchUser(std::move(onCompleted));
}

void FreeMatchSearchTask::DoSendJoinHostRoom(u32 roomId, Action<Ptr<BattleUserData>> onCompleted) {
    WebSocketProtocol::SendFreeMatchJoin(roomId, std::move(onCompleted));
}

void FreeMatchSearchTask::DoSendCancelSearch(Action<> onCompleted) {
    WebSocketProtocol::SendCancelFreeMatch(std::move(onCompleted));
}

KELM_COMPONENT(RankMatchSearchTask)
KELM_COMPONENT(FreeMatchSearchTask)

} // namespace kelm::matching_top
