/*
 * Lines up the room's pushed card parameters with the player's own cards, so that both lists can
 * be read by the same index.
 */
#include "multiplay/coop_live/coop_live_result_params.h"

#include "core/sequence.h"
#include "realtime/messages/pushes.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/card_growth.h"

namespace kelm::coop_live {

PtrList<CardParamData> OnRecvCardUpdateParamR(const PtrList<CardData>& cards,
                                              const WebSocket::RecvCardUpdateParamR& push) {
    const PtrList<CardParamData> received = ToList(CardParamDataExt::ToWithMst(push.card_list));
    return Select(cards, [&](const Ptr<CardData>& card) -> Ptr<CardParamData> {
        const auto found = std::ranges::find_if(received, [&](const Ptr<CardParamData>& each) {
            // An empty card matches nothing. Cards 7, empty, 9 against rows 9, 7 give 7's row,
            // null, 9's row.
            return card && each->CardUniqid() == card->UniqId();
        });
        return found == received.end() ? nullptr : *found;
    });
}

} // namespace kelm::coop_live
