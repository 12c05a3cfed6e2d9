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
    KELM_ROW(QuestLiveMst, "quest_live", (u32, LiveId, liveId), (u32, MusicSelectFlag, musicSelectFlag),
             (List<u32>, MusicIdList, musicIdList),
             (List<SAME_UNIT_CORRECT_TYPE>, SameUnitCorrectTypeList, sameUnitCorrectTypeList),
             (u32, StageId, stageId), (u32, RivalUnitId, rivalUnitId), (u32, ScoreD, scoreD),
             (u32, ScoreC, scoreC), (u32, ScoreB, scoreB), (u32, ScoreA, scoreA), (u32, ScoreS, scoreS),
             (u32, LiveSettingId, liveSettingId));

    bool CanSelectMusic() const { return MusicSelectFlag() == 1; }
    bool IsFixedMusic() const { return !CanSelectMusic(); }
    /// Whether the live offers every song that the player has unlocked, in place of MusicIdList.
    bool IsAnyMusic() const { return MusicIdList().empty() || MusicIdList()[0] == 0; }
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

KELM_TABLE(QuestLiveRehearsal, "quest_live_rehearsal", (u32, RecoveryCondition, recoveryCondition));

} // namespace kelm
