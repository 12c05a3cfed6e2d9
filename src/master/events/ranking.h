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
    KELM_COLUMNS("ranking_election", (u32, RankingId), (u32, ItemId), (u32, ItemPrice), (u32, BeginTime),
                 (u32, EndTime), (string, RankingHelpUrl));

    Ptr<kelm::ItemMst> ItemMst() const;
    DateTime BeginDate() const;
    DateTime EndDate() const;
};
using RankingElectionMstListExtensions = MstListExtensions<RankingElectionMst>;
using RankingElectionTable = MasterTable<RankingElectionMst>;

} // namespace kelm
