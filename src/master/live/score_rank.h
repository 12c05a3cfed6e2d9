#pragma once

#include "base/types.h"
#include "core/enums/live_rank.h"

namespace kelm {

/// Rates a total by a row's columns ScoreD to ScoreS, the lowest score of each rank. The best rank is tried
/// first.
template <class Row>
LiveRank RankOfScore(const Row& row, i64 totalScore) {
    if (totalScore >= row.ScoreS()) return LiveRank::S;
    if (totalScore >= row.ScoreA()) return LiveRank::A;
    if (totalScore >= row.ScoreB()) return LiveRank::B;
    if (totalScore >= row.ScoreC()) return LiveRank::C;
    return totalScore >= row.ScoreD() ? LiveRank::D : LiveRank::E;
}

} // namespace kelm
