#pragma once

#include "master/events/event.h"
#include "protocol/records/ranking_records.h"
#include "userdata/record.h"

namespace kelm {

/// A running or recent event.
class EventData : public Wrapper<EventDataP> {
public:
    using Wrapper::Wrapper;
    u32 EventId() const { return m_data.event_id; }
    const string& EventName() const { return m_data.event_name; }
    EVENT_TYPE EventType() const { return m_data.event_type; }
    const string& SpriteName() const { return m_data.sprite_name; }
    bool IsEventRanking() const { return m_data.event_ranking_flag == 1; }
    /// An unknown event shows the page of the first one.
    string WebViewFilename() const;

    u32 BeginTimeUt() const { return m_data.begin_time; }
    u32 EndTimeUt() const { return m_data.end_time; }
    u32 CalcBeginTimeUt() const { return m_data.calc_begin_time; }
    u32 CalcEndTimeUt() const { return m_data.calc_end_time; }
    EVENT_STATUS EventStatus() const { return m_data.event_status; }
    bool IsRunning() const { return ContainsAny(EventStatus(), EVENT_STATUS::NONE, EVENT_STATUS::RUNNING); }
    bool IsResult() const { return ContainsAny(EventStatus(), EVENT_STATUS::CALC, EVENT_STATUS::RESULT); }
};

} // namespace kelm
