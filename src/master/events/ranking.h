#pragma once

#include "core/date_time.h"
#include "core/enums/ranking_type.h"
#include "master/items/item.h"
#include "master/table.h"

namespace kelm {

KELM_TABLE(Ranking, "ranking", (u32, RankingId), (string, RankingName), (RANKING_TYPE, RankingType));
/// The overall ranking and the ranking by idol that run together.
KELM_TABLE(RankingGroup, "ranking_group", (u32, RankingGroupId), (string, RankingHelpUrl),
           (u32, ProducerRankingId), (u32, CharaProducerRankingId));
/// The title that a range of ranks earns.
KELM_TABLE(RankingSetting, "ranking_setting", (u32, RankingId), (u32, CharaId), (u32, RankLow),
           (u32, RankHigh), (u32, TitleId));

/// An idol election: its ticket item and its term in Unix seconds.
struct RankingElectionMst {
    KELM_ROW(RankingElectionMst, "ranking_election", (u32, RankingId), (u32, ItemId), (u32, ItemPrice),
             (u32, BeginTime), (u32, EndTime), (string, RankingHelpUrl));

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
