#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"
#include "live_rules/live_player_data.h"

namespace kelm {
class LiveUISceneBase;
} // namespace kelm

namespace kelm::produce_live {

/// What the produce live scene hands its screen: the song and both sides, which the scene has made and set
/// up. The screen makes the rules of the live over them.
struct ProduceLiveUISceneData {
    ProduceLiveUISceneData(u32 musicId, Ptr<LivePlayerData> myPlayerData, Ptr<LivePlayerData> rivalPlayerData,
                           bool isUseCardEffect, bool canRetire)
        : m_musicId(musicId), m_myPlayerData(std::move(myPlayerData)),
          m_rivalPlayerData(std::move(rivalPlayerData)), m_isUseCardEffect(isUseCardEffect),
          m_canRetire(canRetire) {}

    u32 m_musicId;
    /// Both sides, shared with the live scene.
    Ptr<LivePlayerData> m_myPlayerData;
    Ptr<LivePlayerData> m_rivalPlayerData;
    /// Whether appeals have cut-ins.
    bool m_isUseCardEffect;
    bool m_canRetire;
    /// Runs when the screen is destroyed.
    Action<> m_onDestroyed = {};
};

/// Loads the produce live's screen beside the live scene. Started on its own, it has no sides and waits under
/// its cover.
namespace ProduceLiveUIDoor {
inline SceneDoor<ProduceLiveUISceneData> door{SceneType::ProduceLiveUIScene};

/// The data that the screen was loaded with, kept until it is destroyed or the game returns to the title.
inline const optional<ProduceLiveUISceneData>& SceneData() {
    return door.Pending();
}

/// Beside the live scene, which unloads it with itself.
inline void LoadAdditive(ProduceLiveUISceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}

/// In place of every scene.
inline void Load(ProduceLiveUISceneData data, Action<> onCompleted = {}) {
    door.Load(std::move(data), std::move(onCompleted));
}

/// Drops the data of a load that was never finished.
inline void Clear() {
    door.Clear();
}

/// The screen that stands, empty while none of this kind does; the screen fills it.
inline ScreenCall<LiveUISceneBase*()> instance{"ProduceLiveUIDoor::Instance"};
inline LiveUISceneBase* Instance() {
    return instance();
}
} // namespace ProduceLiveUIDoor

} // namespace kelm::produce_live
