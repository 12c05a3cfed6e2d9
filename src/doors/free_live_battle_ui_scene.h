#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"
#include "live_rules/live_player_data.h"

namespace kelm {
class LiveUISceneBase;
} // namespace kelm

namespace kelm::free_live_battle {

/// What the free battle's live scene hands its screen: the song and both sides, which the scene has made and
/// set up. The screen makes the rules of the live over them.
struct FreeLiveBattleUISceneData {
    FreeLiveBattleUISceneData(u32 musicId, Ptr<LivePlayerData> myPlayerData,
                              Ptr<LivePlayerData> rivalPlayerData, bool isUseCardEffect)
        : m_musicId(musicId), m_myPlayerData(std::move(myPlayerData)),
          m_rivalPlayerData(std::move(rivalPlayerData)), m_isUseCardEffect(isUseCardEffect) {}

    /// Of the music table.
    u32 m_musicId;
    Ptr<LivePlayerData> m_myPlayerData;
    /// The computer's side.
    Ptr<LivePlayerData> m_rivalPlayerData;
    /// Whether appeals have cut-ins.
    bool m_isUseCardEffect;
};

} // namespace kelm::free_live_battle

/// The free battle's screen, which its live scene loads beside itself. It cannot be started on its own.
namespace kelm::FreeLiveBattleUIDoor {

inline SceneDoor<free_live_battle::FreeLiveBattleUISceneData> door{SceneType::FreeLiveBattleUIScene};

/// The data that the screen was loaded with, kept until it is destroyed or the game returns to the title.
inline const optional<free_live_battle::FreeLiveBattleUISceneData>& SceneData() {
    return door.Pending();
}

/// Beside the live scene, which unloads it with itself.
inline void LoadAdditive(free_live_battle::FreeLiveBattleUISceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}

/// In place of every scene.
inline void Load(free_live_battle::FreeLiveBattleUISceneData data, Action<> onCompleted = {}) {
    door.Load(std::move(data), std::move(onCompleted));
}

/// The screen that stands, empty while none of this kind does; the screen fills it.
inline ScreenCall<LiveUISceneBase*()> instance{"FreeLiveBattleUIDoor::Instance"};
inline LiveUISceneBase* Instance() {
    return instance();
}

} // namespace kelm::FreeLiveBattleUIDoor
