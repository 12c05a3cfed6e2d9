/*
 * Builds the ways out of a room as chains of steps, where a step hands control on by calling its
 * `next`. Leaving by choice asks, tells the room and then disconnects; a broken room disconnects
 * before its message, and a lost link shows its message before the lobby loads. The co-op and
 * battle variants share the whole chain and differ only in the request they send. The leave flag
 * lives in the task between runs, so every run starts by clearing it.
 */
#include "multiplay/coop_room/room_tasks.h"

#include "core/enums/local_system_text_id.h"
#include "doors/matching_top_scene.h"
#include "master/texts/local_system_text.h"
#include "realtime/web_socket_protocol.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/text/label_ext.h"
#include "userdata/rooms/room_requests.h"

namespace kelm {

void LeaveBaseTask::Play(Action<> onCompleted) {
    // A task may be replayed, so an answer from an earlier run must not count for this one.
    m_isLeaved = false;
    SingleTaskWithLog task;
    task.Add("DoCheckLeave", &DoCheckLeave);
    task.Add("SendLeave", Weak(this, &LeaveBaseTask::SendLeave));
    task.Add("Disconnect", [](Action<> next) { WebSocketProtocol::Disconnect(next); });
    task.Play("LeaveBaseTask.Play", std::move(onCompleted));
}

void LeaveBaseTask::DoCheckLeave(Action<> onCompleted) {
    OpenOkCancel(DIALOG_TEXT_ID::MULTI_PLAY_LEAVE_COMPLETE, std::move(onCompleted));
}

void LeaveBaseTask::SendLeave(Action<> onCompleted) {
    // The flag is set before the chain moves on to its disconnect step, so whoever notices the
    // link going down can already read `IsLeaved()` as true.
    DoSendLeave(Weak(this, [this, onCompleted] {
        m_isLeaved = true;
        onCompleted();
    }));
}

void CoopLeaveTask::DoSendLeave(Action<> onCompleted) {
    if (WebSocketProtocol::IsNotConnect()) return onCompleted();
    WebSocketProtocol::SendCoopRoomLeave(std::move(onCompleted));
}

void BattleLeaveTask::DoSendLeave(Action<> onCompleted) {
    if (WebSocketProtocol::IsNotConnect()) return onCompleted();
    WebSocketProtocol::SendBattleRoomLeave(std::move(onCompleted));
}

void CommonRoomBreakTask::Play(Action<> onCompleted) {
    SingleTaskWithLog task;
    task.Add("Disconnect", [](Action<> next) { WebSocketProtocol::Disconnect(next); });
    task.Add("OpenMessageWindow", &OpenMessageWindow);
    task.Play("CommonRoomBreakTask.Play", std::move(onCompleted));
}

void CommonRoomBreakTask::OpenMessageWindow(Action<> onCompleted) {
    // A question that is still open is closed first, so that the message does not share the screen
    // with it.
    OkCancelDialogUI::Close();
    OkDialogUI::OpenWithoutTitle(SYSTEM_TEXT_ID::MULTI_PLAY_ROOM_BREAK, std::move(onCompleted));
}

void NetworkErrorTask::Play(const Ref<SceneNode>& scene, Action<> onCompleted) {
    SingleTaskWithLog task;
    task.Add("OpenMessageWindow", [scene](Action<> next) { OpenMessageWindow(scene, next); });
    task.Add("SendAndLoad", [](Action<> next) { MatchingTopDoor::SendAndLoad(true, true, next); });
    task.Play("NetworkErrorTask.Play", std::move(onCompleted));
}

void NetworkErrorTask::OpenMessageWindow(const Ref<SceneNode>& scene, Action<> onCompleted) {
    if (!scene) return onCompleted();
    OkCancelDialogUI::Close();
    OkDialogUI::Open(ToText(LOCAL_SYSTEM_TEXT_ID::ERROR_WEB_SOCKET_SERVER_ERROR_TITLE),
                     ToText(LOCAL_SYSTEM_TEXT_ID::ERROR_WEB_SOCKET_SERVER_ERROR_MESSAGE),
                     std::move(onCompleted));
}

void LeaveTask::Init() {
    // The chain is built once and kept; without this check each `Play` would add another
    // disconnect step.
    if (m_task) return;
    m_task.emplace();
    m_task->Add([](Action<> next) { WebSocketProtocol::Disconnect(next); });
}

void LeaveTask::Play(Action<> onCompleted) {
    Init();
    m_task->Play(std::move(onCompleted));
}

} // namespace kelm
