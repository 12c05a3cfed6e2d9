#include "userdata/player/user_summary_data.h"

#include "core/strings.h"
#include "master/cards/deck_rank.h"
#include "master/live/battle_rank.h"
#include "userdata/server_dates.h"

namespace kelm {

TitleData::TitleData(u32 titleId) : m_titleId(titleId), m_mst(TitleTable::FindAtTitleId(titleId)) {}

bool MultiBattleData::IsRankMax() const {
    return Rank() >= BattleRankTable::MaxRank();
}

RANK PlayerSummaryData::DeckRank() const {
    return DeckRankTable::GetRank(TotalParam());
}

Ptr<TitleMst> PlayerSummaryData::TitleMst() const {
    const Ptr<kelm::TitleMst> title = TitleTable::FindOrFirst(&kelm::TitleMst::TitleId, TitleId());
    return title ? title : New<kelm::TitleMst>();
}

string PlayerSummaryData::FreeCommentShrink() const {
    return Limit(FreeComment(), 15, "...");
}

UserSummaryData::UserSummaryData(const UserSummaryDataP& data)
    : m_player(New<kelm::PlayerSummaryData>(data.player_summary_data)),
      m_card(New<kelm::CardData>(data.card_data, true)), m_lastPlayTime(data.last_play_time),
      m_lastPlayTimeText(DateManager::GetLastPlayTimeText(data.last_play_time)) {}

} // namespace kelm
