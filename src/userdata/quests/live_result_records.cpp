/*
 * Gathers one player's live figures and writes them as JSON by hand, in a fixed member order. The
 * constructor derives the capped total and the card parameters; ToJson then fills the card slots
 * through CardText.
 */
#include "userdata/quests/live_result_records.h"

#include "base/type_info.h"
#include "core/format.h"
#include "core/json.h"
#include "core/regex.h"
#include "userdata/cards/card_list.h"

namespace kelm {

namespace {

constexpr u64 MAX_TOTAL_SCORE = 99'999'999;

/// A card's record with its unique id as a decimal text, which a 64-bit id needs on the way.
string CardText(const CardData& card) {
    const string written = Regex::Unescape(JsonManager::ToJson(card.Data(), JsonManager::Keys::Names));
    // The pattern wants a comma after the digits, so the id is quoted only while another member
    // follows it.
    return Regex::Unescape(ReplaceRegex(written, R"("card_uniqid":(\d+),)", R"("card_uniqid":"$1",)"));
}

} // namespace

// The sum is widened to 64 bits before the cap: 4,294,967,290 plus 10 would wrap to 4 in 32 bits.
// The total parameter is read before the list is moved because total_param is declared ahead of
// card_list.
PlayerResultData::PlayerResultData(const ScoreDataP& score, const ScoreDataP& voltage, u32 gaugeBreak,
                                   u32 appealCount, u32 specialAppealCount, u32 counterCount,
                                   u16 conditionValue, u32 continueCount, PtrList<CardData> cardList)
    : total_score(static_cast<u32>(std::min(u64{score.vocal} + score.dance + score.style, MAX_TOTAL_SCORE))),
      vocal_score(score.vocal), dance_score(score.dance), style_score(score.style), vocal_rate(voltage.vocal),
      dance_rate(voltage.dance), style_rate(voltage.style), gauge_break(gaugeBreak),
      appeal_count(appealCount), special_appeal_count(specialAppealCount), counter_count(counterCount),
      condition(conditionValue), continue_count(continueCount), total_param(GetTotalParam(cardList)),
      card_list(std::move(cardList)) {}

string PlayerResultData::ToJson() const {
    List<string> cards;
    // Three cards give seven nulls after them; cards past the tenth are not written, though they
    // count in total_param.
    for (int i = 0; i < CARD_LIST_LENGTH; ++i) {
        const Ptr<CardData> card = ElementAtOrDefault(card_list, i);
        cards.push_back(card ? CardText(*card) : "null");
    }
    // Values meet their places by position alone, so text and arguments must change together.
    return Regex::Unescape(
        fmt::format(R"({{"total_score":{},"vocal_score":{},"dance_score":{},"style_score":{},)"
                    R"("vocal_rate":{},"dance_rate":{},"style_rate":{},"gauge_break":{},)"
                    R"("appeal_count":{},"special_appeal_count":{},"counter_count":{},)"
                    R"("condition":{},"continue_count":{},"total_param":{},"card_list":[{}]}})",
                    total_score, vocal_score, dance_score, style_score, vocal_rate, dance_rate, style_rate,
                    gauge_break, appeal_count, special_appeal_count, counter_count, condition, continue_count,
                    total_param, ConcatWith(cards, ",")));
}

} // namespace kelm
