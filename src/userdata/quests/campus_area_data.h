#pragma once

#include "master/quests/campus.h"
#include "protocol/records/quest_records.h"
#include "userdata/items/currency_data.h"
#include "userdata/record.h"

#include <ranges>

namespace kelm {

/// An area of the campus and the event that runs there.
class CampusAreaData : public Wrapper<CampusAreaDataP> {
public:
    explicit CampusAreaData(const CampusAreaDataP& data) { Set(data); }
    void Set(const CampusAreaDataP& data);

    u32 CampusAreaId() const { return m_data.campus_area_id; }
    /// As the server sent it, even when the area's default event stands in.
    u32 CampusEventId() const { return m_data.campus_event_id; }
    bool IsNew() const { return m_data.new_flag == 1; }
    bool IsViewed() const { return m_data.view_flag != 0; }
    bool IsNotViewed() const { return !IsViewed(); }

    /// As the server sent it; a screen that draws the area checks its rows itself.
    AREA_STATUS AreaStatus() const { return m_data.area_status; }
    bool IsOpen() const { return AreaStatus() == AREA_STATUS::OPEN; }
    bool IsClose() const { return AreaStatus() == AREA_STATUS::CLOSE; }
    bool IsHide() const { return AreaStatus() == AREA_STATUS::HIDE; }
    const Ptr<CampusAreaMst>& AreaMst() const { return m_areaMst; }
    const Ptr<CampusEventMst>& EventMst() const { return m_eventMst; }
    KELM_FORWARD(OrEmpty(m_eventMst), CharaMstList)

private:
    Ptr<CampusAreaMst> m_areaMst;
    Ptr<CampusEventMst> m_eventMst;
};

/// What a campus event gave, in currencies.
struct CampusEventEndData {
    PtrList<CurrencyData> m_currencyList;
};

namespace CampusAreaDataExt {
/// A record for each area, in order, made as the walk reaches it.
inline auto ToWithMst(const List<CampusAreaDataP>& areas) {
    return areas |
           std::views::transform([](const CampusAreaDataP& area) { return New<CampusAreaData>(area); });
}
/// A made-up area, for playing without a server: the first event of the area, open or closed, new or not,
/// watched or not, each at random.
Ptr<CampusAreaData> CreateDummyData(u32 campusAreaId);
inline Ptr<CampusAreaData> CreateDummyData(const CampusAreaMst& area) {
    return CreateDummyData(area.CampusAreaId);
}
/// The same for an area of the table at random; null while the table is empty.
Ptr<CampusAreaData> CreateDummyDataAtRandom();
} // namespace CampusAreaDataExt

} // namespace kelm
