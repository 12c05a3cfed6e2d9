/*
 * Turns the ending's tables into timed records without touching any widget. Pictures share the
 * time in equal steps. Credit rows are stacked first and timed in a second pass, because the speed
 * depends on the height of the whole stack.
 */
#include "story/ending/credit_layout.h"

#include "master/story/ending.h"

namespace kelm::ending {

PictureSchedule CreatePictureData(const List<Ptr<EndingPictureMst>>& rows, float startOffset, float endTime,
                                  float interval, float fadeInTime, float fadeOutTime) {
    PictureSchedule schedule;
    // With 4 rows from 5 s to 45 s the step is 10 s, and the pictures start at 5, 15, 25 and 35 s.
    // An empty table counts as one row, to avoid dividing by zero.
    schedule.m_timeStep = (endTime - startOffset) / float(std::max(rows.Count(), 1));
    for (int i = 0; i < rows.Count(); ++i)
        schedule.m_pictures.push_back(
            {rows[i]->PictTextureName(), startOffset + schedule.m_timeStep * float(i), {}});
    // A 10 s step with an interval and fades of 1 s each keeps the picture for 7 s.
    const float keep = schedule.m_timeStep - interval - fadeInTime - fadeOutTime;
    schedule.m_fadeTimeData = {fadeInTime, std::max(keep, 0.f), fadeOutTime};
    return schedule;
}

List<ScrollObjectData> ScrollObjectData::CreateFromCreditMst(const CreditMst& row, float y, float height) {
    using enum Position;
    if (CreditMstExt::IsCenter(row)) return {{Center, row.TextL(), y, height}};
    List<ScrollObjectData> objects;
    if (!CreditMstExt::IsEmptyLeft(row)) objects.push_back({Left, row.TextL(), y, height});
    if (!CreditMstExt::IsEmptyRight(row)) objects.push_back({Right, row.TextR(), y, height});
    return objects;
}

void ScrollObjectData::Setup(float offsetTime, float secPerHeight, float screenHeight) {
    m_startingTime = offsetTime + secPerHeight * m_positionY;
    m_endTime = secPerHeight * (screenHeight + m_height);
}

List<ScrollObjectData> LayOutCredits(const List<Ptr<CreditMst>>& rows, const Func<float(CreditMst)>& heightOf,
                                     float screenHeight, float startTime, float endTime) {
    List<ScrollObjectData> objects;
    float y = 0;
    for (const Ptr<CreditMst>& row : rows) {
        if (CreditMstExt::IsTop(*row) || CreditMstExt::IsBottom(*row)) continue;
        const float height = heightOf(*row);
        for (ScrollObjectData& object : ScrollObjectData::CreateFromCreditMst(*row, y, height))
            objects.push_back(std::move(object));
        // A row that made no object still takes up its height, which leaves a gap.
        y += height;
    }
    if (objects.empty()) return objects;

    // Two rows of 30 on a screen of 720, from 6 s to 84 s, give a distance of 780 and 0.1 s per
    // unit. The second row starts at 9 s, takes 75 s and is gone at 84 s.
    const float distance = objects.back().m_positionY + objects.back().m_height + screenHeight;
    const float secPerHeight = (endTime - startTime) / distance;
    for (ScrollObjectData& object : objects) object.Setup(startTime, secPerHeight, screenHeight);
    return objects;
}

} // namespace kelm::ending
