/*
 * Finds an event's row and turns ranking lines into what a list item shows: place, crown, and the
 * direction, colour and distance of a move. The helpers read a line through its interface and keep
 * no state, so every kind of ranking shares them.
 */
#include "core/names/common_atlas.h"
#include "master/texts/system_text.h"
#include "userdata/events/event_data.h"
#include "userdata/events/login_bonus_data.h"
#include "userdata/events/ranking_data.h"

namespace kelm {

// The base is set up before `m_mst`, so `EventId()` already reads the new record; `data` must not
// be null.
EventData::EventData(Ptr<EventDataP> data)
    : SharedWrapper(std::move(data)), m_mst(EventTable::FindOrFirst(&EventMst::EventId, EventId())) {}

bool ExistLoginBonusData(const LoginBonusDataP& data) {
    return !data.count_login_bonus_list.empty() || !data.date_login_bonus_list.empty() ||
           !data.time_login_bonus_list.empty();
}

string IRankingDataExt::GetRankText(const IRankingData& data) {
    return data.Rank() == 0 ? ToText(SYSTEM_TEXT_ID::RANKING_INVALID_RANK) : std::to_string(data.Rank());
}

string IRankingDataExt::FormatRankText(const IRankingData& data, SYSTEM_TEXT_ID format) {
    return FormatWith(format, GetRankText(data));
}

string IRankingDataExt::GetRankIconSpriteName(const IRankingData& data) {
    // Place 2 asks for crown 2; place 7 and no place both ask for 4.
    return CommonAtlas::get_icon_ranking_crown(GetCrownRank(data));
}

namespace IElectionRankingDataExt {

ParamChangeType GetParamChangeType(const IElectionRankingData& data) {
    if (data.RankChange() == 0) return ParamChangeType::EQUAL;
    return data.RankChange() > 0 ? ParamChangeType::UP : ParamChangeType::DOWN;
}

UI_LABEL_COLOR_TYPE GetRankChangeColorType(const IElectionRankingData& data) {
    if (data.RankChange() == 0) return UI_LABEL_COLOR_TYPE::GREEN;
    return data.RankChange() > 0 ? UI_LABEL_COLOR_TYPE::PINK : UI_LABEL_COLOR_TYPE::BLACK;
}

// The sign is dropped, so -3 gives "3"; the icon and colour carry the direction.
string GetRankChangeText(const IElectionRankingData& data) {
    return data.RankChange() == 0 ? ToText(SYSTEM_TEXT_ID::COMMON_HYPHEN)
                                  : std::to_string(std::abs(data.RankChange()));
}

} // namespace IElectionRankingDataExt

} // namespace kelm
