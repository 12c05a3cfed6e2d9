#pragma once

#include "base/shared_value.h"
#include "protocol/records/player_records.h"
#include "protocol/records/reward_records.h"

namespace kelm {

struct RecvQuestResultInfoR;
namespace WebSocket {
struct RecvCoopLiveResultInfoR;
}

/// What a finished produce course or co-op live gave.
struct RecvLiveResultInfo {
    RecvLiveResultInfo() = default;
    RecvLiveResultInfo(u32 exp, u32 coin, StarDataP star_data, List<RewardItemDataP> item_list,
                       List<RewardCardDataP> card_list, u8 clear_flag, u8 mission1_clear_flag,
                       u8 mission2_clear_flag, u8 mission3_clear_flag, u32 card_exp, u32 dear, u32 fan_number)
        : exp(exp), coin(coin), star_data(std::move(star_data)), item_list(std::move(item_list)),
          card_list(std::move(card_list)), clear_flag(clear_flag), mission1_clear_flag(mission1_clear_flag),
          mission2_clear_flag(mission2_clear_flag), mission3_clear_flag(mission3_clear_flag),
          card_exp(card_exp), dear(dear), fan_number(fan_number) {}

    /// From the result item of a course, whose stars and lists it shares, with its four flags.
    explicit RecvLiveResultInfo(const RecvQuestResultInfoR& info);
    /// From the result of a co-op live, which has no flags: they stay 0. It shares the lists and copies the
    /// stars. Made beside the real-time messages, which sit above this layer.
    explicit RecvLiveResultInfo(const WebSocket::RecvCoopLiveResultInfoR& info);

    u32 exp = 0;
    u32 coin = 0;
    SharedValue<StarDataP> star_data;
    SharedValue<List<RewardItemDataP>> item_list;
    SharedValue<List<RewardCardDataP>> card_list;
    u8 clear_flag = 0;
    u8 mission1_clear_flag = 0;
    u8 mission2_clear_flag = 0;
    u8 mission3_clear_flag = 0;
    u32 card_exp = 0;
    u32 dear = 0;
    u32 fan_number = 0;
};

} // namespace kelm
