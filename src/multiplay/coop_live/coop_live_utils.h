#pragma once

#include "core/dictionary.h"
#include "doors/coop_live_scene.h"
#include "live_rules/appeal_data.h"
#include "live_rules/coop_live_match.h"
#include "live_rules/live_user_data.h"
#include "userdata/cards/card_data.h"

namespace kelm::coop_live::CoopLiveUtils {

/// The main card of my own seat plays as it is; the others' as versus cards, with their own values.
Ptr<ICardData> GetCardData(bool isMyDeck, const Ptr<CardData>& card);
/// The five main cards in position order, from the centre outwards; every position must be there.
std::array<Ptr<LiveCardData>, CoopLiveSetup::SEAT_COUNT>
CreateMainCardData(const PositionDictionary<Ptr<CardData>>& mainCardDict, POSITION_TYPE myPosition);
/// Every seat's under cards, in the dictionary's order, without the empty slots.
List<Ptr<LiveCardData>> CreateUnderCardData(const PositionDictionary<PtrList<CardData>>& underCardDict,
                                            POSITION_TYPE myPosition);
/// A producer's name, or for the computer's seat "<host> (CPU <number>)" in the player's language.
string PlayerName(const LiveUserData& user);
using Players = CoopLiveSetup::Seats;
/// The seat of `user`: `unitInfo` seen from the user's position, under `PlayerName`, played by the computer
/// for a computer seat, its appeals shuffled.
Ptr<LivePlayerData> CreatePlayerData(const Ptr<UnitInfo>& unitInfo, const LiveUserData& user,
                                     const Ptr<RandomGenerator>& dice);
/// The five seats in position order, each seeing the unit from its own position without a support card;
/// every position must have a user.
Players CreatePlayerDataList(const UnitInfo& unit, const PositionDictionary<LiveUserData>& users,
                             const Ptr<RandomGenerator>& dice);

/// The five players by position: element 0 the centre's, then left front, right front, left side and
/// right side.
Dictionary<POSITION_TYPE, Ptr<LivePlayerData>> PlayerDataListToDictionary(const Players& players);
/// Each player's points by position, in the same mapping.
Dictionary<POSITION_TYPE, Ptr<ILiveScoreData>> CreateResultScore(const Players& players);
/// The players other than mine, in the dictionary's order.
List<Ptr<LivePlayerData>> GetOtherPlayerData(const Dictionary<POSITION_TYPE, Ptr<LivePlayerData>>& players,
                                             POSITION_TYPE myPosition);
/// An appeal card or special appeal as the room passes it on.
inline LiveAppealDataP ToLiveAppealSendData(const AppealResultData& result) {
    return result.ToPayload();
}
/// A normal appeal as the room passes it on: appeal id 0, no stun, neither counter nor appeal window.
inline LiveAppealDataP ToNormalAppealSendData(const NormalAppealResultData& result) {
    return result.ToPayload();
}
/// Whether the link to the room is down; never offline, where there is no link to lose.
bool IsDisconnectWebSocket();
/// Tells that the link to the room is lost, in front of the fade and without a title. However it closes,
/// `onOk` is given the move to the produce top, to make when it is ready.
void OpenDisconnectDialog(const Action<Action<>>& onOk);
/// The same, with the live's clock stopped first.
void OpenDisconnectDialogWithStopLive(const Action<Action<>>& onOk);

} // namespace kelm::coop_live::CoopLiveUtils
