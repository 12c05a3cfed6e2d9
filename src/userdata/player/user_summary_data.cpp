/*
 * Turns the server's record of a player into what profiles and lists show. The constructors look
 * up the title and build the texts once, while the deck rank and the test for the highest battle
 * rank go to their tables on each call.
 */
#include "userdata/player/user_summary_data.h"

#include "core/strings.h"
#include "master/cards/deck_rank.h"
#include "master/live/battle_rank.h"
#include "userdata/server_dates.h"

namespace kelm {

TitleData::TitleData(u32 titleId) : m_titleId(titleId), m_mst(TitleTable::FindAtTitleId(titleId)) {}

bool MultiBattleData::IsRankMax() const {
    // At or above, so a rank past the table's highest still counts as the maximum.
    return Rank() >= BattleRankTable::MaxRank();
}

RANK PlayerSummaryData::DeckRank() const {
    return DeckRankTable::GetRank(TotalParam());
}

namespace {

Ptr<TitleMst> TitleOrFirst(u32 titleId) {
    const Ptr<TitleMst> title = TitleTable::FindOrFirst(&TitleMst::TitleId, titleId);
    return title ? title : New<TitleMst>();
}

} // namespace

PlayerSummaryData::PlayerSummaryData(const PlayerSummaryDataP& data)
    : Wrapper(data), m_titleMst(TitleOrFirst(data.title_id)),
      m_freeCommentShrink(Limit(data.free_comment, 15, "...")),
      m_multiCoopData(New<kelm::MultiCoopData>(data.multi_coop_data)),
      m_multiBattleData(New<kelm::MultiBattleData>(data.multi_battle_data)) {}

// The types need `kelm::` because the getters of the same names hide them inside the class.
UserSummaryData::UserSummaryData(const UserSummaryDataP& data)
    : m_player(New<kelm::PlayerSummaryData>(data.player_summary_data)),
      m_card(New<kelm::CardData>(data.card_data, true)), m_lastPlayTime(data.last_play_time),
      m_lastPlayTimeText(DateManager::GetLastPlayTimeText(data.last_play_time)) {}

} // namespace kelm
