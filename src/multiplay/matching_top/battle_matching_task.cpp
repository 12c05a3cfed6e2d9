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

void BattleSearchBaseTask::SetCloseHandler(const Action<>& onClose) {
    WebSocketProtocol::mOnClose = onClose;
    // A link that breaks, or that a time-out takes down, never reports a close: the search hears of it as
    // lost, or it would go on searching over nothing.
    WebSocketProtocol::mOnDisconnect = onClose;
}

void BattleSearchBaseTask::Play(Matched onCompleted) {
    DoPlay(std::move(onCompleted));
}

Action<> BattleSearchBaseTask::Unless(const Ptr<bool>& isCancel, Action<> next) const {
    return [isCancel, next] {
        if (!*isCancel) next();
    };
}

void BattleSearchBaseTask::DoPlay(Matched onCompleted) {
    m_isCancel = New<bool>(false);
    const Ptr<bool> isCancel = m_isCancel;
    m_searchWaitUI->mReleasedSearchCancelUI = Weak(this, [this] { Cancel(); });

    SingleTaskWithLog task;
    task.Add("m_searchWaitUI.Open", Weak(this, [this](Action<> next) {
                 m_searchWaitUI->Open([] {});
                 next();
             }));
    if (KelmUtils::IsOffline()) {
        task.Add("CallWaitForSeconds", Weak(this, [this](Action<> next) {
                     m_searchWaitUI->CallWaitForSeconds(m_offlineWaitTime, next);
                 }));
    } else {
        task.Add("GetServerUrl", Weak(this, [this, isCancel](Action<> next) {
                     Protocol::SendGetMatchingServer(Weak(this, [this, isCancel, next](const string& url) {
                         m_serverUrl = url;
                         Unless(isCancel, next)();
                     }));
                 }));
        task.Add("Connect", Weak(this, [this, isCancel](Action<> next) {
                     WebSocketProtocol::Connect(m_serverUrl, Unless(isCancel, next));
                 }));
        // The guest joins as soon as both are told of the match, so the host listens for her from the start.
        const auto joined = New<Ptr<BattleUserData>>();
        const auto onJoined = New<Action<>>();
        task.Add("Send", Weak(this, [this, isCancel, joined, onJoined](Action<> next) {
                     SetCloseHandler(Weak(this, &BattleSearchBaseTask::OnClose));
                     WebSocketProtocol::recv_battle_room_join_notify_once.Clear();
                     WebSocketProtocol::recv_battle_room_join_notify_once +=
                         [joined, onJoined](const WebSocket::RecvBattleRoomJoinNotify& push) {
                             *joined = New<BattleUserData>(push.user_data);
                             if (*onJoined) std::exchange(*onJoined, {})();
                         };
                     DoSendGetMatchingUser(
                         Weak(this, [this, isCancel, next](const Ptr<BattleRoomData>& room) {
                             if (*isCancel) return;
                             SetCloseHandler({});
                             m_roomData = room;
                             next();
                         }));
                 }));
        task.Add("Join", Weak(this, [this, isCancel, joined, onJoined](Action<> next) {
                     const Action<> onCompleted = Unless(isCancel, next);
                     if (!m_roomData->IsHost()) return JoinHostRoom(onCompleted);
                     const Action<> take = Weak(this, [this, joined, onCompleted] {
                         m_userData = *joined;
                         onCompleted();
                     });
                     *joined ? take() : void(*onJoined = take);
                 }));
    }
    task.Add("DoSuccess", Weak(this, [this, isCancel](Action<> next) {
                 if (*isCancel) return;
                 m_searchWaitUI->PlaySuccess(next);
             }));
    task.Play("BattleSearchBaseTask.Play", Weak(this, [this, onCompleted] {
                  m_searchWaitUI->Close();
                  onCompleted(m_roomData, m_userData);
              }));
}

void BattleSearchBaseTask::JoinHostRoom(Action<> onCompleted) {
    WebSocketProtocol::recv_battle_room_join_notify_once.Clear();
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
    task.Play("BattleSearchBaseTask.Join", std::move(onCompleted));
}

void BattleSearchBaseTask::Cancel(Action<> onCompleted) {
    SetCloseHandler({});
    *m_isCancel = true;
    const Action<> close = Weak(this, [this, onCompleted] {
        m_searchWaitUI->Close();
        if (onCompleted) onCompleted();
    });
    if (WebSocketProtocol::IsNotConnect()) return close();
    SingleTaskWithLog task;
    task.Add("DoSendCancelSearch", Weak(this, &BattleSearchBaseTask::DoSendCancelSearch));
    task.Add("Disconnect", [](Action<> next) { WebSocketProtocol::Disconnect(next); });
    task.Play("BattleSearchBaseTask.Cancel", close);
}

void BattleSearchBaseTask::OnClose() {
    if (*m_isCancel) return;
    SetCloseHandler({});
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
