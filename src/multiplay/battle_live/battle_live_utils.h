#pragma once

#include "live_rules/appeal_data.h"
#include "live_rules/live_player_data.h"
#include "userdata/cards/battle_card_data.h"
#include "userdata/cards/card_data.h"

namespace kelm {

class BattleUserData;

namespace battle_live {

/// Who plays on this client, and who hosts the room: the host wins a tie of voltage.
class BattleLivePlayerInfo {
public:
    BattleLivePlayerInfo() = default;
    BattleLivePlayerInfo(u64 myUserId, u64 hostUserId) : m_myUserId(myUserId), m_hostUserId(hostUserId) {}

    u64 MyUserId() const { return m_myUserId; }
    u64 HostUserId() const { return m_hostUserId; }
    bool IsHost() const { return m_myUserId == m_hostUserId; }
    bool IsGest() const { return m_myUserId != m_hostUserId; }
    bool IsMyUserId(u64 userId) const { return userId == m_myUserId; }

private:
    u64 m_myUserId = 0;
    u64 m_hostUserId = 0;
};

namespace BattleLiveUtils {

/// A side of the battle at the centre, played by its producer, its appeals shuffled.
Ptr<LivePlayerData> CreatePlayerData(const Ptr<UnitInfo>& unitInfo, const BattleUserData& userData,
                                     const Ptr<RandomGenerator>& dice);
/// The rival's first five cards as versus cards; an empty entry stays empty, and a short list gives
/// empty places.
PtrList<BattleCardData> GetRivalMainCardList(const PtrList<CardData>& rivalAllCardList);
/// Her next five, the same way.
PtrList<BattleCardData> GetRivalUnderCardList(const PtrList<CardData>& rivalAllCardList);
/// An appeal card or special appeal as the room passes it on.
inline LiveAppealDataP ToLiveAppealSendData(const AppealResultData& resultData) {
    return resultData.ToPayload();
}
/// A normal appeal as the room passes it on: appeal id 0.
inline LiveAppealDataP ToNormalAppealSendData(const NormalAppealResultData& resultData) {
    return resultData.ToPayload();
}
/// Whether the link to the room is down.
bool IsDisconnectWebSocket();
/// Tells that the link to the room is lost, in front of the fade and without a title. Its OK hands `onOk`
/// the move to the produce top, to make when it is ready.
void OpenDisconnectDialog(const Action<Action<>>& onOk);
/// The same, with the live's clock stopped first.
void OpenDisconnectDialogWithStopLive(const Action<Action<>>& onOk);

} // namespace BattleLiveUtils
} // namespace battle_live
} // namespace kelm
