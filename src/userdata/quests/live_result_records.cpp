#include "userdata/quests/live_result_records.h"

#include "base/type_info.h"
#include "core/format.h"
#include "core/json.h"
#include "userdata/cards/card_list.h"

namespace kelm {

namespace {

/// JSON under the fields' full names, where the API uses their short keys.
string ToLongJson(const void* value, const TypeInfo& type) {
    List<string> parts;
    if (type.kind == TypeKind::Record) {
        for (const FieldInfo& field : type.fields())
            parts.push_back(fmt::format("\"{}\":{}", field.name, ToLongJson(field.In(value), *field.type)));
        return "{" + ConcatWith(parts, ",") + "}";
    }
    if (type.kind == TypeKind::List) {
        for (size_t i = 0; i < type.count(value); ++i)
            parts.push_back(ToLongJson(type.At(value, i), type.element()));
        return "[" + ConcatWith(parts, ",") + "]";
    }
    return JsonManager::ToJson(value, type);
}

} // namespace

u32 PlayerResultData::TotalScore() const {
    return static_cast<u32>(std::min<u64>(u64{score.vocal} + score.dance + score.style, 99'999'999));
}

string PlayerResultData::ToJson() const {
    List<string> cards;
    for (int i = 0; i < CARD_LIST_LENGTH; ++i) {
        const Ptr<CardData> card = ElementAtOrDefault(card_list, i);
        cards.push_back(card ? ToLongJson(&card->Data(), TypeOf<CardDataP>()) : "null");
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
