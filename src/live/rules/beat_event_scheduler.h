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

    BeatEventScheduler(u32 bpm, List<Entry> schedule)
        : m_oneBeatTime(OneBeatTime(bpm)), m_schedule(std::move(schedule)) {}

    /// Goes on from that entry.
    void Init(int startIndex) { m_index = startIndex; }

    /// Fires at most one entry; others that are overdue follow in the next calls.
    void Update(float musicTime) {
        if (m_schedule.HasIndex(m_index) && musicTime >= m_schedule[m_index].Beat * m_oneBeatTime)
            OnExecute(m_schedule[m_index++]);
    }

private:
    float m_oneBeatTime;
    List<Entry> m_schedule;
    int m_index = 0;
};

} // namespace kelm
