#include "doors/chapter_select_scene.h"

#include "userdata/requests/social_requests.h"

namespace kelm {

void ChapterSelectDoor::SendAndLoad(bool isForceMove, Action<> onCompleted) {
    door.SendAndLoad(Protocol::SendPlayerGetSupportList,
                     [=](SupportUserList users) {
                         return ChapterSelectSceneData{.m_supportUserList = users,
                                                       .m_isForceMove = isForceMove};
                     },
                     {.onCompleted = onCompleted});
}

} // namespace kelm
