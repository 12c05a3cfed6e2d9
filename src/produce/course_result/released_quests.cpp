/*
 * Filters and sorts the quests a course released, then turns each into a line of display text.
 */
#include "produce/course_result/released_quests.h"

#include "core/enums/quest_difficult_type.h"
#include "core/sequence.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "userdata/quests/quest_data.h"

namespace kelm::course_result {

List<string> ReleasedQuestLines(const PtrList<QuestData>& released) {
    const auto quests = OrderBy(FindAll(released, &QuestData::IsNormalQuest), &QuestData::DifficultType);
    // Both texts receive the same four arguments, the chapter number even when it is 0: chapter 3
    // takes the text with a chapter, chapter 0 the one without.
    return Select(quests, [](const Ptr<QuestData>& quest) {
        return FormatWith(
            quest->ChapterNumber() != 0 ? SYSTEM_TEXT_ID::COURSE_RESULT_RELEASE_QUEST_WITH_CHAPTER
                                        : SYSTEM_TEXT_ID::COURSE_RESULT_RELEASE_QUEST_WITHOUT_CHAPTER,
            ToText(quest->DifficultType()), quest->ChapterNumber(), quest->EpisodeNumber(), quest->Name());
    });
}

} // namespace kelm::course_result
