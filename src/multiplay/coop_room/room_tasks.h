#pragma once

#include "base/action.h"
#include "base/object.h"
#include "base/ref.h"
#include "core/task.h"

// The ways out of a multiplayer room: leaving by choice, a room that has gone, and a lost link.
namespace kelm {

class SceneNode;

/// Asks, tells the room and disconnects. `onCompleted` runs only when the player confirmed. A task belongs
/// to its room scene and may be played again; what follows a step once the scene has gone is dropped.
class LeaveBaseTask : public Object {
public:
    void Play(Action<> onCompleted);
    static void DoCheckLeave(Action<> onCompleted);
    void SendLeave(Action<> onCompleted);
    /// Set once the room has answered this run's leave, so that the disconnection that follows is no error.
    bool IsLeaved() const { return m_isLeaved; }
    /// Tells the room; completes whatever it answers, and at once while the link is down.
    virtual void DoSendLeave(Action<> onCompleted) = 0;

private:
    bool m_isLeaved = false;
};

class CoopLeaveTask final : public LeaveBaseTask {
public:
    void DoSendLeave(Action<> onCompleted) override;
};

class BattleLeaveTask final : public LeaveBaseTask {
public:
    void DoSendLeave(Action<> onCompleted) override;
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
