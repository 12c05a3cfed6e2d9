/*
 * Turns a row of music times into appeal windows and picks which row a live uses, by pattern id or
 * by chance.
 */
#include "master/live/appeal_timing.h"

#include "core/random_utils.h"

namespace kelm {

List<AppealTimeData> AppealTimingMst::GetAppealTimingData() const {
    List<AppealTimeData> windows;
    // Times 10 and 25 give windows 10 to 11 and 25 to 26; an empty `Timing` gives none.
    for (const float start : Timing()) windows.emplace_back(start);
    return windows;
}

namespace AppealTimingMstExt {

List<AppealTimeData> GetAppealTimingDataIfNotNull(const Ptr<AppealTimingMst>& row) {
    return row ? row->GetAppealTimingData() : List<AppealTimeData>();
}

Ptr<AppealTimingMst> GetMstAtPatternId(const List<Ptr<AppealTimingMst>>& rows, u32 patternId) {
    return FindAt(rows, &AppealTimingMst::PatternId, patternId);
}

Ptr<AppealTimingMst> GetMstAtRandom(const List<Ptr<AppealTimingMst>>& rows, RandomGenerator& random) {
    return ElementAtRandom(rows, random);
}

} // namespace AppealTimingMstExt
} // namespace kelm
