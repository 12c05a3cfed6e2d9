#pragma once

#include "userdata/record.h"

namespace kelm {
class CardData;
class CardParamData;
namespace WebSocket {
struct RecvCardUpdateParamR;
}
} // namespace kelm

namespace kelm::coop_live {

/// The parameters that the room's push gives each of the cards, matched by unique id, in the cards' order;
/// null where the push has none, or where the card is empty.
PtrList<CardParamData> OnRecvCardUpdateParamR(const PtrList<CardData>& cards,
                                              const WebSocket::RecvCardUpdateParamR& push);

} // namespace kelm::coop_live
