/*
 * Turns a course's result item into the result record that co-op lives also use.
 */
#include "protocol/live_result_info.h"

#include "protocol/messages/quest.h"

namespace kelm {

// Fields are matched by hand: one added to the record keeps its default here until it is listed.
RecvLiveResultInfo::RecvLiveResultInfo(const RecvQuestResultInfoR& info)
    : exp(info.exp), coin(info.coin), star_data(info.star_data), item_list(info.item_list),
      card_list(info.card_list), clear_flag(info.clear_flag), mission1_clear_flag(info.mission1_clear_flag),
      mission2_clear_flag(info.mission2_clear_flag), mission3_clear_flag(info.mission3_clear_flag),
      card_exp(info.card_exp), dear(info.dear), fan_number(info.fan_number) {}

} // namespace kelm
