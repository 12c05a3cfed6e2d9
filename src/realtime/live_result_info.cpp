// The co-op live's way into the course result, defined here because its message belongs to the real-time
// link, which sits above the record.
#include "protocol/live_result_info.h"

#include "realtime/messages/coop_live.h"

namespace kelm {

RecvLiveResultInfo::RecvLiveResultInfo(const WebSocket::RecvCoopLiveResultInfoR& info)
    : exp(info.exp), coin(info.coin), star_data(StarDataP{.vocal_star = info.star_data->vocal_star,
                                                          .dance_star = info.star_data->dance_star,
                                                          .style_star = info.star_data->style_star}),
      item_list(info.item_list), card_list(info.card_list), card_exp(info.card_exp), dear(info.dear),
      fan_number(info.fan_number) {}

} // namespace kelm
