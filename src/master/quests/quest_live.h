#pragma once

#include "core/enums/live_rank.h"
#include "core/enums/same_unit_correct_type.h"
#include "master/live/score_rank.h"
#include "master/live/stage.h"
#include "master/quests/rival.h"
#include "master/table.h"

namespace kelm {

/// One live of a produce course.
struct QuestLiveMst {
    KELM_ROW(QuestLiveMst, "quest_live", (u32, LiveId), (u32, MusicSelectFlag), (List<u32>, MusicIdList),
             (List<SAME_UNIT_CORRECT_TYPE>, SameUnitCorrectTypeList), (u32, StageId), (u32, RivalUnitId),
             (u32, ScoreD), (u32, ScoreC), (u32, ScoreB), (u32, ScoreA), (u32, ScoreS), (u32, LiveSettingId));

    bool CanSelectMusic() const { return MusicSelectFlag == 1; }
    bool IsFixedMusic() const { return !CanSelectMusic(); }
    /// Whether the live offers every song that the player has unlocked, in place of MusicIdList.
    bool IsAnyMusic() const { return MusicIdList.empty() || MusicIdList[0] == 0; }
    LiveRank GetRank(i32 totalScore) const { return RankOfScore(*this, totalScore); }
    /// The rank of a live score record's total, its three scores summed and clamped.
    template <class LiveScore>
    requires requires(const LiveScore& score) { score.GetTotal(); }
    LiveRank GetRank(const LiveScore& score) const { return GetRank(score.GetTotal()); }
    /// Each kept once found; while there is none, each read looks again.
    Ptr<kelm::StageMst> StageMst() const;
    Ptr<kelm::RivalUnitMst> RivalUnitMst() const;

private:
    mutable Ptr<kelm::StageMst> m_stageMst;
    mutable Ptr<kelm::RivalUnitMst> m_rivalUnitMst;
};
using QuestLiveMstListExtensions = MstListExtensions<QuestLiveMst>;
using QuestLiveTable = MasterTable<QuestLiveMst>;

KELM_TABLE(QuestLiveRehearsal, "quest_live_rehearsal", (u32, RecoveryCondition));

} // namespace kelm
