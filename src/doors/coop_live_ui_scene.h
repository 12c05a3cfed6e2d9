#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "live_rules/coop_live_match.h"

namespace kelm::coop_live {

struct CoopLiveUISceneData {
    Ptr<MusicMst> m_music;
    /// Shared with the live scene, which applies the moves that the room relays.
    Ptr<CoopLiveMatch> m_match;
    /// Whether appeals have cut-ins.
    bool m_isUseCardEffect = true;
};

} // namespace kelm::coop_live

/// The co-op screen, which the co-op live scene loads beside itself. It cannot be started on its own.
namespace kelm::CoopLiveUIDoor {

inline SceneDoor<coop_live::CoopLiveUISceneData> door{SceneType::CoopLiveUIScene};

} // namespace kelm::CoopLiveUIDoor
