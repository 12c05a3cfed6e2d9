// The campus: which areas are open, which event runs in each, and the rewards of watching one.

#include "master/quests/campus.h"
#include "core/sequence.h"
#include "master/items/reward.h"
#include "protocol/messages/campus.h"
#include "server/player.h"
#include "server/tables.h"

namespace kelm::server {
namespace {

/// Game days, which begin at midnight, UTC+9.
u32 DayOf(u32 time) {
    return (time + 9 * 3600) / 86400;
}

bool IsOpen(const Call& call, const CampusAreaMst& area) {
    const Ptr<CampusAreaOpenMst> open = CampusAreaOpenTable::FindAtCampusAreaId(area.CampusAreaId());
    const auto cleared = std::ranges::count_if(call.account.state.quest_list,
                                               [](const QuestDataP& quest) { return quest.clear_flag != 0; });
    return !open || cleared >= open->ClearedQuests();
}

/// An open area takes its events in turn, one a game day; a closed one, or one without events, has its
/// default, which nobody stands in.
Ptr<CampusEventMst> CurrentEvent(const Call& call, const CampusAreaMst& area) {
    const List<Ptr<CampusEventMst>> events = CampusEventTable::FindAllIf([&](const CampusEventMst& event) {
        return event.CampusAreaId() == area.CampusAreaId() &&
               event.CampusEventId() != area.DefaultCampusEventId();
    });
    if (events.empty() || !IsOpen(call, area))
        return CampusEventTable::FindOrEmpty(&CampusEventMst::CampusEventId, area.DefaultCampusEventId());
    return events[DayOf(call.now) % events.size()];
}

bool IsViewed(const Call& call, const CampusAreaMst& area, const CampusEventMst& event) {
    if (event.IsNotExistChara()) return true;
    const CampusView* view = FindBy(call.account.campusViews, &CampusView::areaId, area.CampusAreaId());
    return view && view->eventId == event.CampusEventId() && DayOf(view->time) == DayOf(call.now);
}

CampusAreaDataP AreaRecord(const Call& call, const CampusAreaMst& area) {
    const Ptr<CampusEventMst> event = CurrentEvent(call, area);
    const bool isViewed = IsViewed(call, area, *event);
    return {area.CampusAreaId(),  event->CampusEventId(),
            event->CharaIdList(), IsOpen(call, area) ? AREA_STATUS::OPEN : AREA_STATUS::CLOSE,
            u8{!isViewed},        u8{isViewed}};
}

void CampusEventCheck(Call& call, const RecvCampusEventCheck&) {
    call.Send(RecvCampusEventListR{Select(CampusAreaTable::List(), [&](const Ptr<CampusAreaMst>& area) {
        return SharedValue(AreaRecord(call, *area));
    })});
}

/// The player has watched the event of an open area: its reward is paid, once a day for each event.
void CampusEventEnd(Call& call, const RecvCampusEventEnd& request) {
    const CampusAreaMst& area = Required(CampusAreaTable::FindAtCampusAreaId(request.campus_area_id));
    Require(IsOpen(call, area));
    const Ptr<CampusEventMst> event = CurrentEvent(call, area);
    Require(!IsViewed(call, area, *event));

    List<CampusView>& views = call.account.campusViews;
    std::erase_if(views, [&](const CampusView& view) { return view.areaId == area.CampusAreaId(); });
    views.push_back({area.CampusAreaId(), event->CampusEventId(), call.now});
    if (event->RewardType() != REWARD_TYPE::NONE)
        GainReward(call, event->RewardType(), ToRewardId(event->RewardId()), event->RewardAmount());
    call.Send(RecvUpdateCampusAreaR{AreaRecord(call, area)});
}

} // namespace

void AddCampusRoutes(Routes& routes) {
    routes.Add(CampusEventCheck);
    routes.Add(CampusEventEnd);
}

} // namespace kelm::server
