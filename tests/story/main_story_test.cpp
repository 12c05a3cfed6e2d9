#include "master/story/story.h"
#include "story/main_story/chapter_list.h"

#include <gtest/gtest.h>

namespace kelm::main_story {
namespace {

// Chapters 1, 3 and 2, two prologue stories under chapter number 0 and one under 1.
constexpr const char* STORIES = "101,MAIN,0,1,100,1,0,Opening,NONE\n"
                                "102,MAIN,0,2,100,1,0,Opening Two,NONE\n"
                                "10101,MAIN,1,1,1,0,0,One,NONE\n"
                                "10102,MAIN,1,2,1,0,0,Two,NONE\n"
                                "30101,MAIN,3,1,3,0,0,Three,NONE\n"
                                "20105,MAIN,2,5,2,0,0,Five,NONE\n"
                                "20102,MAIN,2,2,2,0,0,Two Again,NONE\n"
                                "1101,MAIN,1,1,100,1,0,Opening Again,NONE\n"
                                "1105,MAIN,1,5,100,1,0,Opening Late,NONE";

PtrList<StoryData> Owned(std::initializer_list<std::pair<u32, u8>> stories) {
    StoryTable::LoadFromCsv(STORIES);
    PtrList<StoryData> owned;
    for (const auto& [id, isNew] : stories) owned.push_back(New<StoryData>(StoryDataP{id, isNew}));
    return owned;
}

TEST(MainStoryLists, ChaptersComeNewestFirstThenThePrologueWithTheirMarks) {
    const PtrList<StoryData> owned =
        Owned({{101, 0}, {102, 1}, {10101, 0}, {10102, 0}, {30101, 0}, {20105, 1}, {20102, 0}});
    const PtrList<ChapterItemUIData> chapters = CreateChapterList(owned);
    const std::pair<u32, bool> expected[] = {{3, false}, {2, true}, {1, false}, {0, true}};
    ASSERT_EQ(chapters.size(), std::size(expected));
    for (int i = 0; const auto& [number, isNew] : expected) {
        EXPECT_EQ(chapters[i]->m_chapterNumber, number) << i;
        EXPECT_EQ(chapters[i++]->m_isNew(), isNew) << number;
    }

    // The marks are asked anew: reading the last new story of chapter 2 takes its mark away.
    owned[5]->Read();
    EXPECT_FALSE(chapters[1]->m_isNew());
    EXPECT_TRUE(CreateChapterList({}).empty());
}

// Prologue stories under two chapter numbers make two prologue entries, each numbered 0, after chapter 1.
TEST(MainStoryLists, EachPrologueChapterNumberMakesAnEntryNumberedZero) {
    const PtrList<StoryData> owned = Owned({{101, 0}, {1101, 1}, {10101, 0}});
    const PtrList<ChapterItemUIData> chapters = CreateChapterList(owned);
    ASSERT_EQ(chapters.size(), 3u);
    EXPECT_EQ(chapters[0]->m_chapterNumber, 1u);
    for (const size_t i : {1u, 2u}) {
        EXPECT_EQ(chapters[i]->m_chapterNumber, 0u) << i;
        EXPECT_TRUE(chapters[i]->m_isNew()) << "any prologue story new";
    }
}

// The ending's entry, id 0 here, goes on top of the chapter that the ending row's chapter id names.
TEST(MainStoryLists, AChapterListsItsLatestStoryFirstAndTheEndingOnTop) {
    const PtrList<StoryData> owned = Owned({{20102, 0}, {20105, 0}, {10101, 0}, {1105, 0}});
    const auto ids = [](const PtrList<StoryItemUIData>& items) {
        List<u32> found;
        for (const auto& item : items) found.push_back(item->m_isEnding ? 0 : item->m_storyData->StoryId());
        return found;
    };
    const auto endingOf = [](u32 chapterId) {
        auto row = New<EndingStgMst>();
        row->m_chapterId = chapterId;
        return row;
    };
    EXPECT_EQ(ids(CreateStoryList(owned, 2, nullptr, true)), (List<u32>{20105, 20102}));
    EXPECT_EQ(ids(CreateStoryList(owned, 1, endingOf(1), true)), (List<u32>{0, 10101, 1105}))
        << "a prologue story after the others, whatever its number";
    EXPECT_EQ(ids(CreateStoryList(owned, 1, endingOf(2), true)), (List<u32>{10101, 1105}));
    EXPECT_EQ(ids(CreateStoryList(owned, 1, endingOf(1), false)), (List<u32>{10101, 1105}));
    EXPECT_TRUE(CreateStoryList(owned, 3, nullptr, true).empty());

    // The prologue too lists its latest story first.
    const PtrList<StoryData> prologue = Owned({{101, 0}, {102, 0}});
    EXPECT_EQ(ids(CreateStoryList(prologue, 0, nullptr, true)), (List<u32>{102, 101}));
}

} // namespace
} // namespace kelm::main_story
