#pragma once

#include "master/quests/campus.h"
#include "protocol/records/quest_records.h"
#include "userdata/items/currency_data.h"
#include "userdata/items/reward_data.h"
#include "userdata/record.h"

#include <ranges>

namespace kelm {

/// An area of the campus and the event that runs there.
class CampusAreaData : public SharedWrapper<CampusAreaDataP> {
public:
    explicit CampusAreaData(Ptr<CampusAreaDataP> data) { Set(std::move(data)); }
    /// Over the reply's own area: a change made through the record shows in the reply.
    explicit CampusAreaData(const SharedValue<CampusAreaDataP>& data) : CampusAreaData(data.Shared()) {}
    /// Holds the payload handed in, not a copy, and joins it with its rows anew.
    void Set(Ptr<CampusAreaDataP> data);
    void Set(const SharedValue<CampusAreaDataP>& data) { Set(data.Shared()); }

    u32 CampusAreaId() const { return Data().campus_area_id; }
    /// As the server sent it, even when the area's default event stands in.
    u32 CampusEventId() const { return Data().campus_event_id; }
    bool IsNew() const { return Data().new_flag == 1; }
    bool IsViewed() const { return Data().view_flag == 1; }
    bool IsNotViewed() const { return !IsViewed(); }

    /// As the server sent it; a screen that draws the area checks its rows itself.
    AREA_STATUS AreaStatus() const { return Data().area_status; }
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

namespace CampusEventMstExt {
/// What the event gives, never fixed in place; made on the first call and kept by the row.
inline const Ptr<kelm::RewardData>& RewardData(const CampusEventMst& event) {
    if (!event.m_rewardData) event.m_rewardData = New<kelm::RewardData>(event);
    return event.m_rewardData;
}
} // namespace CampusEventMstExt

/// What a campus event gave, in currencies.
struct CampusEventEndData {
    PtrList<CurrencyData> m_currencyList;
};

namespace CampusAreaDataExt {
/// A record for each area, in order, made as the walk reaches it; each holds its entry of the list, which
/// must outlive the walk.
inline auto ToWithMst(const List<SharedValue<CampusAreaDataP>>& areas) {
    return ToWithMstOnDemand<CampusAreaData>(areas);
}
/// A made-up area, for playing without a server: the first event of the area, open or closed, new or not,
/// watched or not, each at random.
Ptr<CampusAreaData> CreateDummyData(u32 campusAreaId);
inline Ptr<CampusAreaData> CreateDummyData(const CampusAreaMst& area) {
    return CreateDummyData(area.CampusAreaId());
}
/// The same for an area of the table at random; null while the table is empty.
Ptr<CampusAreaData> CreateDummyDataAtRandom();
} // namespace CampusAreaDataExt

} // namespace kelm
