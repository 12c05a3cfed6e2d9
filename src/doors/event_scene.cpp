/*
 * Gets the event list from the server and loads the event scene with it.
 */
#include "doors/event_scene.h"

#include "userdata/events/event_data.h"
#include "userdata/requests/ranking_requests.h"

namespace kelm {

void EventDoor::Fetch(Action<const EventSceneData&> onFetched) {
    Protocol::SendEventGetList(
        [onFetched](PtrList<EventData> list) { onFetched({.m_list = std::move(list)}); });
}

void EventDoor::SendAndLoad(u32 selectedEventId, bool isForceMove, Action<> onCompleted) {
    door.SendAndLoad(Fetch,
                     [=](const EventSceneData& fetched) {
                         // Fetch fills in only the list, so a new record joins it to the caller's
                         // two values, copied because the reply may come after this function
                         // returns.
                         return EventSceneData{selectedEventId, fetched.m_list, isForceMove};
                     },
                     {.onCompleted = onCompleted});
}

} // namespace kelm
