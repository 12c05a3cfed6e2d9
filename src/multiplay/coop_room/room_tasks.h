#pragma once

#include "base/action.h"
#include "base/ptr.h"
#include "base/ref.h"
#include "core/task.h"

// The ways out of a multiplayer room: leaving by choice, a room that has gone, and a lost link.
namespace kelm {

class SceneNode;

/// Asks, tells the room and disconnects. `onCompleted` runs only when the player confirmed.
class LeaveBaseTask {
public:
    void Play(Action<> onCompleted);
    static void DoCheckLeave(Action<> onCompleted);
    void SendLeave(Action<> onCompleted) const;
    /// Set once the room has answered the leave, so that the disconnection that follows is no error.
    bool IsLeaved() const { return *m_isLeaved; }

protected:
    /// Tells the room; completes whatever it answers, and at once while the link is down.
    using Sender = void (*)(Action<> onCompleted);
    explicit LeaveBaseTask(Sender doSendLeave) : m_doSendLeave(doSendLeave) {}

private:
    Sender m_doSendLeave;
    /// Shared with the running chain, which may outlive the scene that holds the task.
    Ptr<bool> m_isLeaved = New<bool>(false);
};

class CoopLeaveTask : public LeaveBaseTask {
public:
    CoopLeaveTask() : LeaveBaseTask(&DoSendLeave) {}
    static void DoSendLeave(Action<> onCompleted);
};

class BattleLeaveTask : public LeaveBaseTask {
public:
    BattleLeaveTask() : LeaveBaseTask(&DoSendLeave) {}
    static void DoSendLeave(Action<> onCompleted);
};

/// The room was broken up, the player was removed or its time ran out: disconnect and say so.
namespace CommonRoomBreakTask {
void Play(Action<> onCompleted);
void OpenMessageWindow(Action<> onCompleted);
} // namespace CommonRoomBreakTask

/// The link failed: say so, unless the scene has gone, and go back to the lobby.
namespace NetworkErrorTask {
void Play(const Ref<SceneNode>& scene, Action<> onCompleted = {});
void OpenMessageWindow(const Ref<SceneNode>& scene, Action<> onCompleted);
} // namespace NetworkErrorTask

/// Only disconnects.
class LeaveTask {
public:
    void Init();
    void Play(Action<> onCompleted);

private:
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm
