/*
 * Lines up the parallel columns of a quest row into turn records, and finds the songs and the
 * rival unit of a live. Each turn list is built on the first call and kept inside the quest row,
 * so later calls hand out the same records by reference. Songs and rival units are worked out
 * again on each call.
 */
#include "userdata/quests/quest_turn_data.h"

#include "userdata/managers/mng_music_data.h"

namespace kelm {

QuestLiveTurnData::QuestLiveTurnData()
    : QuestLiveTurnData(0, 0, OrEmpty(QuestLiveTable::First()).LiveId(), 0, 0) {}

// Members are set in the order the class declares them, so m_questLiveMst has to stay declared
// before m_rivalUnitMst, which is read through it.
QuestLiveTurnData::QuestLiveTurnData(int index, u32 turn, u32 liveId, u32 liveBeforeStoryId,
                                     u32 liveAfterStoryId)
    : m_index(index), m_turn(turn), m_liveId(liveId), m_liveBeforeStoryId(liveBeforeStoryId),
      m_liveAfterStoryId(liveAfterStoryId),
      m_questLiveMst(QuestLiveTable::FindOrEmpty(&kelm::QuestLiveMst::LiveId, liveId)),
      m_rivalUnitMst(m_questLiveMst->RivalUnitMst()) {}

Ptr<RivalUnitData> QuestLiveTurnData::RivalUnitData() const {
    return QuestLiveMstExt::RivalUnitData(*m_questLiveMst);
}

const PtrList<QuestLiveTurnData>& QuestLiveTurnList(const QuestMst& quest) {
    if (quest.m_questLiveTurnList) return *quest.m_questLiveTurnList;
    PtrList<QuestLiveTurnData> turns;
    // The turn column sets the length and a shorter column is filled up with 0: two turns with one
    // live id give a second record whose live id is 0.
    for (int i = 0; i < quest.LiveTurnList().Count(); ++i)
        turns.push_back(New<QuestLiveTurnData>(i, quest.LiveTurnList()[i],
                                               ElementAtOrDefault(quest.LiveIdList(), i),
                                               ElementAtOrDefault(quest.LiveBeforeStoryIdList(), i),
                                               ElementAtOrDefault(quest.LiveAfterStoryIdList(), i)));
    return quest.m_questLiveTurnList.emplace(std::move(turns));
}

const PtrList<QuestStoryTurnData>& QuestStoryTurnList(const QuestMst& quest) {
    if (quest.m_questStoryTurnList) return *quest.m_questStoryTurnList;
    PtrList<QuestStoryTurnData> turns;
    for (int i = 0; i < quest.StoryTurnIdList().Count(); ++i)
        turns.push_back(New<QuestStoryTurnData>(i, quest.StoryTurnIdList()[i],
                                                ElementAtOrDefault(quest.StoryIdList(), i)));
    return quest.m_questStoryTurnList.emplace(std::move(turns));
}

PtrList<MusicData> MusicList(const QuestLiveMst& live) {
    if (live.IsAnyMusic()) return MngMusicData::List();
    return Select(live.MusicIdList(), [](u32 id) {
        const Ptr<MusicData> owned = FindAtId(MngMusicData::List(), id);
        // A song the player does not own gets a temporary record marked as new, which is not added
        // to the manager. The list so keeps one entry for each id.
        return owned ? owned : New<MusicData>(New<MusicDataP>(MusicDataP{.music_id = id, .new_flag = 1}));
    });
}

Ptr<MusicData> DefaultMusicData(const QuestLiveMst& live) {
    return ElementAtOrDefault(MusicList(live), 0);
}

Ptr<RivalUnitData> QuestLiveMstExt::RivalUnitData(const QuestLiveMst& live) {
    return New<kelm::RivalUnitData>(live.RivalUnitMst());
}

} // namespace kelm
