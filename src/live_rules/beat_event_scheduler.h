#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ptr.h"

#include <concepts>
#include <limits>
#include <optional>

namespace kelm {

/// Something that happens on a beat of the song.
class IBeatData {
public:
    /// Beats from the song's start, fractions allowed.
    virtual float Beat() const = 0;

protected:
    IBeatData() = default;
    IBeatData(const IBeatData&) = default;
    IBeatData& operator=(const IBeatData&) = default;
    ~IBeatData() = default;
};

/// Seconds per beat, 60 / bpm. At 0 bpm a beat never ends.
inline float OneBeatTime(u32 bpm) {
    return bpm == 0 ? std::numeric_limits<float>::infinity() : 60.f / static_cast<float>(bpm);
}

/// Walks entries in ascending beat order against the song's playback time. The list is shared with whoever
/// gave it, never copied: a chart's lists outlive the chart's unloading while a scheduler holds them.
template <class Entry>
requires std::derived_from<Entry, IBeatData>
class BeatEventScheduler {
public:
    using ScheduleList = Ptr<const List<Entry>>;

    BeatEventScheduler(u32 bpm, ScheduleList scheduleList) {
        SetBpm(bpm);
        SetSchedule(std::move(scheduleList));
        Init(0);
    }

    /// Raised with each entry whose beat has come.
    Action<const Entry&> OnExecute;

    void SetBpm(u32 bpm) {
        m_bpm = bpm;
        m_oneBeatTime = OneBeatTime(bpm);
    }
    /// Keeps the position and the entry that waits: `Init` follows.
    void SetSchedule(ScheduleList scheduleList) { m_scheduleList = std::move(scheduleList); }
    /// Goes on from that entry; past the list, it has ended.
    void Init(int startIndex) {
        m_index = startIndex;
        m_schedule = GetSchedule(startIndex);
        m_isEnd = !m_schedule;
    }
    /// The entry at that index, or nothing.
    std::optional<Entry> GetSchedule(int index) const {
        if (!m_scheduleList || !m_scheduleList->HasIndex(index)) return std::nullopt;
        return (*m_scheduleList)[index];
    }
    bool IsEnd() const { return m_isEnd; }

    /// Fires at most one entry; others that are overdue follow in the next calls.
    void Update(float musicTime) {
        if (m_isEnd || musicTime < m_schedule->Beat() * m_oneBeatTime) return;
        const Entry fired = *m_schedule; // a listener may start the walk again
        OnExecute(fired);
        m_schedule = GetSchedule(++m_index);
        m_isEnd = !m_schedule;
    }
    void Dispose() { OnExecute = nullptr; }

private:
    ScheduleList m_scheduleList;
    /// A copy, so that a new list leaves it as it was.
    std::optional<Entry> m_schedule;
    int m_index = 0;
    u32 m_bpm = 0;
    float m_oneBeatTime = 0;
    bool m_isEnd = false;
};

} // namespace kelm
