#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "live_rules/live_user_data.h"

namespace kelm {

class CardData;
class MasterSkillData;
struct CoopLiveMst;

/// One position of a co-op unit as the live begins: who holds it, and the cards it plays with (copies, so
/// that a later change in the room does not reach the live).
struct CoopLiveSeatData {
    LiveUserData m_user;
    Ptr<CardData> m_mainCard{};
    /// A slot may be empty.
    PtrList<CardData> m_underCardList{};
};

/// What a co-op room hands to its live: the live, the room's appeal windows, the local player's position and
/// all five seats, members first in the room's order, then the computer's in position order.
struct CoopLiveSceneData {
    Ptr<CoopLiveMst> m_liveMst{};
    u32 m_appealTimingPattrenId = 0;
    POSITION_TYPE m_myPostionType = POSITION_TYPE::CENTER;
    List<CoopLiveSeatData> m_seatList{};
    LiveControlType m_liveControlType = LiveControlType::SEMI_AUTO;
    bool m_isEnableAutoPlay = false;
    PtrList<MasterSkillData> m_activeMasterSkillList{};

    /// Empty for a position that nobody holds.
    const CoopLiveSeatData* Seat(POSITION_TYPE position) const {
        for (const CoopLiveSeatData& seat : m_seatList)
            if (seat.m_user.PositionType == position) return &seat;
        return nullptr;
    }
};

/// The live of a co-op room, played over the room's link. It ends in the co-op result, or, when the link is
/// lost, at the produce top.
namespace CoopLiveDoor {

inline SceneDoor<CoopLiveSceneData> door{SceneType::CoopLiveScene};

/// Behind a fade.
inline void Load(CoopLiveSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(std::move(data), std::move(onCompleted));
}
/// From the end of the live until the result scene has it; the connecting indicator counts that as loading.
bool IsDuringCleanup();
/// For the return to the title.
void Clear();
/// How the last co-op live ended on this client, as a line to compare between the clients of one room: the
/// moves applied, both sides' damage, the unit's breaks, both sides' rates and stun values. Empty before.
const string& LastOutcome();
/// The points of each seat, the unit and the rival at the end of the last co-op live.
const string& LastPoints();

} // namespace CoopLiveDoor
} // namespace kelm
