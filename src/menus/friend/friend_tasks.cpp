/*
 * Runs the five friend actions through one chain: confirm, check the friend limit where it
 * applies, send, then record the new status and announce it. What differs between actions sits in
 * the FriendAction constants, and each task class only picks one and supplies the Task to run. A
 * step goes on by calling its `next`, so a step that doesn't call it stops the run there. The
 * steps reach the entry through m_data, which has to be set before the chain plays.
 */
#include "menus/friend/friend_tasks.h"

#include "master/texts/enum_string.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/requests/social_requests.h"

namespace kelm::friends {

/// What one action asks, sends and becomes.
struct FriendAction {
    // Formatted with the producer's name before it is shown.
    DIALOG_TEXT_ID check;
    /// For the actions that may make a friendship; none for the others.
    optional<DIALOG_TEXT_ID> limit;
    // Calls its Action once the request has succeeded, which is what moves the chain on to
    // OnSuccess.
    void (*send)(const FriendData&, Action<>);
    // The status the entry takes locally after success; cancelling, rejecting and deleting all
    // lead to NONE.
    FRIEND_STATUS result;
    SYSTEM_TEXT_ID message;
};

namespace {

using enum FRIEND_STATUS;

// Request and accept carry a limit text because their tasks derive from FriendLimitTaskBase, which
// dereferences it.
const FriendAction REQUEST_ACTION{DIALOG_TEXT_ID::FRIEND_REQUEST, DIALOG_TEXT_ID::FRIEND_LIMIT_REQUEST,
                                  Protocol::SendFriendRequest, REQUEST,
                                  SYSTEM_TEXT_ID::FRIEND_REQUEST_COMPLETE_MESSAGE};
const FriendAction REQUEST_CANCEL_ACTION{DIALOG_TEXT_ID::FRIEND_REQUEST_CANCEL,
                                         {},
                                         Protocol::SendFriendRequestCancel,
                                         NONE,
                                         SYSTEM_TEXT_ID::FRIEND_REQUEST_CANCEL_COMPLETE_MESSAGE};
const FriendAction ACCEPT_ACTION{DIALOG_TEXT_ID::FRIEND_ACCEPT, DIALOG_TEXT_ID::FRIEND_LIMIT_ACCEPT,
                                 Protocol::SendFriendAccept, FRIEND,
                                 SYSTEM_TEXT_ID::FRIEND_ACCEPT_COMPLETE_MESSAGE};
const FriendAction REJECT_ACTION{DIALOG_TEXT_ID::FRIEND_REJECT,
                                 {},
                                 Protocol::SendFriendReject,
                                 NONE,
                                 SYSTEM_TEXT_ID::FRIEND_REJECT_COMPLETE_MESSAGE};
const FriendAction DELETE_ACTION{DIALOG_TEXT_ID::FRIEND_DELETE,
                                 {},
                                 Protocol::SendFriendDelete,
                                 NONE,
                                 SYSTEM_TEXT_ID::FRIEND_DELETE_COMPLETE_MESSAGE};

} // namespace

void FriendTaskBase::PlayOnce(const Ptr<FriendData>& data, Task& task, Action<> onCompleted) {
    m_data = data;
    // The steps capture `this` and not the entry, so a chain built once serves every later entry
    // through m_data. Adding them again would ask and send twice in one run. The flag belongs to
    // the object, so the same Task must be passed each time.
    if (!m_isBuilt) AddSteps(task);
    m_isBuilt = true;
    task.Play(std::move(onCompleted));
}

void FriendTaskBase::AddSteps(Task& task) {
    task.Add("OpenCheckDialog", [this](Action<> next) { OpenCheckDialog(std::move(next)); });
    // Virtual, and empty in the base. The place in the order matters: the limit is checked after
    // the question but before anything is sent.
    AddLimitStep(task);
    task.Add("Send", [this](Action<> next) { Send(std::move(next)); });
    task.Add("OnSuccess", [this](Action<> next) { OnSuccess(std::move(next)); });
}

void FriendTaskBase::OpenCheckDialog(Action<> next) {
    OpenOkCancel(FormatMessage(m_action.check, m_data->Name()), std::move(next));
}

void FriendTaskBase::Send(Action<> next) {
    m_action.send(*m_data, std::move(next));
}

void FriendTaskBase::OnSuccess(Action<> next) {
    // Changes the entry the caller passed in, so the new status is already set when onCompleted
    // runs.
    m_data->SetStatus(m_action.result);
    OpenInfoBarUI(m_action.message);
    next();
}

void FriendLimitTaskBase::PlayOnce(int friendCount, const Ptr<FriendData>& data, Task& task,
                                   Action<> onCompleted) {
    // Stored on every run, since the reused step reads the member and would otherwise judge by an
    // earlier count.
    m_friendCount = friendCount;
    FriendTaskBase::PlayOnce(data, task, std::move(onCompleted));
}

void FriendLimitTaskBase::AddLimitStep(Task& task) {
    task.Add("OpenLimitDialog", [this](Action<> next) { OpenLimitDialog(std::move(next)); });
}

void FriendLimitTaskBase::OpenLimitDialog(Action<> next) {
    // With a limit of 50, a count of 49 goes on and a count of 50 stops.
    if (m_friendCount < static_cast<int>(MngPlayerData::MaxFriend())) return next();
    // `next` is dropped here, so neither the request nor onCompleted follows.
    OpenOk(*m_action.limit);
}

RequestTask::RequestTask() : FriendLimitTaskBase(REQUEST_ACTION) {}

void RequestTask::Play(int friendCount, const Ptr<FriendData>& data, Action<> onCompleted) {
    PlayOnce(friendCount, data, m_task, std::move(onCompleted));
}

RequestCancelTask::RequestCancelTask() : FriendTaskBase(REQUEST_CANCEL_ACTION) {}

void RequestCancelTask::Play(const Ptr<FriendData>& data, Action<> onCompleted) {
    PlayOnce(data, m_task, std::move(onCompleted));
}

AcceptTask::AcceptTask() : FriendLimitTaskBase(ACCEPT_ACTION) {}

void AcceptTask::Play(int friendCount, const Ptr<FriendData>& data, Action<> onCompleted) {
    PlayOnce(friendCount, data, m_task, std::move(onCompleted));
}

RejectTask::RejectTask() : FriendTaskBase(REJECT_ACTION) {}

void RejectTask::Play(const Ptr<FriendData>& data, Action<> onCompleted) {
    // This task bypasses PlayOnce and its built flag, so it sets m_data itself and adds the steps
    // to a fresh task on each run.
    m_data = data;
    SingleTask task;
    AddSteps(task);
    task.Play(std::move(onCompleted));
}

DeleteTask::DeleteTask() : FriendTaskBase(DELETE_ACTION) {}

void DeleteTask::Play(const Ptr<FriendData>& data, Action<> onCompleted) {
    PlayOnce(data, m_task, std::move(onCompleted));
}

} // namespace kelm::friends
