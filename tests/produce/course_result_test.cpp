#include "master/quests/quest.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "produce/course_result/released_quests.h"
#include "support/player_test.h"
#include "userdata/quests/quest_data.h"

#include <gmock/gmock.h>

namespace kelm::course_result {
namespace {

using testing::ElementsAre;

using ReleasedQuests = SampleTablesTest;

/// Quests of chapter 2 and one outside every chapter, given hard first; the event quest is no course to list.
TEST_F(ReleasedQuests, AreListedEasiestFirstWithTheirChapterIfTheyHaveOne) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("COURSE_RESULT,RELEASE_QUEST_WITH_CHAPTER,{1}-{2} {3} ({0})\n"
                                 "COURSE_RESULT,RELEASE_QUEST_WITHOUT_CHAPTER,Episode {2}: {3} ({0})\n");
    EnumStringExt::Clear();
    EnumStringTable::LoadFromCsv(
        "QUEST_DIFFICULT_TYPE,EASY,Easy,ToText\nQUEST_DIFFICULT_TYPE,NORMAL,Normal,ToText\n"
        "QUEST_DIFFICULT_TYPE,HARD,Hard,ToText\n");
    QuestChapterTable::LoadFromCsv("20,2,Summer\n");
    QuestTable::LoadFromCsv("1,3,Finale,NORMAL,VOCAL,20,5,HARD\n2,3,Finale,NORMAL,VOCAL,20,5,EASY\n"
                            "3,1,Rain,NORMAL,DANCE,0,6,NORMAL\n4,1,Gala,EVENT_QUEST,STYLE,20,7,EASY\n"
                            "5,4,Encore,NORMAL,VOCAL,20,8,EASY\n");
    PtrList<QuestData> released;
    for (const u32 id : {1, 4, 3, 2, 5}) released.push_back(New<QuestData>(QuestDataP{id}));
    EXPECT_THAT(ReleasedQuestLines(released), ElementsAre("2-3 Finale (Easy)", "2-4 Encore (Easy)",
                                                          "Episode 1: Rain (Normal)", "2-3 Finale (Hard)"));
    EXPECT_THAT(ReleasedQuestLines({New<QuestData>(QuestDataP{4})}), testing::IsEmpty());
}

} // namespace
} // namespace kelm::course_result
