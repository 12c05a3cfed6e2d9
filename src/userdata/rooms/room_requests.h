#pragma once

#include "base/action.h"
#include "userdata/rooms/battle_room_data.h"
#include "userdata/rooms/coop_room_data.h"

namespace kelm {
class CardData;
}

// What the room screens ask of the real-time link. Unless a comment says otherwise, an error result opens the
// matching-error dialog and `onCompleted` does not run; `onError` runs before that dialog, `onClosed` after.
namespace kelm::WebSocketProtocol {

/// Completes with the room's id and expiry.
void SendCoopRoomCreate(const RoomSettingData& setting, Action<u32, u32> onCompleted, Action<> onError = {},
                        Action<> onClosed = {});
void SendCoopRoomJoin(u32 roomId, const string& password, Action<Ptr<CoopRoomData>> onCompleted,
                      Action<> onError = {}, Action<> onClosed = {});
/// Completes whatever the result.
void SendCoopRoomLeave(Action<> onCompleted = {});
void SendCoopRoomReady(bool isReady, Action<> onCompleted = {});
void SendUserKick(u64 userId, Action<> onCompleted = {});
/// The host starts the live.
void SendCoopRoomReadyComplete(Action<> onCompleted = {}, Action<> onError = {});
/// Reports that the live has loaded, blocking. The live itself sends the report without blocking and waits on
/// whatever the reply says; this form is for a caller that stops at a refusal.
void SendCoopLiveStart(Action<> onCompleted = {});

void SendCoopChangeMain(u64 cardUniqId, Action<> onCompleted = {});
/// Slots count from 1.
void SendCoopChangeUnder(u8 slot, u64 cardUniqId, Action<> onCompleted = {});
/// The costume parts and show flags, and the four abilities, of the player's main card.
void SendCoopChangeCostume(const CardData& cardData, Action<> onCompleted = {});
void SendCoopChangeAbility(const CardData& cardData, Action<> onCompleted = {});
/// Completes at once, sent or not.
void SendStamp(u32 stampId, Action<> onCompleted = {});

/// Each search completes when an opponent is found, and replaces an earlier search of its kind.
void SendGetRankMatchUser(Action<Ptr<BattleRoomData>> onCompleted);
void SendGetFreeMatchUser(Action<Ptr<BattleRoomData>> onCompleted);
/// These two complete whatever the result.
void SendCancelRankMatch(Action<> onCompleted = {});
void SendCancelFreeMatch(Action<> onCompleted = {});
/// The joins complete with the host; the last one also with the room's expiry.
void SendRankMatchJoin(u32 roomId, Action<Ptr<BattleUserData>> onCompleted);
void SendFreeMatchJoin(u32 roomId, Action<Ptr<BattleUserData>> onCompleted);
void SendPlayerIdMatchRoomJoin(u32 roomId, Action<Ptr<BattleUserData>, u32> onCompleted);
/// `url` is the address of the server that the link is open to.
void SendPlayerIdRoomCreate(const string& url, Action<Ptr<BattleRoomData>> onCompleted);

/// Completes whatever the result.
void SendBattleRoomLeave(Action<> onCompleted = {});
void SendBattleRoomReady(bool isReady, Action<> onCompleted = {});
void SendDeckChange(u8 deckNum, Action<> onCompleted = {});

} // namespace kelm::WebSocketProtocol
