#include "multiplay/coop_live/coop_live_utils.h"

#include "master/texts/system_text.h"
#include "realtime/web_socket_protocol.h"
#include "userdata/cards/battle_card_data.h"

namespace kelm::coop_live::CoopLiveUtils {

Ptr<ICardData> GetCardData(bool isMyDeck, const Ptr<CardData>& card) {
    if (!card || isMyDeck) return card;
    return New<BattleCardData>(card->Data(), card->IsFinished());
}

string PlayerName(const LiveUserData& user) {
    return user.IsComUser ? FormatWith(SYSTEM_TEXT_ID::COOP_LIVE_CPU_NAME_FORMAT, user.Name, user.ComNumber)
                          : user.Name;
}

bool IsDisconnectWebSocket() {
    return !WebSocketProtocol::IsConnect();
}

} // namespace kelm::coop_live::CoopLiveUtils
