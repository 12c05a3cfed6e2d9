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

KELM_TABLE(CoopLiveReward, "coop_live_reward", (u32, RewardTableId, rewardTableId),
           (REWARD_TYPE, RewardType, rewardType), (string, RewardId, rewardId),
           (u32, RewardAmount, rewardAmount), (u32, PositionFixFlag, positionFixFlag));

/// A live that several players stage together against a rival unit.
struct CoopLiveMst {
    KELM_ROW(CoopLiveMst, "coop_live", (u32, LiveId, liveId), (LIVE_TYPE, LiveType, liveType),
             (string, Name, name), (u32, MusicId, musicId), (u32, StageId, stageId),
             (u32, RivalUnitId, rivalUnitId), (u32, RewardTableId, rewardTableId),
             (QUEST_DIFFICULT_TYPE, DifficultType, difficultType), (u32, DifficultLevel, difficultLevel),
             (List<PARAM_TYPE>, TrendList, trendList), (u32, UseStamina, useStamina), (u32, ScoreD, scoreD),
             (u32, ScoreC, scoreC), (u32, ScoreB, scoreB), (u32, ScoreA, scoreA), (u32, ScoreS, scoreS),
             (string, BeginDate, beginDate), (string, EndDate, endDate),
             (u32, BeginTime, beginTime), // Unix seconds
             (u32, EndTime, endTime),     // the last open second
             (u32, LiveSettingId, liveSettingId));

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
