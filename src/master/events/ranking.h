#pragma once

#include "core/date_time.h"
#include "core/enums/ranking_type.h"
#include "master/items/item.h"
#include "master/table.h"

namespace kelm {

KELM_TABLE(Ranking, "ranking", (u32, RankingId, rankingId), (string, RankingName, rankingName),
           (RANKING_TYPE, RankingType, rankingType));
/// The overall ranking and the ranking by idol that run together.
KELM_TABLE(RankingGroup, "ranking_group", (u32, RankingGroupId, rankingGroupId),
           (string, RankingHelpUrl, rankingHelpUrl), (u32, ProducerRankingId, producerRankingId),
           (u32, CharaProducerRankingId, charaProducerRankingId));
/// The title that a range of ranks earns.
KELM_TABLE(RankingSetting, "ranking_setting", (u32, RankingId, rankingId), (u32, CharaId, charaId),
           (u32, RankLow, rankLow), (u32, RankHigh, rankHigh), (u32, TitleId, titleId));

/// An idol election: its ticket item and its term in Unix seconds.
struct RankingElectionMst {
    KELM_ROW(RankingElectionMst, "ranking_election", (u32, RankingId, rankingId), (u32, ItemId, itemId),
             (u32, ItemPrice, itemPrice), (u32, BeginTime, beginTime), (u32, EndTime, endTime),
             (string, RankingHelpUrl, rankingHelpUrl));

    /// The ticket's item row: kept once found; while there is none, each read looks again and answers null.
    Ptr<kelm::ItemMst> ItemMst() const;
    /// The term's ends in Japan time, worked out on first use and kept.
    DateTime BeginDate() const;
    DateTime EndDate() const;

private:
    mutable Ptr<kelm::ItemMst> m_itemMst;
    mutable optional<DateTime> m_beginDate, m_endDate;
};
using RankingElectionMstListExtensions = MstListExtensions<RankingElectionMst>;
using RankingElectionTable = MasterTable<RankingElectionMst>;

} // namespace kelm
