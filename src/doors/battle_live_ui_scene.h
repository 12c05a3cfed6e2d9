#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "live_rules/live_match.h"

namespace kelm::battle_live {

struct BattleLiveUISceneData {
    Ptr<MusicMst> m_music;
    /// Shared with the live scene.
    Ptr<LiveMatch> m_match;
    bool m_isUseCardEffect = true;
};

} // namespace kelm::battle_live

/// The battle's screen, which the battle's live scene loads beside itself. It has no producers without its
/// data, and then stops with an error.
namespace kelm::BattleLiveUIDoor {

inline SceneDoor<battle_live::BattleLiveUISceneData> door{SceneType::BattleLiveUIScene};

/// Beside the live scene, as a battle loads it.
inline void LoadAdditive(battle_live::BattleLiveUISceneData data, Action<> onCompleted) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// In place of every scene.
inline void Load(battle_live::BattleLiveUISceneData data, Action<> onCompleted) {
    door.Load(std::move(data), std::move(onCompleted));
}

} // namespace kelm::BattleLiveUIDoor
