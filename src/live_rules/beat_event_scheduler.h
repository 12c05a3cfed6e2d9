#pragma once

#include "base/event.h"
#include "base/list.h"

#include <optional>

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
    /// Keeps the position and the entry that waits: `Init` follows.
    void SetSchedule(List<Entry> scheduleList) { m_scheduleList = std::move(scheduleList); }
    /// Goes on from that entry; past the list, it has ended.
    void Init(int startIndex) {
        m_index = startIndex;
        m_schedule = GetSchedule(startIndex);
    }
    /// The entry at that index, or nothing.
    std::optional<Entry> GetSchedule(int index) const {
        if (!m_scheduleList.HasIndex(index)) return std::nullopt;
        return m_scheduleList[index];
    }
    bool IsEnd() const { return !m_schedule; }

    /// Fires at most one entry; others that are overdue follow in the next calls.
    void Update(float musicTime) {
        if (!m_schedule || musicTime < m_schedule->Beat * m_oneBeatTime) return;
        const Entry fired = *m_schedule; // a listener may start the walk again
        OnExecute(fired);
        m_schedule = GetSchedule(++m_index);
    }
    void Dispose() { OnExecute.Clear(); }

private:
    List<Entry> m_scheduleList;
    /// A copy, so that a new list leaves it as it was.
    std::optional<Entry> m_schedule;
    int m_index = 0;
    u32 m_bpm = 0;
    float m_oneBeatTime = 0;
};

} // namespace kelm
