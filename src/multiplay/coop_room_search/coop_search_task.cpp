/*
 * Runs one search as a chain in which a step starts when the one before it calls back: validate,
 * open the wait dialog, then ask the server or, offline, just wait, and last play the success
 * animation. The rooms travel in m_roomList from the answer to the end of the chain. A cancel
 * stops the chain by withholding the next callback, so the caller's callback does not run.
 */
#include "multiplay/coop_room_search/coop_search_task.h"

#include "core/kelm_utils.h"
#include "core/task.h"
#include "multiplay/coop_room_search/search_wait_ui.h"
#include "protocol/protocol.h"
#include "userdata/requests/lobby_requests.h"

namespace kelm::matching_top {

void CoopSearchTask::Play(u32 liveId, ROOM_GUIDANCE_TYPE type, string name,
                          Action<PtrList<RoomSummaryData>> onCompleted) {
    // Cleared for each run, or a cancel of the last search would make this one drop its answer
    // too.
    m_isCancel = false;
    m_searchWaitUI->mReleasedSearchCancelUI = Weak(this, [this] { Cancel(); });
    m_liveID = liveId;
    m_roomGuidanceType = type;
    m_ownerName = std::move(name);

    SingleTaskWithLog task;
    task.Add("Validate", Weak(this, &CoopSearchTask::Validate));
    task.Add("m_searchWaitUI.Open", Weak(this, [this](Action<> next) { m_searchWaitUI->Open(next); }));
    if (KelmUtils::IsOffline()) {
        task.Add("CallWaitForSeconds", Weak(this, [this](Action<> next) {
                     m_searchWaitUI->CallWaitForSeconds(m_offlineWaitTime, next);
                 }));
    } else {
        task.Add("Send", Weak(this, &CoopSearchTask::Send));
    }
    task.Add("DoSuccess", Weak(this, &CoopSearchTask::DoSuccess));
    task.Play("CoopSearchTask.Play", Weak(this, [this, onCompleted] { onCompleted(m_roomList); }));
}

void CoopSearchTask::Send(Action<> onCompleted) {
    Protocol::SendGetCoopRoomList(m_liveID, m_roomGuidanceType, m_ownerName,
                                  Weak(this, [this, onCompleted](const PtrList<RoomSummaryData>& rooms) {
                                      if (m_isCancel) return;
                                      m_roomList = rooms;
                                      onCompleted();
                                  }));
}

void CoopSearchTask::DoSuccess(Action<> onCompleted) {
    // Offline there is no Send to check the flag, so a cancel during the wait is caught here.
    if (m_isCancel) return;
    m_searchWaitUI->PlaySuccess(std::move(onCompleted));
}

void CoopSearchTask::Cancel(Action<> onCompleted) {
    Protocol::Cancel();
    m_isCancel = true;
    m_searchWaitUI->Close();
    if (onCompleted) onCompleted();
}

KELM_COMPONENT(CoopSearchTask)

} // namespace kelm::matching_top
