#include "userdata/quests/chapter_data.h"

#include "base/numeric.h"

namespace kelm {

ChapterData::ChapterData(u32 chapterId, PtrList<QuestData> quests)
    : m_chapterId(chapterId), m_mst(QuestChapterTable::FindAtQuestChapterId(chapterId)),
      m_questList(std::move(quests)), m_questCount(QuestTable::FindAllAtChapterId(chapterId).Count()) {}

u32 ChapterData::EpisodeId() const {
    return m_questList.empty() ? 0 : m_questList.front()->EpisodeId();
}

int ChapterData::GetCountAtDifficultType(QUEST_DIFFICULT_TYPE type) const {
    return Count(m_questList, [=](const Ptr<QuestData>& quest) { return quest->DifficultType() == type; });
}

bool ChapterData::ContainsQuestId(QUEST_DIFFICULT_TYPE type, u32 questId) const {
    return Any(m_questList, [=](const Ptr<QuestData>& quest) {
        return quest->DifficultType() == type && quest->QuestId() == questId;
    });
}

int ChapterData::Progress() const {
    if (m_questCount == 0) return 0;
    const int points = Sum(m_questList, [](const Ptr<QuestData>& quest) {
        return quest->IsClear() + quest->IsClearMission1() + quest->IsClearMission2() +
               quest->IsClearMission3();
    });
    return ToInt(static_cast<float>(points) / static_cast<float>(4 * m_questCount) * 100);
}

QuestStatus ChapterData::Status() const {
    if (IsComplete()) return QuestStatus::COMPLETE;
    if (IsClear()) return QuestStatus::CLEAR;
    return IsNew() ? QuestStatus::NEW : QuestStatus::NONE;
}

PtrList<ChapterData> ToChapterList(const PtrList<QuestData>& quests) {
    return Select(
        Distinct(Select(quests, [](const Ptr<QuestData>& quest) -> u32 { return quest->ChapterId(); })),
        [&](u32 id) {
            return New<ChapterData>(
                id, FindAll(quests, [id](const Ptr<QuestData>& quest) { return quest->ChapterId() == id; }));
        });
}

} // namespace kelm
