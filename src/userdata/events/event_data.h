/*
 * Pairs a server's event record with its event row. The constructors all end in the pointer one,
 * where the row is found once; after that the id, name, times and status are read from the record,
 * and the row supplies the web view's file name.
 */
#pragma once

#include "master/events/event.h"
#include "protocol/records/ranking_records.h"
#include "userdata/record.h"

namespace kelm {

/// A running or recent event, with its event row taken when it is made.
class EventData : public SharedWrapper<EventDataP> {
public:
    EventData() : EventData(EventDataP{}) {}
    explicit EventData(EventDataP data) : EventData(New<EventDataP>(std::move(data))) {}
    /// An unknown event takes the first row of the table.
    explicit EventData(Ptr<EventDataP> data);

    u32 EventId() const { return m_data->event_id; }
    const string& EventName() const { return m_data->event_name; }
    EVENT_TYPE EventType() const { return m_data->event_type; }
    const string& SpriteName() const { return m_data->sprite_name; }
    bool IsEventRanking() const { return m_data->event_ranking_flag == 1; }
    // For an unknown event this is the first row's file name, while the id and name are still the
    // record's own.
    string WebViewFilename() const { return OrEmpty(m_mst).WebViewFilename(); }

    u32 BeginTimeUt() const { return m_data->begin_time; }
    u32 EndTimeUt() const { return m_data->end_time; }
    u32 CalcBeginTimeUt() const { return m_data->calc_begin_time; }
    u32 CalcEndTimeUt() const { return m_data->calc_end_time; }
    EVENT_STATUS EventStatus() const { return m_data->event_status; }
    // `NONE` counts as running and `CALC` as result.
    bool IsRunning() const { return ContainsAny(EventStatus(), EVENT_STATUS::NONE, EVENT_STATUS::RUNNING); }
    bool IsResult() const { return ContainsAny(EventStatus(), EVENT_STATUS::CALC, EVENT_STATUS::RESULT); }

private:
    Ptr<EventMst> m_mst;
};

KELM_TO_WITH_MST(EventDataExt, EventData)

} // namespace kelm
