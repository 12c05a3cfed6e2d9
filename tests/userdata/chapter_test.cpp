/*
 * Checks how quest and chapter records turn flag bytes and table rows into progress, status,
 * grouping, order and text. The tests build small wire payloads, wrap them in records and compare
 * the answers with the sample tables that the fixture provides. Chapters and episodes are built
 * from lists of quest records. Quest flag changes are announced through a static event, so a test
 * that subscribes has to unsubscribe before its locals go away.
 */
#include "userdata/quests/chapter_data.h"

#include "core/json.h"

#include "support/checks.h"
#include "support/player_test.h"
#include "support/quest_records.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using ChapterTest = SampleTablesTest;

// The braces build a ChapterData with chapter id 1 in the return statement. The expected values
// below show that a list shorter than the chapter still counts against all ten quests.
ChapterData FirstChapter(const List<int>& points) {
    return {1, test::FirstChapterQuests(points)};
}

// A quest is worth up to 4 points, so ten quests make 40 and progress is the points times 100 over
// 40, rounded down. Points 3, 1, 1, 0 give 5 of 40, which is 12.5 and shows as 12; 39 of 40 is
// 97.5 and shows as 97. COMPLETE therefore needs every point, while 97 is only CLEAR.
TEST_F(ChapterTest, CountsEveryQuestOfTheChapterTowardsProgressAndStatus) {
    ASSERT_EQ(QuestTable::FindAllAtChapterId(1).size(), 10);
    // The last quest is a tutorial, and it counts like the rest: nine full quests give 36 of 40,
    // or 90. If tutorials were left out, the same points would already give 100.
    ASSERT_EQ(QuestTable::FindAllAtChapterId(1).back()->QuestType(), QUEST_TYPE::TUTORIAL);
    const struct {
        List<int> points;
        int progress;
        QuestStatus status;
    } cases[] = {{{0}, 0, QuestStatus::NEW},
                 {{3, 1, 1, 0}, 12, QuestStatus::NEW},
                 {{4, 4, 4, 4, 4, 4, 4, 4, 4}, 90, QuestStatus::NONE},
                 {{4, 4, 4, 4, 4, 4, 4, 4, 4, 3}, 97, QuestStatus::CLEAR},
                 {{4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 100, QuestStatus::COMPLETE}};
    // Both lists that hold a 0 expect NEW, whatever the other quests scored. The progress is
    // printed on a status failure because it differs in each case and so tells which one failed.
    for (const auto& each : cases) {
        const ChapterData chapter = FirstChapter(each.points);
        EXPECT_EQ(chapter.Progress(), each.progress);
        EXPECT_EQ(chapter.Status(), each.status) << each.progress;
    }

    // A record tells the chapter as it stood when it was made.
    const ChapterData chapter = FirstChapter({0, 3});
    // These writes reach the quests the chapter holds, yet the answers below stay as they were: 3
    // of 40 points is 7.5, shown as 7, and the chapter is still new. A chapter has to be built
    // again to pick up changed flags.
    for (const Ptr<QuestData>& quest : chapter.QuestList()) {
        quest->SetIsNew(0);
        quest->SetMissionClearFlagAll(1, 1, 1);
    }
    EXPECT_EQ(chapter.Progress(), 7);
    EXPECT_TRUE(chapter.IsNew());
    EXPECT_EQ(chapter.Status(), QuestStatus::NEW);
}

// Only a flag byte of 1 counts; an unknown quest shows the first row of the table under its own id; a copy
// has a payload of its own; the chapter number is the chapter row's.
TEST_F(ChapterTest, AQuestReadsItsFlagsRowAndChapterAsSent) {
    // The payload goes through the JSON reader with its short keys, so the test covers the key
    // mapping as well as the flag rule. Both flags carry 2, which is nonzero but must still read
    // as unset.
    const auto quest = JsonManager::FromJson<QuestDataP>(R"({"i":999999,"n":2,"c":2})");
    const QuestData unknown(quest);
    EXPECT_EQ(unknown.Id(), 999999u);
    EXPECT_EQ(unknown.Name(), QuestTable::List()[0]->Name());
    EXPECT_FALSE(unknown.IsNew() || unknown.IsClear());
    EXPECT_EQ(unknown.Status(), QuestStatus::NONE);

    // A real row is needed here, since the chapter lookup below goes from the quest id through its
    // row to the chapter row.
    const Ptr<QuestMst> row = QuestTable::FindAllAtChapterId(1).at(0);
    const QuestData original(QuestDataP{.quest_id = row->QuestId()});
    QuestData copy(original);
    copy.SetIsNew(1);
    EXPECT_FALSE(original.IsNew()) << "a copy writes its own payload";
    ASSERT_TRUE(original.QuestChapterMst());
    EXPECT_EQ(original.QuestChapterMst()->QuestChapterId(), 1u);
    EXPECT_EQ(original.ChapterNumber(), original.QuestChapterMst()->ChapterNumber());
}

TEST_F(ChapterTest, AQuestTellsOfEveryNewFlagWrittenAndTakesACourseResultQuietly) {
    QuestData quest(QuestDataP{.quest_id = QuestTable::List()[0]->QuestId(), .new_flag = 1});
    int changeCount = 0;
    // The callback holds a reference to the local counter while the event is static, so the token
    // must be removed before this function returns. The checks in between are EXPECTs, which do
    // not return early and so cannot skip the removal.
    const EventToken token = QuestData::mChanged.Add([&] { ++changeCount; });
    quest.SetIsNew(0);
    // The flag is already 0 here, and the event fires again all the same. Listeners cannot take a
    // call as proof that the value changed.
    quest.SetIsNew(false);
    EXPECT_EQ(changeCount, 2) << "also when the flag stays as it was";
    EXPECT_EQ(quest.Status(), QuestStatus::NONE);

    // A course result writes all four clear flags without raising the event, so the count stays at
    // 2. Mission 2 is left open on purpose: the quest is then CLEAR rather than COMPLETE.
    quest.SetResultInfo(
        {.clear_flag = 1, .mission1_clear_flag = 1, .mission2_clear_flag = 0, .mission3_clear_flag = 1});
    EXPECT_EQ(changeCount, 2);
    EXPECT_TRUE(quest.IsClear() && quest.IsClearMission1() && quest.IsClearMission3());
    EXPECT_FALSE(quest.IsClearMission2());
    EXPECT_EQ(quest.Status(), QuestStatus::CLEAR);
    QuestData::mChanged.Remove(token);

    const PtrList<QuestData> quests = {New<QuestData>(QuestDataP{.quest_id = 5}),
                                       New<QuestData>(QuestDataP{.quest_id = 3}),
                                       New<QuestData>(QuestDataP{.quest_id = 9})};
    // With isDesc false the highest quest id comes first, and with true the lowest does. The input
    // 5, 3, 9 is in neither order, so a sort that did nothing would fail both checks.
    const auto ids = [&](bool isDesc) {
        return Select(QuestDataExt::SortAtData(quests, QuestSortData({}, {}, isDesc)), &QuestData::QuestId);
    };
    EXPECT_EQ(ids(false), List<u32>({9, 5, 3}));
    EXPECT_EQ(ids(true), List<u32>({3, 5, 9}));

    // Chapters keep the order they come in, and are reversed whole when descending.
    const PtrList<ChapterData> chapters = {New<ChapterData>(2, PtrList<QuestData>{}),
                                           New<ChapterData>(1, PtrList<QuestData>{}),
                                           New<ChapterData>(3, PtrList<QuestData>{})};
    const auto chapterIds = [&](bool isDesc) {
        return Select(QuestDataExt::SortAtData(chapters, QuestSortData({}, {}, isDesc)),
                      &ChapterData::ChapterId);
    };
    EXPECT_EQ(chapterIds(false), List<u32>({2, 1, 3}));
    EXPECT_EQ(chapterIds(true), List<u32>({3, 1, 2}));
}

TEST_F(ChapterTest, AnswersByDifficulty) {
    // The ids differ in their last digit by difficulty: those ending in 0 are found under EASY and
    // the one ending in 1 under NORMAL.
    const auto quests = Select(List<u32>{100101000, 100101001, 100102000},
                               [](u32 id) { return New<QuestData>(QuestDataP{.quest_id = id}); });
    const ChapterData chapter(1, quests);
    EXPECT_EQ(chapter.EpisodeId(), 101);
    // A chapter without quests has no episode to tell of and answers 0.
    EXPECT_EQ(ChapterData(1, {}).EpisodeId(), 0);
    EXPECT_EQ(Select(chapter.GetQuestListAtDifficultType(QUEST_DIFFICULT_TYPE::EASY), &QuestData::QuestId),
              List<u32>({100101000, 100102000}));
    EXPECT_EQ(chapter.GetCountAtDifficultType(QUEST_DIFFICULT_TYPE::EASY), 2);
    EXPECT_EQ(chapter.GetCountAtDifficultType(QUEST_DIFFICULT_TYPE::HARD), 0);
    EXPECT_TRUE(chapter.ContainsQuestId(QUEST_DIFFICULT_TYPE::NORMAL, 100101001));
    // Difficulty and id must both match. This quest is in the chapter but under NORMAL, and the id
    // in the next check is not among the three quests at all.
    EXPECT_FALSE(chapter.ContainsQuestId(QUEST_DIFFICULT_TYPE::EASY, 100101001));
    EXPECT_FALSE(chapter.ContainsQuestId(QUEST_DIFFICULT_TYPE::NORMAL, 100102001));
}

TEST_F(ChapterTest, GroupsQuestsInTheOrderTheyCome) {
    // The two quests of the first group are split by one of another chapter. They still end up
    // together, so the input need not be sorted, and groups stand in the order of their first
    // quest.
    const auto quests = Select(List<u32>{100201000, 100101000, 100202000},
                               [](u32 id) { return New<QuestData>(QuestDataP{.quest_id = id}); });
    const PtrList<ChapterData> chapters = ToChapterList(quests);
    ASSERT_EQ(chapters.size(), 2);
    EXPECT_EQ(chapters[0]->Name(), "Road to Starlight");
    EXPECT_EQ(chapters[0]->QuestList().size(), 2);
    EXPECT_EQ(chapters[1]->ChapterNumber(), 1);
}

TEST_F(ChapterTest, OneWithoutARowHasNoNumberAndNoNameAndSaysSo) {
    // The capture has to exist before the chapter is built, because the warning is expected from
    // the constructor itself. ElementsAre also demands that it is the only one.
    const test::LogCapture log;
    const ChapterData chapter(77, {});
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("no chapter 77")));
    EXPECT_EQ(chapter.ChapterNumber(), 0);
    EXPECT_EQ(chapter.Name(), "");
    // No row and no quests means there are no points to divide by, and progress is then 0.
    EXPECT_EQ(chapter.Progress(), 0);
}

// An episode keeps its own quests by difficulty, and shows them by hand a line each, easy to hard.
TEST_F(ChapterTest, AnEpisodeHoldsOneQuestPerDifficultyAndShowsThemALineEach) {
    const Ptr<QuestMst> first = QuestTable::List()[0];
    const auto other = Find(QuestTable::List(), [&](const Ptr<QuestMst>& quest) {
        return quest->EpisodeId() != first->EpisodeId();
    });
    ASSERT_TRUE(other);
    const auto quest = New<QuestData>(QuestDataP{.quest_id = first->QuestId(), .new_flag = 1});
    // The quest of the other episode is passed first, so the checks below show that it is dropped
    // by its episode and not by its place in the list.
    const EpisodeData episode(first->EpisodeId(),
                              {New<QuestData>(QuestDataP{.quest_id = other->QuestId()}), quest});
    EXPECT_EQ(episode.GetData(first->DifficultType()), quest);
    EXPECT_EQ(episode.GetData(static_cast<QUEST_DIFFICULT_TYPE>(7)), nullptr);
    int found = 0;
    // The double negation turns each pointer into 0 or 1, so the sum is the number of difficulties
    // that hold a quest.
    for (const QUEST_DIFFICULT_TYPE type : EnumValues<QUEST_DIFFICULT_TYPE>())
        found += !!episode.GetData(type);
    EXPECT_EQ(found, 1);

    // The easier difficulties than the quest's come first, as empty lines.
    const string text = episode.ToDataString();
    // The difficulty's numeric value is the number of line breaks before the quest. At 0 the text
    // starts with the brace, at 1 with one line break and then the brace. Harder difficulties
    // without a quest add nothing after the closing brace.
    const size_t at = static_cast<size_t>(first->DifficultType());
    EXPECT_EQ(text.substr(0, at + 1), string(at, '\n') + "{");
    EXPECT_EQ(text.back(), '}');
    EXPECT_THAT(episode.ToDataString(),
                testing::HasSubstr(fmt::format(R"("quest_id": {})", first->QuestId())));
    EXPECT_THAT(episode.ToMstString(),
                testing::HasSubstr(fmt::format(R"("_questId": "{}")", first->QuestId())));
    // With no quests at all the text is empty, without even the line breaks of the empty
    // difficulties.
    EXPECT_EQ(EpisodeData(first->EpisodeId(), {}).ToDataString(), "");
}

} // namespace
} // namespace kelm
