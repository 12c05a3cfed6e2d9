#pragma once

#include "doors/coop_live_ui_scene.h"
#include "master/events/stamp.h"

namespace kelm::coop_live {

/// What the live scene tells the screen as the room's messages arrive, and the hooks that it gives it. The
/// screen shows each move, my own among them, and has the rules (`CoopLiveMatch`) apply it. A relayed normal
/// appeal of mine or of the rival shows on that player's panel, and the others' normal appeals show nothing
/// but their points on their lines. Each does nothing while the screen is not loaded.
namespace CoopLiveUI {
/// The sprite of a member's target on her line; "none" for no target.
string TargetSpriteName(PARAM_TYPE type);
/// A producer's seat has the ringed icon of her position, the computer's the plain one; "none" for no
/// position.
string PositionSpriteName(POSITION_TYPE position, bool isCom);
/// The record that the screen was loaded with, from the load until the screen is destroyed.
inline const optional<CoopLiveUISceneData>& SceneData() {
    return CoopLiveUIDoor::door.Pending();
}
/// Keeps the record and loads the screen as the only scene; the game loads it beside the live instead.
inline void Load(CoopLiveUISceneData data, Action<> onCompleted = {}) {
    CoopLiveUIDoor::door.Load(std::move(data), std::move(onCompleted));
}
/// Keeps the record and loads the screen beside the scenes that are there.
inline void LoadAdditive(CoopLiveUISceneData data, Action<> onCompleted = {}) {
    CoopLiveUIDoor::door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// Whether the screen exists, loaded or still loading.
bool IsValid();
inline bool IsInvalid() {
    return !IsValid();
}
/// Whether the screen has loaded its content.
bool IsLoaded();
/// Redraws the line of the member at that position: her score, target and whether the computer plays her.
void OnRecvUnitMembetNotify(POSITION_TYPE position);
/// Shows a member's stamp on her line; nothing for the computer's seats or for no line.
void PlayStamp(u64 userId, u32 stampId);
/// Only `MANUAL` shows the target selector; automatic play is switched off.
void SetLiveControlType(LiveControlType controlType);
/// At the end of a frame in which my unit's voltage, or the rival's, moved: at most once a frame each, also
/// once the song is over and late moves still arrive.
void OnUpdateVoltageRate(Action<> onUpdate);
void OnUpdateRivalVoltageRate(Action<> onUpdate);
/// A stamp that the player picked, for the live scene to send.
void OnReleasedStampButtonUI(Action<const Ptr<StampMst>&> onReleased);
/// A unit member's change of target as the room relays it, mine included; nothing for an empty position, or
/// for NONE or the target she has.
void OnRecvMyChangeTarget(POSITION_TYPE position, PARAM_TYPE target);
void OnRecvRivalChangeTarget(PARAM_TYPE target);
/// A unit member's normal appeal as the room relays it: only mine shows, on my panel and over the voltage.
void OnRecvMyUseNormalAppeal(POSITION_TYPE position, const LiveAppealDataP& move);
/// The rival's normal appeal: on its panel and over the voltage.
void OnRecvRivalUseNormalAppeal(const LiveAppealDataP& move);
/// A unit member's appeal card or special appeal as the room relays it, mine included: the cut-in on my
/// side, the points over the voltage, and then the points, SP and stun on her seat; on the stage, with its
/// voice, each of mine and every special appeal. Mine keeps me from appealing until the stage has played it;
/// another's special appeal frees me.
void OnRecvMyUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move);
/// The rival's appeal card or special appeal as the room relays it: its cut-in, and then its points.
void OnRecvRivalUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move);
} // namespace CoopLiveUI

} // namespace kelm::coop_live
