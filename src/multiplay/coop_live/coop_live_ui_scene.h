#pragma once

#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "live_rules/coop_live_match.h"

namespace kelm::coop_live {

struct CoopLiveUISceneData {
    Ptr<MusicMst> m_music;
    /// Shared with the live scene, which applies the moves that the room relays.
    Ptr<CoopLiveMatch> m_match;
    /// Whether appeals have cut-ins.
    bool m_isUseCardEffect = true;
    LiveControlType m_liveControlType = LiveControlType::SEMI_AUTO;
    bool m_isEnableAutoPlay = false;
    /// A stamp that the player chose, for the live scene to send.
    Action<u32> m_onStamp;
};

/// Loads the co-op screen beside the live scene. It cannot be started on its own.
inline SceneDoor<CoopLiveUISceneData> uiDoor{SceneType::CoopLiveUIScene};

/// What the live scene tells the screen as the room's messages arrive.
namespace CoopLiveUI {
/// Redraws the line of the member at that position: her score, target and whether the computer plays her.
void UpdateMember(POSITION_TYPE position);
/// Shows a member's stamp on her line; nothing for the computer's seats or for no line.
void PlayStamp(u64 userId, u32 stampId);
/// A member's special appeal, played on the stage.
void PlayOthersAppeal(POSITION_TYPE position, u32 appealId);
/// Another member's appeal card or special appeal, or the rival's, as the room relays it: the cut-in and the
/// points over the voltage, and a member's special appeal is voiced.
void ShowRelayedAppeal(bool isUnit, POSITION_TYPE position, const LiveAppealDataP& move);
} // namespace CoopLiveUI

} // namespace kelm::coop_live
