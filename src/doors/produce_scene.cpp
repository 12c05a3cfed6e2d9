/*
 * Opens the produce top with its quest banners already fetched. Each way in here goes through
 * `Fetch` and loads the scene only from the reply, so a request that never replies loads nothing.
 * The fading form just puts a fade-out before that same path.
 */
#include "doors/produce_scene.h"

#include "app/fade_manager.h"
#include "userdata/requests/home_requests.h"

namespace kelm {

void ProduceDoor::Fetch(Action<const ProduceSceneData&> onFetched) {
    Protocol::SendQuestGetBannerList(
        [onFetched](const PtrList<BannerData>& banners) { onFetched({.m_bannerList = banners}); });
}

void ProduceDoor::SendAndLoad(ProduceSceneState state, bool isForceMove, bool isSlideIn,
                              Action<> onCompleted) {
    door.SendAndLoad(Fetch,
                     [=](const ProduceSceneData& fetched) {
                         // Just the banners come from the fetched record; its defaults TOP, false
                         // and true give way to the caller's arguments.
                         return ProduceSceneData{fetched.m_bannerList, state, isForceMove, isSlideIn};
                     },
                     {.onCompleted = onCompleted});
}

void ProduceDoor::SendAndLoadWithFade(ProduceSceneState state, bool isForceMove, bool isSlideIn,
                                      Action<> onCompleted) {
    FadeManager::FadeOut([=] { SendAndLoad(state, isForceMove, isSlideIn, onCompleted); });
}

namespace ProduceDoor {
/// Loaded by its type alone, the produce top fetches its quest banners first, and shows its top panel.
const DefaultWayIn wayIn{door, [](const ByType& by) { door.SendAndLoad(Fetch, by.After()); }};
} // namespace ProduceDoor

} // namespace kelm
