#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"
#include "live_rules/live_player_data.h"

namespace kelm {
class LiveUISceneBase;
} // namespace kelm

namespace kelm::battle_live {

/// What the battle's live scene hands its screen: the song, the room's pattern of appeal windows and both
/// sides, which the scene has made and set up. The screen makes the rules of the live over them.
struct BattleLiveUISceneData {
    BattleLiveUISceneData(u32 musicId, u32 appealTimingPatternId, Ptr<LiveUnitData> myUnitData,
                          Ptr<LiveUnitData> rivalUnitData, Ptr<LivePlayerData> myPlayerData,
                          Ptr<LivePlayerData> rivalPlayerData, bool isUseCardEffect)
        : m_musicId(musicId), m_appealTimingPatternId(appealTimingPatternId),
          m_myUnitData(std::move(myUnitData)), m_rivalUnitData(std::move(rivalUnitData)),
          m_myPlayerData(std::move(myPlayerData)), m_rivalPlayerData(std::move(rivalPlayerData)),
          m_isUseCardEffect(isUseCardEffect) {}

    /// Of the music table.
    u32 m_musicId;
    /// Of the song's appeal timing rows; one that the song lacks gives no appeal windows.
    u32 m_appealTimingPatternId;
    Ptr<LiveUnitData> m_myUnitData;
    Ptr<LiveUnitData> m_rivalUnitData;
    Ptr<LivePlayerData> m_myPlayerData;
    /// The producer across the room, or the computer in a battle started on its own.
    Ptr<LivePlayerData> m_rivalPlayerData;
    /// Whether appeals have cut-ins.
    bool m_isUseCardEffect;
};

} // namespace kelm::battle_live

/// The battle's screen, which the battle's live scene loads beside itself. Without its data it has song 1,
/// pattern 1 and no producers.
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

/// The screen that stands, empty while none of this kind does; the screen fills it.
inline ScreenCall<LiveUISceneBase*()> instance{"BattleLiveUIDoor::Instance"};
inline LiveUISceneBase* Instance() {
    return instance();
}

} // namespace kelm::BattleLiveUIDoor
