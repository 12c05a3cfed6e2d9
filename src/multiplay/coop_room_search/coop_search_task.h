#pragma once

#include "base/action.h"
#include "core/enums/room_guidance_type.h"
#include "platform/scene/component.h"
#include "userdata/rooms/room_data.h"

namespace kelm {

class SearchWaitUI;

namespace matching_top {

/// A search run step by step: each step calls back once it is done.
class ISearchTask {
public:
    virtual ~ISearchTask() = default;
    virtual void Validate(Action<> onCompleted) = 0;
    virtual void Send(Action<> onCompleted) = 0;
    virtual void DoSuccess(Action<> onCompleted) = 0;
    virtual void Cancel(Action<> onCompleted) = 0;
};

/// Looks for co-op rooms over the wait dialog, which it leaves open for the caller to close. A cancel drops
/// the answer that comes after it.
class CoopSearchTask : public Component, public ISearchTask {
public:
    void Play(u32 liveId, ROOM_GUIDANCE_TYPE type, string name, Action<PtrList<RoomSummaryData>> onCompleted);

    // The steps, one by one.
    void Validate(Action<> onCompleted) override { onCompleted(); }
    void Send(Action<> onCompleted) override;
    void DoSuccess(Action<> onCompleted) override;
    void Cancel(Action<> onCompleted = {}) override;

private:
    Ref<SearchWaitUI> m_searchWaitUI;
    /// Seconds that an offline search waits.
    float m_offlineWaitTime = 2;
    bool m_isCancel = false;
    u32 m_liveID = 0;
    ROOM_GUIDANCE_TYPE m_roomGuidanceType = ROOM_GUIDANCE_TYPE::NONE;
    string m_ownerName;
    PtrList<RoomSummaryData> m_roomList;
    KELM_FIELDS(m_searchWaitUI, m_offlineWaitTime)
};

} // namespace matching_top
} // namespace kelm
