#pragma once

#include "core/dictionary.h"
#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"
#include "live_rules/coop_live_match.h"

namespace kelm {
class LiveUISceneBase;
} // namespace kelm

namespace kelm::coop_live {

/// What the co-op live scene hands its screen: the screen only looks at these, the live scene owns them.
struct CoopLiveUISceneData {
    using PlayerDict = Dictionary<POSITION_TYPE, Ptr<LivePlayerData>>;

    CoopLiveUISceneData() = default;
    CoopLiveUISceneData(u32 musicId, u32 appealTimingPatternId, POSITION_TYPE myPositionType,
                        Ptr<UnitInfo> myUnitData, Ptr<UnitInfo> rivalUnitData,
                        PlayerDict myUnitPlayerDataDict, Ptr<LivePlayerData> rivalPlayerData,
                        Ptr<LiveScoreManager> myUnitDamageList, Ptr<LiveScoreManager> myUnitScoreList,
                        bool isUseCardEffect)
        : m_musicId(musicId), m_appealTimingPatternId(appealTimingPatternId),
          m_myPositionType(myPositionType), m_myUnitData(std::move(myUnitData)),
          m_rivalUnitData(std::move(rivalUnitData)), m_myUnitPlayerDataDict(std::move(myUnitPlayerDataDict)),
          m_rivalPlayerData(std::move(rivalPlayerData)), m_myUnitDamageList(std::move(myUnitDamageList)),
          m_myUnitScoreList(std::move(myUnitScoreList)), m_isUseCardEffect(isUseCardEffect) {}

    u32 m_musicId = 1;
    u32 m_appealTimingPatternId = 1;
    POSITION_TYPE m_myPositionType = POSITION_TYPE::CENTER;
    Ptr<UnitInfo> m_myUnitData;
    Ptr<UnitInfo> m_rivalUnitData;
    /// One player a position, five entries.
    PlayerDict m_myUnitPlayerDataDict;
    Ptr<LivePlayerData> m_rivalPlayerData;
    /// What sums the seats' damage and score into the unit's.
    Ptr<LiveScoreManager> m_myUnitDamageList;
    Ptr<LiveScoreManager> m_myUnitScoreList;
    /// Whether appeals have cut-ins.
    bool m_isUseCardEffect = true;
    /// The rules that the players above play by, shared with the live scene, which applies the moves that the
    /// room relays.
    Ptr<CoopLiveMatch> m_match;
};

} // namespace kelm::coop_live

/// The co-op screen, which the co-op live scene loads beside itself. It cannot be started on its own.
namespace kelm::CoopLiveUIDoor {

inline SceneDoor<coop_live::CoopLiveUISceneData> door{SceneType::CoopLiveUIScene};

/// The screen that stands, empty while none of this kind does; the screen fills it.
inline ScreenCall<LiveUISceneBase*()> instance{"CoopLiveUIDoor::Instance"};
inline LiveUISceneBase* Instance() {
    return instance();
}

} // namespace kelm::CoopLiveUIDoor
