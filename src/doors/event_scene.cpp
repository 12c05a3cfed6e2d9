#include "doors/event_scene.h"

#include "userdata/events/event_data.h"
#include "userdata/requests/ranking_requests.h"

namespace kelm {

void EventDoor::SendAndLoad(u32 selectedEventId, bool isForceMove, Action<> onCompleted) {
    door.SendAndLoad(Protocol::SendEventGetList,
                     [=](PtrList<EventData> list) {
                         return EventSceneData{selectedEventId, std::move(list), isForceMove};
                     },
                     {.onCompleted = onCompleted});
}

} // namespace kelm
