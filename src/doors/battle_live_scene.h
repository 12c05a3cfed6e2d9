#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"

namespace kelm {

class BattleUserData;
class CardData;
class MasterSkillData;

/// A battle between two producers, each on its own device, whose moves the room relays to both.
struct BattleLiveSceneData {
    /// Without a room: song, stage and pattern 1, nobody, no cards, chosen targets and no automatic play.
    BattleLiveSceneData() = default;
    BattleLiveSceneData(u32 musicID, u32 stageID, u32 appealTimingPatternId,
                        Ptr<BattleUserData> battleUserData, Ptr<BattleUserData> myUserData, u64 hostUserId,
                        PtrList<CardData> mainCardList, PtrList<CardData> underCardList,
                        PtrList<CardData> battleCardList, LiveControlType liveControlType,
                        bool isEnableAutoPlay, PtrList<MasterSkillData> activeMasterSkillList)
        : m_musicID(musicID), m_stageID(stageID), m_appealTimingPatternId(appealTimingPatternId),
          m_battleUserData(std::move(battleUserData)), m_myUserData(std::move(myUserData)),
          m_hostUserId(hostUserId), m_mainCardList(std::move(mainCardList)),
          m_underCardList(std::move(underCardList)), m_battleCardList(std::move(battleCardList)),
          m_liveControlType(liveControlType), m_isEnableAutoPlay(isEnableAutoPlay),
          m_activeMasterSkillList(std::move(activeMasterSkillList)) {}

    u32 m_musicID = 1;
    u32 m_stageID = 1;
    /// Chosen by the room, so that both clients open the same appeal windows.
    u32 m_appealTimingPatternId = 1;
    Ptr<BattleUserData> m_battleUserData{};
    Ptr<BattleUserData> m_myUserData{};
    /// Whose side wins ties.
    u64 m_hostUserId = 0;
    /// By position; empty positions are null.
    PtrList<CardData> m_mainCardList{}, m_underCardList{};
    /// The opponent's five main cards, then its five under cards, as the room sent them.
    PtrList<CardData> m_battleCardList{};
    LiveControlType m_liveControlType = LiveControlType::SEMI_AUTO;
    bool m_isEnableAutoPlay = false;
    /// The player's own; the opponent plays without.
    PtrList<MasterSkillData> m_activeMasterSkillList{};
};

/// Loaded by its type alone it plays the main deck against a copy of itself, with no room.
namespace BattleLiveDoor {

inline SceneDoor<BattleLiveSceneData> door{SceneType::BattleLiveScene};

/// In place of every scene, behind a fade.
inline void Load(BattleLiveSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(std::move(data), std::move(onCompleted));
}

/// The data that the scene was loaded with, kept until it is destroyed or the game returns to the title.
inline const optional<BattleLiveSceneData>& SceneData() {
    return door.Pending();
}

} // namespace BattleLiveDoor
} // namespace kelm
