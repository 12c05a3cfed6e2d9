#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"
#include "live_rules/live_user_data.h"
#include "live_rules/position_dictionary.h"

namespace kelm {

class CardData;
class MasterSkillData;
struct CoopLiveMst;

/// What a co-op room hands to its live: the live, the room's appeal windows, the local player's position and
/// all five seats, members first in the room's order, then the computer's in position order. The cards are
/// copies, so that a later change in the room does not reach the live.
struct CoopLiveSceneData {
    CoopLiveSceneData() = default;
    CoopLiveSceneData(Ptr<CoopLiveMst> liveMst, u32 appealTimingPattrenId, POSITION_TYPE myPostionType,
                      PositionDictionary<LiveUserData> userList,
                      PositionDictionary<Ptr<CardData>> mainCardDict,
                      PositionDictionary<PtrList<CardData>> underCardDict, LiveControlType liveControlType,
                      bool isEnableAutoPlay, PtrList<MasterSkillData> activeMasterSkillList)
        : m_liveMst(std::move(liveMst)), m_appealTimingPattrenId(appealTimingPattrenId),
          m_myPostionType(myPostionType), m_userList(std::move(userList)),
          m_mainCardDict(std::move(mainCardDict)), m_underCardDict(std::move(underCardDict)),
          m_liveControlType(liveControlType), m_isEnableAutoPlay(isEnableAutoPlay),
          m_activeMasterSkillList(std::move(activeMasterSkillList)) {}

    Ptr<CoopLiveMst> m_liveMst{};
    u32 m_appealTimingPattrenId = 0;
    POSITION_TYPE m_myPostionType = POSITION_TYPE::CENTER;
    PositionDictionary<LiveUserData> m_userList{};
    PositionDictionary<Ptr<CardData>> m_mainCardDict{};
    /// A slot may be empty.
    PositionDictionary<PtrList<CardData>> m_underCardDict{};
    LiveControlType m_liveControlType = LiveControlType::SEMI_AUTO;
    bool m_isEnableAutoPlay = false;
    PtrList<MasterSkillData> m_activeMasterSkillList{};
};

/// The live of a co-op room, played over the room's link. It ends in the co-op result, or, when the link is
/// lost, at the produce top.
namespace CoopLiveDoor {

inline SceneDoor<CoopLiveSceneData> door{SceneType::CoopLiveScene};

/// In place of every scene, behind a fade.
inline void Load(CoopLiveSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(std::move(data), std::move(onCompleted));
}

inline ScreenCall<bool()> isDuringCleanup{"CoopLiveDoor::IsDuringCleanup"};

/// While the live's end runs, from its start until the result or the disconnect has been dealt with; the
/// connecting indicator counts that as loading.
inline bool IsDuringCleanup() {
    return isDuringCleanup();
}

} // namespace CoopLiveDoor
} // namespace kelm
