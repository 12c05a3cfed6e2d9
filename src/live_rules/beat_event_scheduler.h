#pragma once

#include "base/event.h"
#include "base/list.h"

namespace kelm {

/// Seconds per beat. At 0 bpm no beat after the first ever comes.
inline float OneBeatTime(u32 bpm) {
    return bpm == 0 ? 1e30f : 60.f / static_cast<float>(bpm);
}

/// Walks entries that have a `Beat`, in ascending order, against the song's playback time.
template <class Entry>
class BeatEventScheduler {
public:
    Event<Entry> OnExecute;

    BeatEventScheduler(u32 bpm, List<Entry> scheduleList) {
        SetBpm(bpm);
        SetSchedule(std::move(scheduleList));
        Init(0);
    }

    void SetBpm(u32 bpm) {
        m_bpm = bpm;
        m_oneBeatTime = OneBeatTime(bpm);
    }
    /// Keeps the position: `Init` follows.
    void SetSchedule(List<Entry> scheduleList) { m_schedule = std::move(scheduleList); }
    /// Goes on from that entry; past the list, it has ended.
    void Init(int startIndex) {
        m_index = startIndex;
        m_current = GetSchedule(startIndex);
    }
    /// The entry at that index, or nothing.
    const Entry* GetSchedule(int index) const {
        return m_schedule.HasIndex(index) ? &m_schedule[index] : nullptr;
    }
    bool IsEnd() const { return !m_current; }

    /// Fires at most one entry; others that are overdue follow in the next calls.
    void Update(float musicTime) {
        if (!m_current || musicTime < m_current->Beat * m_oneBeatTime) return;
        const Entry fired = *m_current; // a listener may replace the list
        m_current = GetSchedule(++m_index);
        OnExecute(fired);
    }
    void Dispose() { OnExecute.Clear(); }

private:
    u32 m_bpm = 0;
    float m_oneBeatTime = 0;
    List<Entry> m_schedule;
    int m_index = 0;
    const Entry* m_current = nullptr;
};

} // namespace kelm
