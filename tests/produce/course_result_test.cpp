#include "core/kelm_tester.h"
#include "master/quests/quest.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "produce/course_result/released_quests.h"
#include "produce/course_result/result_tasks.h"
#include "support/player_test.h"
#include "userdata/cards/costume_data.h"
#include "userdata/quests/quest_data.h"
#include "userdata/quests/quest_result_data.h"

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

/// The centre idol's mastered costumes come first, by part, then those of the next places of the unit, then
/// an idol who is not in it.
TEST(MasteredCostumes, OpenForTheCentreIdolFirstAndByPartWithinAnIdol) {
    CostumeTable::LoadFromCsv(
        "1,Dress,,,VOCAL,BODY\n2,Ribbon,,,VOCAL,HEAD\n3,Mask,,,VOCAL,FACE\n4,Wings,,,VOCAL,BACK\n");
    const auto costume = [](u32 id, u32 charaId) { return New<CostumeData>(CostumeDataP{id, charaId, 0}); };
    const List<u32> unit = {10, 20, 30, 40, 50};
    const struct {
        const char* what;
        PtrList<CostumeData> mastered;
        List<std::pair<u32, u32>> opened; ///< Chara, costume.
    } cases[] = {
        {"the left front's body, the centre's face and body",
         {costume(1, 20), costume(3, 10), costume(1, 10)},
         {{10, 1}, {10, 3}, {20, 1}}},
        {"the right side before nobody, the back last of the centre's",
         {costume(4, 99), costume(4, 10), costume(2, 50), costume(1, 10)},
         {{10, 1}, {10, 4}, {50, 2}, {99, 4}}},
        {"none", {}, {}},
    };
    for (const auto& each : cases) {
        const List<std::pair<u32, u32>> opened =
            Select(SortCostumeExpMaxList(each.mastered, unit),
                   [](const Ptr<CostumeData>& c) { return std::pair(c->CharaId(), c->CostumeId()); });
        EXPECT_EQ(opened, each.opened) << each.what;
    }
    CostumeTable::LoadFromCsv("");
}

// An automatic tutorial run goes past the notices: both chains call back at once and open nothing, even with
// a costume mastered (and here with no dialogs to open).
TEST_F(OfflinePlayerTest, ATutorialTestRunPassesEveryNoticeChain) {
    const auto result = New<QuestResultData>(QUEST_RESULT_TYPE::MAIN_STORY);
    ASSERT_FALSE(result->CostumeExpMaxList().empty());
    KelmTester::SetFlags(TEST_FLAG::TUTORIAL);
    int calls = 0;
    const Action<> counted = [&calls] { ++calls; };
    ProduceResultTask produce;
    produce.Play(true, result, counted);
    CostumeResultTask costumes;
    costumes.Play(true, result, counted);
    KelmTester::SetFlags(TEST_FLAG::NONE);
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace kelm::course_result
