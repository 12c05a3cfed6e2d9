#pragma once

#include "base/action.h"
#include "base/enum.h"
#include "doors/scene_door.h"

namespace kelm {

class BannerData;

/// Which panel the produce top shows.
KELM_ENUM(ProduceSceneState, TOP, FREE_LIVE);

struct ProduceSceneData {
    /// Not there when the scene was loaded by its type alone.
    optional<PtrList<BannerData>> m_bannerList;
    ProduceSceneState m_state = ProduceSceneState::TOP;
    bool m_isForceMove = false;
    bool m_isSlideIn = true;
};

/// The produce top: the way to the main story, to multiplayer and to the free live.
namespace ProduceDoor {

inline SceneDoor<ProduceSceneData> door{SceneType::ProduceScene};

/// Fetches the quest banners, as the scene does when it finds none; the record shows the top and slides in.
void Fetch(Action<const ProduceSceneData&> onFetched);
/// Fetches the quest banners, then loads the scene. With `isForceMove` the 3D background jumps into place.
void SendAndLoad(ProduceSceneState state, bool isForceMove, bool isSlideIn, Action<> onCompleted = {});
/// Fades out first, then fetches and loads as `SendAndLoad` does.
void SendAndLoadWithFade(ProduceSceneState state, bool isForceMove, bool isSlideIn,
                         Action<> onCompleted = {});

} // namespace ProduceDoor
} // namespace kelm
