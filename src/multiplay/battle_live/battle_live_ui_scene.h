#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "live_rules/live_match.h"

namespace kelm::battle_live {

struct BattleLiveUISceneData {
    Ptr<MusicMst> m_music;
    /// Shared with the live scene.
    Ptr<LiveMatch> m_match;
    /// Played through the room; a scene started on its own plays against the computer.
    bool m_isRelayed = false;
    bool m_isUseCardEffect = true;
    LiveControlType m_liveControlType = LiveControlType::SEMI_AUTO;
    bool m_isEnableAutoPlay = false;
};

/// Loads the battle's screen beside the live scene. It cannot be started on its own.
inline SceneDoor<BattleLiveUISceneData> uiDoor{SceneType::BattleLiveUIScene};

} // namespace kelm::battle_live
