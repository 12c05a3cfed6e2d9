#pragma once

#include "core/task.h"
#include "userdata/social/friend_data.h"

namespace kelm::friends {

struct FriendAction;

/// The steps every friend action shares: ask, send, and on the server's word change the entry's status and
/// say so. A cancel, the friend limit or a refusal ends the run; `onCompleted` runs only after a success.
class FriendTaskBase {
public:
    virtual ~FriendTaskBase() = default;

protected:
    explicit FriendTaskBase(const FriendAction& action) : m_action(action) {}

    /// Adds the steps to `task` the first time only, then plays it from its first step on `data`.
    void PlayOnce(const Ptr<FriendData>& data, Task& task, Action<> onCompleted);
    void AddSteps(Task& task);
    virtual void AddLimitStep(Task&) {}

    void OpenCheckDialog(Action<> next);
    void Send(Action<> next);
    void OnSuccess(Action<> next);

    const FriendAction& m_action;
    Ptr<FriendData> m_data;

private:
    bool m_isBuilt = false;
};

/// An action that may make a friendship, and so stops at the friend limit after the question.
class FriendLimitTaskBase : public FriendTaskBase {
protected:
    using FriendTaskBase::FriendTaskBase;

    void PlayOnce(int friendCount, const Ptr<FriendData>& data, Task& task, Action<> onCompleted);
    void AddLimitStep(Task& task) override;
    /// Goes on while `m_friendCount` is below the player's friend limit.
    void OpenLimitDialog(Action<> next);

    int m_friendCount = 0;
};

/// Sends a friend request.
class RequestTask : public FriendLimitTaskBase {
public:
    RequestTask();
    void Play(int friendCount, const Ptr<FriendData>& data, Action<> onCompleted);

private:
    SingleTaskReusable m_task;
};

/// Withdraws a request sent earlier.
class RequestCancelTask : public FriendTaskBase {
public:
    RequestCancelTask();
    void Play(const Ptr<FriendData>& data, Action<> onCompleted);

private:
    SingleTaskReusable m_task;
};

/// Accepts a request received.
class AcceptTask : public FriendLimitTaskBase {
public:
    AcceptTask();
    void Play(int friendCount, const Ptr<FriendData>& data, Action<> onCompleted);

private:
    SingleTaskReusable m_task;
};

/// Declines a request received; its chain is built anew on every run.
class RejectTask : public FriendTaskBase {
public:
    RejectTask();
    void Play(const Ptr<FriendData>& data, Action<> onCompleted);
};

/// Ends a friendship.
class DeleteTask : public FriendTaskBase {
public:
    DeleteTask();
    void Play(const Ptr<FriendData>& data, Action<> onCompleted);

private:
    SingleTaskReusable m_task;
};

} // namespace kelm::friends
