#include "doors/event_scene.h"

#include "core/list_helpers.h"
#include "userdata/events/event_data.h"
#include "userdata/requests/ranking_requests.h"
#include "userdata/requests/social_requests.h"

namespace kelm {

void EventDoor::SendAndLoad(u32 selectedEventId, bool isForceMove, Action<> onCompleted) {
    door.SendAndLoad(Protocol::SendEventGetList,
                     [=](PtrList<EventData> list) {
                         return EventSceneData{selectedEventId, std::move(list), isForceMove};
                     },
                     {.onCompleted = onCompleted});
}

/// Loaded by its type alone, the ranking is of the first event that shows one, fetched as the event screen's
/// ranking button fetches it; back then loads the event screen. With no such event the scene shows its
/// sample.
namespace EventRankingDoor {
const DefaultWayIn wayIn{
    door, [](const ByType& by) {
        Protocol::SendEventGetList([by](const PtrList<EventData>& events) {
            const Ptr<EventData> event =
                FirstOrDefault(events, [](const Ptr<EventData>& each) { return each->IsEventRanking(); });
            if (!event) return SceneDoors::LoadInForm(door.Scene(), by);
            door.SendAndLoad(
                [event](Action<Ptr<RankingData>, PtrList<RankingData>> reply) {
                    Protocol::SendEventRankingGetInfo(event->EventId(), 1, reply);
                },
                [event](Ptr<RankingData> self, PtrList<RankingData> lines) {
                    return EventRankingSceneData{event, std::move(self), std::move(lines), {}};
                },
                by.After());
        });
    }};
} // namespace EventRankingDoor
} // namespace kelm
