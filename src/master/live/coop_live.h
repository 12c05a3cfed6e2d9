#pragma once

#include "core/date_time.h"
#include "core/enums/live_rank.h"
#include "core/enums/live_type.h"
#include "core/enums/param_type.h"
#include "core/enums/quest_difficult_type.h"
#include "core/enums/reward_type.h"
#include "master/charas/unit.h"
#include "master/live/music.h"
#include "master/live/score_rank.h"
#include "master/table.h"

namespace kelm {

class RewardData;

KELM_TABLE(CoopLiveReward, "coop_live_reward", (u32, RewardTableId), (REWARD_TYPE, RewardType),
           (string, RewardId), (u32, RewardAmount), (u32, PositionFixFlag));

/// A live that several players stage together against a rival unit.
struct CoopLiveMst {
    KELM_ROW(CoopLiveMst, "coop_live", (u32, LiveId), (LIVE_TYPE, LiveType), (string, Name), (u32, MusicId),
             (u32, StageId), (u32, RivalUnitId), (u32, RewardTableId), (QUEST_DIFFICULT_TYPE, DifficultType),
             (u32, DifficultLevel), (List<PARAM_TYPE>, TrendList), (u32, UseStamina), (u32, ScoreD),
             (u32, ScoreC), (u32, ScoreB), (u32, ScoreA), (u32, ScoreS), (string, BeginDate),
             (string, EndDate), (u32, BeginTime), // Unix seconds
             (u32, EndTime),                      // the last open second
             (u32, LiveSettingId));

    LiveRank GetRank(i32 totalScore) const { return RankOfScore(*this, totalScore); }
    /// The rank of a side's live score record (`ILiveScoreData`): of its total, the three scores summed and
    /// clamped to 0..99999999.
    template <class ILiveScoreData>
    requires requires(const ILiveScoreData& score) { score.GetTotal(); }
    LiveRank GetRank(const ILiveScoreData& score) const { return GetRank(score.GetTotal()); }
    /// These three fall back on the first row of their table. Each is kept once one is found (while none is,
    /// every call looks again): a later load of its table leaves it as it was.
    const Ptr<kelm::MusicMst>& MusicMst() const;
    const Ptr<kelm::StageMst>& StageMst() const;
    const Ptr<kelm::UnitMst>& UnitMst() const;
    u32 StageModelId() const;
    List<Ptr<CoopLiveRewardMst>> RewardMstList() const;

    /// What `RewardList` made of the rows above on its first call for this row, kept while the row lives.
    mutable optional<List<Ptr<RewardData>>> m_rewardList;
    /// The rows of first use.
    mutable Ptr<kelm::MusicMst> m_musicMst;
    mutable Ptr<kelm::StageMst> m_stageMst;
    mutable Ptr<kelm::UnitMst> m_unitMst;
};
using CoopLiveMstListExtensions = MstListExtensions<CoopLiveMst>;

struct CoopLiveTable : MasterTable<CoopLiveMst> {
    /// The rows open at that second, both ends of their term included, in order; of the table without rows.
    static Rows FindAllAtOpenTime(u32 unixTime);
    static Rows FindAllAtOpenTime(const Rows& rows, u32 unixTime);
    /// The same at that reading of a clock, counted from 1970 as it stands (`DateTime::ToUnixTime`).
    static Rows FindAllAtOpenTime(const Rows& rows, DateTime time);
    /// Open at the server's clock now, read as it stands: the terms are written in its time.
    static Rows FindAllAtNowTime();
    static Rows FindAllAtNowTime(const Rows& rows);
};

} // namespace kelm
