#include "multiplay/matching_top/battle_matching_task.h"

#include "core/task.h"
#include "multiplay/coop_room_search/search_wait_ui.h"
#include "realtime/messages/battle.h"
#include "realtime/web_socket_protocol.h"
#include "userdata/requests/lobby_requests.h"
#include "userdata/rooms/battle_room_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::matching_top {

namespace {

/// Connects afresh to the matching server, then calls back with its address.
void Reconnect(Action<string> onConnected) {
    WebSocketProtocol::Disconnect([onConnected] {
        Protocol::SendGetMatchingServer([onConnected](const string& url) {
            WebSocketProtocol::ConnectWithoutCacheCheck(url, [onConnected, url] { onConnected(url); });
        });
    });
}

void CancelSearch(const Ptr<bool>& isCancel, bool isRankMatch, const Ref<SearchWaitUI>& wait) {
    if (std::exchange(*isCancel, true)) return;
    isRankMatch ? WebSocketProtocol::SendCancelRankMatch() : WebSocketProtocol::SendCancelFreeMatch();
    if (wait) wait->Close();
}

} // namespace

void BattleMatchingTask::Play(const Ref<SearchWaitUI>& wait, bool isRankMatch, Matched onMatched) {
    m_wait = wait;
    m_isRankMatch = isRankMatch;
    m_isCancel = New<bool>(false);
    const Ptr<bool> isCancel = m_isCancel;
    m_wait->mReleasedSearchCancelUI = [isCancel, isRankMatch, wait] {
        CancelSearch(isCancel, isRankMatch, wait);
    };
    m_wait->Open([] {});
    const auto room = New<Ptr<BattleRoomData>>();
    const auto opponent = New<Ptr<BattleUserData>>();
    SingleTask task;
    task.Add("Reconnect", [isCancel](Action<> next) {
        Reconnect([isCancel, next](const string&) {
            if (!*isCancel) next();
        });
    });
    // The guest joins as soon as both are told of the match, so the host listens for her from the start.
    const auto joined = New<Ptr<BattleUserData>>();
    const auto onJoined = New<Action<>>();
    task.Add("Search", [isCancel, isRankMatch, room, joined, onJoined](Action<> next) {
        WebSocketProtocol::recv_battle_room_join_notify_once.Clear();
        WebSocketProtocol::recv_battle_room_join_notify_once +=
            [joined, onJoined](const WebSocket::RecvBattleRoomJoinNotify& push) {
                *joined = New<BattleUserData>(push.user_data);
                if (*onJoined) std::exchange(*onJoined, {})();
            };
        const auto onFound = [isCancel, room, next](const Ptr<BattleRoomData>& found) {
            if (*isCancel) return;
            *room = found;
            next();
        };
        isRankMatch ? WebSocketProtocol::SendGetRankMatchUser(onFound)
                    : WebSocketProtocol::SendGetFreeMatchUser(onFound);
    });
    task.Add("Join", [isCancel, isRankMatch, room, opponent, joined, onJoined](Action<> next) {
        if ((*room)->IsHost()) {
            const Action<> take = [isCancel, opponent, joined, next] {
                if (*isCancel) return;
                *opponent = *joined;
                next();
            };
            return *joined ? take() : void(*onJoined = take);
        }
        WebSocketProtocol::recv_battle_room_join_notify_once.Clear();
        const auto onJoined = [isCancel, opponent, next](const Ptr<BattleUserData>& host) {
            if (*isCancel) return;
            *opponent = host;
            next();
        };
        isRankMatch ? WebSocketProtocol::SendRankMatchJoin((*room)->RoomID(), onJoined)
                    : WebSocketProtocol::SendFreeMatchJoin((*room)->RoomID(), onJoined);
    });
    task.Add("PlaySuccess", [wait](Action<> next) { wait->PlaySuccess(next); });
    task.Play("BattleMatchingTask.Play", [wait, room, opponent, onMatched] {
        if (wait) wait->Close();
        onMatched(*room, *opponent);
    });
}

void BattleMatchingTask::Cancel() {
    CancelSearch(m_isCancel, m_isRankMatch, m_wait);
}

} // namespace kelm::matching_top
