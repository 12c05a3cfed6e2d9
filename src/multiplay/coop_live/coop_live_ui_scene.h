#pragma once

#include "doors/coop_live_ui_scene.h"

namespace kelm::coop_live {

/// What the live scene tells the screen as the room's messages arrive. The rules take the moves themselves
/// (`CoopLiveMatch`); these show them, my own among them. A relayed normal appeal of mine or of the rival
/// shows through that player's `UseNormalAppealForUI`, and the others' normal appeals show nothing but their
/// points on their lines.
namespace CoopLiveUI {
/// The sprite of a member's target on her line; "none" for no target.
string TargetSpriteName(PARAM_TYPE type);
/// A producer's seat has the ringed icon of her position, the computer's the plain one; "none" for no
/// position.
string PositionSpriteName(POSITION_TYPE position, bool isCom);
/// Whether the screen is loaded.
bool IsValid();
inline bool IsInvalid() {
    return !IsValid();
}
/// Redraws the line of the member at that position: her score, target and whether the computer plays her.
void OnRecvUnitMembetNotify(POSITION_TYPE position);
/// Shows a member's stamp on her line; nothing for the computer's seats or for no line.
void PlayStamp(u64 userId, u32 stampId);
/// A unit member's appeal card or special appeal as the room relays it, mine included: the cut-in on my
/// side and the points over the voltage; on the stage, with its voice, each of mine and every special
/// appeal. Mine keeps me from appealing until the stage has played it; another's special appeal frees me.
void OnRecvMyUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move);
/// The rival's appeal card or special appeal as the room relays it: its cut-in and the points.
void OnRecvRivalUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move);
} // namespace CoopLiveUI

} // namespace kelm::coop_live
