#pragma once

#include "master/quests/quest.h"
#include "master/quests/quest_live.h"
#include "userdata/album/music_data.h"
#include "userdata/quests/rival_data.h"

namespace kelm {

/// The live that a course holds on one of its turns.
class QuestLiveTurnData {
public:
    /// The first live of the table, for a screen that is started on its own.
    QuestLiveTurnData();
    QuestLiveTurnData(int index, u32 turn, u32 liveId, u32 liveBeforeStoryId, u32 liveAfterStoryId);

    /// Among the course's lives.
    int Index() const { return m_index; }
    u32 Turn() const { return m_turn; }
    u32 LiveId() const { return m_liveId; }
    /// 0 for no story.
    u32 LiveBeforeStoryId() const { return m_liveBeforeStoryId; }
    u32 LiveAfterStoryId() const { return m_liveAfterStoryId; }
    /// An empty row for an unknown live.
    const Ptr<kelm::QuestLiveMst>& QuestLiveMst() const { return m_questLiveMst; }
    const Ptr<kelm::RivalUnitMst>& RivalUnitMst() const { return m_rivalUnitMst; }
    /// Made anew on each read.
    Ptr<kelm::RivalUnitData> RivalUnitData() const;

private:
    int m_index;
    u32 m_turn;
    u32 m_liveId;
    u32 m_liveBeforeStoryId;
    u32 m_liveAfterStoryId;
    Ptr<kelm::QuestLiveMst> m_questLiveMst;
    Ptr<kelm::RivalUnitMst> m_rivalUnitMst;
};

/// The story that a course plays on one of its turns.
class QuestStoryTurnData {
public:
    QuestStoryTurnData() : QuestStoryTurnData(0, 0, 0) {}
    QuestStoryTurnData(int index, u32 turn, u32 storyId) : m_index(index), m_turn(turn), m_sotryId(storyId) {}
    int Index() const { return m_index; }
    u32 Turn() const { return m_turn; }
    u32 StoryId() const { return m_sotryId; }

private:
    int m_index;
    u32 m_turn;
    u32 m_sotryId;
};

/// One for each turn of the quest's lists, in their order; made on the first call and kept by the row.
const PtrList<QuestLiveTurnData>& QuestLiveTurnList(const QuestMst& quest);
const PtrList<QuestStoryTurnData>& QuestStoryTurnList(const QuestMst& quest);
/// The songs that the player may pick for a live.
PtrList<MusicData> MusicList(const QuestLiveMst& live);
/// The first of them, or null.
Ptr<MusicData> DefaultMusicData(const QuestLiveMst& live);
namespace QuestLiveMstExt {
/// The rival unit that the live is played against, made anew on each read from the live's rival row.
Ptr<kelm::RivalUnitData> RivalUnitData(const QuestLiveMst& live);
} // namespace QuestLiveMstExt

class QuestData;

/// One song of a course, as its detail page lists them.
struct ChallengeMusicData {
    /// The `index`-th song of the quest's lives. An unknown live shows the first of the table; an unknown
    /// song leaves `MusicMst` null, and an unknown song or unit reads as empty names.
    ChallengeMusicData(const QuestData& quest, u32 liveId, int index);

    Ptr<kelm::MusicMst> MusicMst;
    /// From 1 to `LiveCount`.
    int Number;
    int LiveCount;
    string MusicName;
    string UnitName;
    u32 UnitId;
    SAME_UNIT_CORRECT_TYPE SameUnitCorrectType;
};

} // namespace kelm
