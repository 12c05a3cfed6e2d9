#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "live_rules/live_result_data.h"
#include "userdata/record.h"

namespace kelm {

class ItemData;
class MasterSkillData;
class RivalUnitData;
class SupportUserData;
struct QuestContinueBuffMst;

/// Everything that a produce live needs besides the main deck. Its result keeps it, for a continue.
struct ProduceLiveSceneData {
    /// The quest's live, in which some cards are boosted.
    u32 m_liveId = 0;
    u32 m_musicId = 0;
    u32 m_stageId = 0;
    /// An id without a row means the first row.
    u32 m_liveSettingId = 0;
    u32 m_condition = 0;
    /// Continues already used on this live.
    u32 m_continueCount = 0;
    /// Empty or invalid for no supporter.
    Ptr<SupportUserData> m_supportUserData = {};
    Ptr<RivalUnitData> m_rivalUnitData = {};
    PtrList<ItemData> m_itemList = {};
    /// The bonuses of all continues so far, in the order chosen.
    PtrList<QuestContinueBuffMst> m_buffMstList = {};
    PtrList<MasterSkillData> m_activeMasterSkillList = {};
    LiveControlType m_liveControlType = LiveControlType::SEMI_AUTO;
    bool m_isEnableAutoPlay = false;
    bool m_canRetire = false;
    bool m_isFixedMusic = false;
    /// A loss is turned into the narrowest of wins.
    bool m_isForcedWin = false;

    // One of these runs when the live is over and the screen is covered. It must load the next scene.
    /// The song has ended, or its rest was skipped. Unset, the live result is loaded.
    Action<LiveResultData> m_onFinish = {};
    /// The player has given up. Unset, the produce top is loaded.
    Action<Action<>> m_onRetire = {};

    ProduceLiveSceneData() = default;
    ProduceLiveSceneData(u32 liveId, u32 musicId, u32 stageId, u32 liveSettingId, u32 condition,
                         u32 continueCount, Ptr<SupportUserData> supportUserData,
                         Ptr<RivalUnitData> rivalUnitData, PtrList<ItemData> itemList,
                         PtrList<QuestContinueBuffMst> buffMstList,
                         PtrList<MasterSkillData> activeMasterSkillList, LiveControlType liveControlType,
                         bool isEnableAutoPlay, bool canRetire, bool isFixedMusic, bool isForcedWin,
                         Action<LiveResultData> onFinish, Action<Action<>> onRetire)
        : m_liveId(liveId), m_musicId(musicId), m_stageId(stageId), m_liveSettingId(liveSettingId),
          m_condition(condition), m_continueCount(continueCount),
          m_supportUserData(std::move(supportUserData)), m_rivalUnitData(std::move(rivalUnitData)),
          m_itemList(std::move(itemList)), m_buffMstList(std::move(buffMstList)),
          m_activeMasterSkillList(std::move(activeMasterSkillList)), m_liveControlType(liveControlType),
          m_isEnableAutoPlay(isEnableAutoPlay), m_canRetire(canRetire), m_isFixedMusic(isFixedMusic),
          m_isForcedWin(isForcedWin), m_onFinish(std::move(onFinish)), m_onRetire(std::move(onRetire)) {}

    /// The same live again, for a continue.
    static ProduceLiveSceneData Create(ProduceLiveSceneData sceneData, u32 continueCount,
                                       PtrList<QuestContinueBuffMst> buffMstList) {
        sceneData.m_continueCount = continueCount;
        sceneData.m_buffMstList = std::move(buffMstList);
        return sceneData;
    }

    /// What decides the player's strength, as indented text for a bug report.
    string ToJson() const;
};

/// The live of a produce course: the main deck against a rival unit that plays by itself. It sends nothing to
/// the server. Started on its own (`--scene ProduceLiveScene`), it plays what its layout names.
namespace ProduceLiveDoor {

inline SceneDoor<ProduceLiveSceneData> door{SceneType::ProduceLiveScene};

/// In place of every scene, behind a fade.
inline void Load(ProduceLiveSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(std::move(data), std::move(onCompleted));
}

} // namespace ProduceLiveDoor
} // namespace kelm
