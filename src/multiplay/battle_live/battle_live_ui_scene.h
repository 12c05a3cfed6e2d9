#pragma once

#include "doors/battle_live_ui_scene.h"
#include "master/events/stamp.h"

namespace kelm::battle_live {

/// What the live scene tells the screen of a battle through a room, and the hooks that it gives it. Every
/// move, the player's own too, takes effect and shows as the room relays it. Each does nothing while the
/// screen is not loaded.
namespace BattleLiveUI {
/// The record that the screen was loaded with, from the load until the screen is destroyed.
inline const optional<BattleLiveUISceneData>& SceneData() {
    return BattleLiveUIDoor::door.Pending();
}
/// Whether the screen is loaded.
bool IsValid();
inline bool IsInvalid() {
    return !IsValid();
}

/// At the end of a frame in which the player's voltage moved, at most once a frame, also once the song is
/// over and late moves still arrive: for the live scene to send her rates.
void OnUpdateVoltageRate(Action<> onUpdate);
/// A stamp that the player picked, for the live scene to send.
void OnReleasedStampButtonUI(Action<const Ptr<StampMst>&> onReleased);
/// Only `MANUAL` shows the target selector; automatic play is switched off.
void SetLiveControlType(LiveControlType controlType);
void OnRecvMyChangeTarget(PARAM_TYPE target);
void OnRecvRivalChangeTarget(PARAM_TYPE target);
void OnRecvMyUseNormalAppeal(const LiveAppealDataP& move);
void OnRecvRivalUseNormalAppeal(const LiveAppealDataP& move);
/// The player's card or special appeal: it plays on the stage, with its voice, her cut-in and its points,
/// and her cards wait until the stage has played it.
void OnRecvMyUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move);
/// The rival's: her cut-in and its points, and her special appeal plays on her idol on the stage.
void OnRecvRivalUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move);
/// On the balloon of that producer; nothing for a user id of neither.
void PlayStamp(u64 userId, u32 stampId);
} // namespace BattleLiveUI

} // namespace kelm::battle_live
