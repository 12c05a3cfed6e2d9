#pragma once

#include "master/table.h"

namespace kelm {

class RandomGenerator;

/// One appeal window of a live: it opens at a music time, in seconds, and stays open for `DURATION`.
class AppealTimeData {
public:
    static constexpr float DURATION = 1.0f;

    explicit AppealTimeData(float startTime) : m_startTime(startTime) {}

    float StartTime() const { return m_startTime; }
    float EndTime() const { return m_startTime + DURATION; }
    bool IsStarted(float musicTime) const { return musicTime >= m_startTime; }
    bool IsEnded(float musicTime) const { return musicTime >= EndTime(); }

private:
    float m_startTime;
};

/// One pattern of a song's appeal windows: the music times, in seconds and ascending, at which they open.
struct AppealTimingMst {
    KELM_ROW(AppealTimingMst, "appeal_timing", (u32, MusicId, musicId), (u32, PatternId, patternId),
             (List<float>, Timing, timing));

    /// A window for every entry of `Timing`, in order.
    List<AppealTimeData> GetAppealTimingData() const;
};
using AppealTimingMstListExtensions = MstListExtensions<AppealTimingMst>;
using AppealTimingTable = MasterTable<AppealTimingMst>;

/// How a live picks the pattern of its song's windows. A solo live draws one; the lives that several
/// clients share take the pattern id that the room sends, so that every client opens the same windows.
namespace AppealTimingMstExt {

/// No window without a row.
List<AppealTimeData> GetAppealTimingDataIfNotNull(const Ptr<AppealTimingMst>& row);
/// The first row of the pattern in list order, or nothing.
Ptr<AppealTimingMst> GetMstAtPatternId(const List<Ptr<AppealTimingMst>>& rows, u32 patternId);
/// A row drawn from `random`, or nothing from an empty list.
Ptr<AppealTimingMst> GetMstAtRandom(const List<Ptr<AppealTimingMst>>& rows, RandomGenerator& random);

} // namespace AppealTimingMstExt
} // namespace kelm
