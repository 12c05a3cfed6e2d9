#include "doors/produce_scene.h"

#include "app/fade_manager.h"
#include "userdata/requests/home_requests.h"

namespace kelm {

void ProduceDoor::SendAndLoad(ProduceSceneState state, bool isForceMove, bool isSlideIn,
                              Action<> onCompleted) {
    door.SendAndLoad(Protocol::SendQuestGetBannerList,
                     [=](PtrList<BannerData> banners) {
                         return ProduceSceneData{banners, state, isForceMove, isSlideIn};
                     },
                     {.onCompleted = onCompleted});
}

void ProduceDoor::SendAndLoadWithFade(ProduceSceneState state, bool isForceMove, bool isSlideIn,
                                      Action<> onCompleted) {
    FadeManager::FadeOut([=] { SendAndLoad(state, isForceMove, isSlideIn, onCompleted); });
}

} // namespace kelm
