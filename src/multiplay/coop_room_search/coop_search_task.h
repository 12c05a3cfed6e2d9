#pragma once

#include "base/action.h"
#include "core/enums/room_guidance_type.h"
#include "platform/scene/component.h"
#include "userdata/rooms/room_data.h"

namespace kelm {

class SearchWaitUI;

/// Looks for co-op rooms over the wait dialog, which it leaves open for the caller to close. A cancel drops
/// the answer that comes after it.
class CoopSearchTask : public Component {
public:
    void Play(u32 liveId, ROOM_GUIDANCE_TYPE type, string name, Action<PtrList<RoomSummaryData>> onCompleted);

    // The steps, one by one.
    void Validate(Action<> onCompleted) { onCompleted(); }
    void Send(Action<> onCompleted);
    void DoSuccess(Action<> onCompleted);
    void Cancel(Action<> onCompleted = {});

private:
    Ref<SearchWaitUI> m_searchWaitUI;
    /// Seconds that an offline search waits.
    float m_offlineWaitTime = 2;
    bool m_isCancel = false;
    u32 m_liveId = 0;
    ROOM_GUIDANCE_TYPE m_type = ROOM_GUIDANCE_TYPE::NONE;
    string m_name;
    PtrList<RoomSummaryData> m_roomList;
    KELM_FIELDS(m_searchWaitUI, m_offlineWaitTime)
};

} // namespace kelm
