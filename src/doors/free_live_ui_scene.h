#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"

namespace kelm {
class UnitInfo;
} // namespace kelm

namespace kelm::free_live {

struct FreeLiveUISceneData {
    u32 m_musicId = 0;
    Ptr<UnitInfo> m_unitInfo;
    FreeLiveUiType m_uiType = FreeLiveUiType::SHOW;
};

/// The free live's screen, loaded additively: a hand of appeals that cost nothing, and the call pads.
namespace FreeLiveUIDoor {
inline SceneDoor<FreeLiveUISceneData> door{SceneType::FreeLiveUIScene};
} // namespace FreeLiveUIDoor
inline void LoadFreeLiveUIScene(FreeLiveUISceneData data, Action<> onCompleted) {
    FreeLiveUIDoor::door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// The same in place of every scene.
inline void LoadFreeLiveUISceneAlone(FreeLiveUISceneData data, Action<> onCompleted) {
    FreeLiveUIDoor::door.Load(std::move(data), std::move(onCompleted));
}

} // namespace kelm::free_live
