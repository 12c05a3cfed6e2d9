/*
 * Gets the supporters from the server and puts them in the record that the chapter screen loads
 * with.
 */
#include "doors/chapter_select_scene.h"

#include "userdata/requests/social_requests.h"

namespace kelm {

void ChapterSelectDoor::Fetch(Action<const ChapterSelectSceneData&> onFetched) {
    Protocol::SendPlayerGetSupportList(
        [onFetched](const SupportUserList& users) { onFetched({.m_supportUserList = users}); });
}

void ChapterSelectDoor::SendAndLoad(bool isForceMove, Action<> onCompleted) {
    door.SendAndLoad(Fetch,
                     [=](ChapterSelectSceneData data) {
                         // `Fetch` leaves this flag at false, so it is set on the fetched record.
                         data.m_isForceMove = isForceMove;
                         return data;
                     },
                     {.onCompleted = onCompleted});
}

} // namespace kelm
