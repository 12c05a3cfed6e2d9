/*
 * Groups the player's quests by chapter and sums up each chapter once, in the constructor. The
 * quests held give the points but the quest table gives the total, so quests not yet held lower
 * the progress.
 */
#include "userdata/quests/chapter_data.h"

#include "base/log.h"
#include "base/numeric.h"

namespace kelm {

namespace {

/// Out of `questCount` quests, each counting its clear and its three missions.
int ProgressOf(const PtrList<QuestData>& quests, int questCount) {
    if (questCount == 0) return 0;
    const int points = Sum(quests, [](const Ptr<QuestData>& quest) {
        return quest->IsClear() + quest->IsClearMission1() + quest->IsClearMission2() +
               quest->IsClearMission3();
    });
    // With 2 quests, one cleared with all its missions and one just cleared, 5 of 8 points give
    // 62.5, returned as 62. Without the casts, integer division would give 0 for anything short of
    // full.
    return ToInt(static_cast<float>(points) / static_cast<float>(4 * questCount) * 100);
}

} // namespace

ChapterData::ChapterData(u32 chapterId, PtrList<QuestData> quests)
    : m_questList(std::move(quests)), m_chapterId(chapterId) {
    const int questCount = QuestTable::FindAllAtChapterId(chapterId).Count();
    const Ptr<QuestChapterMst> mst = QuestChapterTable::FindAtQuestChapterId(chapterId);
    if (!mst) Log::Warning("ChapterData: there is no chapter {}", chapterId);
    m_chapterNumber = OrEmpty(mst).ChapterNumber();
    m_name = OrEmpty(mst).Name();
    if (!m_questList.empty()) m_episodeId = m_questList.front()->EpisodeId();
    m_progress = ProgressOf(m_questList, questCount);
    m_isNew = Any(m_questList, &QuestData::IsNew);
    // Only the counts are compared, so the list must hold no duplicates. With 3 of 4 quests held,
    // all complete, progress is 75 and neither flag is set.
    const bool isAllHeld = m_questList.Count() == questCount;
    m_isClear = isAllHeld && All(m_questList, &QuestData::IsClear);
    m_isComplete = isAllHeld && All(m_questList, &QuestData::IsComplete);
    // The first match wins: a clear chapter shows as clear even with a new quest in it.
    m_status = m_isComplete ? QuestStatus::COMPLETE
               : m_isClear  ? QuestStatus::CLEAR
               : m_isNew    ? QuestStatus::NEW
                            : QuestStatus::NONE;
}

int ChapterData::GetCountAtDifficultType(QUEST_DIFFICULT_TYPE type) const {
    return Count(m_questList, [=](const Ptr<QuestData>& quest) { return quest->DifficultType() == type; });
}

bool ChapterData::ContainsQuestId(QUEST_DIFFICULT_TYPE type, u32 questId) const {
    return Any(m_questList, [=](const Ptr<QuestData>& quest) {
        return quest->DifficultType() == type && quest->QuestId() == questId;
    });
}

PtrList<ChapterData> ToChapterList(const PtrList<QuestData>& quests) {
    // Quests of chapters 3, 1, 3 give chapter 3 with two quests, then chapter 1 with one.
    return Select(
        Distinct(Select(quests, [](const Ptr<QuestData>& quest) -> u32 { return quest->ChapterId(); })),
        [&](u32 id) {
            return New<ChapterData>(
                id, FindAll(quests, [id](const Ptr<QuestData>& quest) { return quest->ChapterId() == id; }));
        });
}

} // namespace kelm
