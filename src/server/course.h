#pragma once

#include "master/quests/quest.h"
#include "master/quests/quest_live.h"
#include "protocol/messages/quest.h"
#include "server/call.h"

namespace kelm::server {

/// The caller's running produce course, and the rules of what it earns. Earnings gather in the course, and
/// reach the player only with `PayOut`. Which step may follow which is the handlers' business.
class Course {
public:
    /// Refuses the request if no course is running.
    explicit Course(Call& call);

    /// Sets up a course for the main deck.
    static Course Begin(Call& call, u32 questId, List<SupportUserDataP> supporter);

    LessonDataP& Lesson() const { return *m_saved.lesson_data; }
    CourseLedger& Ledger() const { return m_call.account.course; }
    const QuestMst& Quest() const { return *m_quest; }

    /// The live of this turn, played or not; or null.
    Ptr<QuestLiveMst> Live() const;
    bool IsLiveLost() const { return Lesson().live_end_flag && !Lesson().live_clear_flag; }
    /// Whether this turn has nothing left to win.
    bool IsTurnDone() const { return !Live() || Lesson().live_clear_flag; }

    /// Picks each member's next lesson by the policy.
    void AssignLessons();
    /// Plays one turn.
    void TakeLessons();

    /// The scores of this turn's live if it is skipped.
    RecvQuestLiveScoreInfoR EstimateScores() const;
    /// Ends this turn's live. A lost one earns nothing.
    LiveResultDataP EndLive(bool isWon, const LiveFeats& feats);

    /// Credits the earnings and rewards of the finished course, and opens what follows it.
    RecvQuestResultInfoR PayOut();

    /// Tells the client the course's state.
    void Push() const { m_call.Send(RecvQuestLessonDataR{Lesson()}); }

private:
    int Roll(int sides);
    /// What earnings are multiplied by: 1 for the easiest quests.
    u32 Grade() const { return 1 + m_quest->DifficultLevel() / 3; }
    void AddStars(const StarDataP& stars);
    /// False if the table gave nothing.
    bool DropItem(u32 itemTableId);
    bool DropCard();

    bool IsMissionMet(u32 missionId) const;
    void GrowMembers(const RecvQuestResultInfoR& result);
    void MarkCleared(RecvQuestResultInfoR& result);

    Call& m_call;
    QuestSuspendDataP& m_saved;
    Ptr<QuestMst> m_quest;
};

/// Adds fans to an idol and to the producer's total, and opens the idol's stories that they reach.
void GainFans(Call& call, u32 charaId, u32 fans);

} // namespace kelm::server
