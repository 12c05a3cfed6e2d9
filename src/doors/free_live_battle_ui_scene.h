#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "live_rules/live_match.h"

namespace kelm::free_live_battle {

struct FreeLiveBattleUISceneData {
    Ptr<MusicMst> m_music;
    /// Shared with the live scene. Its rival is the computer's.
    Ptr<LiveMatch> m_match;
    /// Whether appeals have cut-ins.
    bool m_isUseCardEffect = true;
};

} // namespace kelm::free_live_battle

/// The free battle's screen, which its live scene loads beside itself. It cannot be started on its own.
namespace kelm::FreeLiveBattleUIDoor {

inline SceneDoor<free_live_battle::FreeLiveBattleUISceneData> door{SceneType::FreeLiveBattleUIScene};

} // namespace kelm::FreeLiveBattleUIDoor
