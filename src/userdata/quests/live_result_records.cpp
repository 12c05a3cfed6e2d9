#include "userdata/quests/live_result_records.h"

#include "base/type_info.h"
#include "core/format.h"
#include "core/json.h"
#include "userdata/cards/card_list.h"

namespace kelm {

u32 PlayerResultData::TotalScore() const {
    return static_cast<u32>(std::min<u64>(u64{score.vocal} + score.dance + score.style, 99'999'999));
}

string PlayerResultData::ToJson() const {
    List<string> cards;
    for (int i = 0; i < CARD_LIST_LENGTH; ++i) {
        const Ptr<CardData> card = ElementAtOrDefault(card_list, i);
        cards.push_back(card ? JsonManager::ToJson(card->Data(), JsonManager::Keys::Names) : "null");
    }
    return fmt::format(R"({{"total_score":{},"vocal_score":{},"dance_score":{},"style_score":{},)"
                       R"("vocal_rate":{},"dance_rate":{},"style_rate":{},"gauge_break":{},)"
                       R"("appeal_count":{},"special_appeal_count":{},"counter_count":{},)"
                       R"("condition":{},"continue_count":{},"total_param":{},"card_list":[{}]}})",
                       TotalScore(), score.vocal, score.dance, score.style, vocal_rate, dance_rate,
                       style_rate, gauge_break, appeal_count, special_appeal_count, counter_count, condition,
                       continue_count, GetTotalParam(card_list), ConcatWith(cards, ","));
}

} // namespace kelm
