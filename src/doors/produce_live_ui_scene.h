#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "live_rules/live_match.h"

namespace kelm::produce_live {

struct ProduceLiveUISceneData {
    u32 m_musicId = 0;
    /// Both sides, shared with the live scene.
    Ptr<LiveMatch> m_match = {};
    /// Whether appeals have cut-ins.
    bool m_isUseCardEffect = true;
    bool m_canRetire = true;
    /// Runs when the screen is destroyed.
    Action<> m_onDestroyed = {};
};

/// Loads the produce live's screen beside the live scene. Started on its own, it has no sides and waits under
/// its cover.
namespace ProduceLiveUIDoor {
inline SceneDoor<ProduceLiveUISceneData> door{SceneType::ProduceLiveUIScene};
} // namespace ProduceLiveUIDoor
inline void LoadProduceLiveUIScene(ProduceLiveUISceneData data, Action<> onCompleted) {
    ProduceLiveUIDoor::door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// Drops the data of a load that was never finished.
inline void ClearProduceLiveUIScene() {
    ProduceLiveUIDoor::door.Clear();
}

} // namespace kelm::produce_live
