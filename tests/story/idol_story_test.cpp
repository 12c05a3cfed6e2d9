/*
 * Checks the list of an idol's stories and her unread mark against two small CSV tables. Each test
 * first calls Owned, which fills the static story tables and builds the player's entries; the
 * functions under test then get an idol id and those entries, so unowned stories can come only
 * from the tables.
 */
#include "master/story/story.h"
#include "story/idol_story/idol_story_list.h"

#include <gtest/gtest.h>

namespace kelm::idol_story {
namespace {

// Idol 1 has three stories, idol 2 one; a main story and a stray idol story without its idol's row.
constexpr const char* STORIES = "10101,MAIN,1,1,1,0,0,Main,NONE\n"
                                "900102,CHARA,0,2,100,0,0,Second,NONE\n"
                                "900101,CHARA,0,1,100,0,0,First,NONE\n"
                                "900103,CHARA,0,3,100,0,0,Third,NONE\n"
                                "900201,CHARA,0,1,100,0,0,Hers,NONE\n"
                                "900301,CHARA,0,1,100,0,0,Nobody's,NONE";
// Idol id, fan number, story id: "1,300,900103" ties story 900103 to idol 1 at 300 fans.
constexpr const char* STORY_CHARAS = "1,100,900101\n1,200,900102\n1,300,900103\n2,100,900201";

// Keeps the order given, since the tests reach entries by position, as in owned[1].
PtrList<StoryData> Owned(std::initializer_list<std::pair<u32, u8>> stories) {
    StoryTable::LoadFromCsv(STORIES);
    StoryCharaTable::LoadFromCsv(STORY_CHARAS);
    PtrList<StoryData> owned;
    for (const auto& [id, isNew] : stories) owned.push_back(New<StoryData>(StoryDataP{id, isNew}));
    return owned;
}

TEST(IdolStoryList, ListsEveryStoryOfTheIdolLatestFirstWithTheUnownedLocked) {
    const PtrList<StoryData> owned = Owned({{900101, 0}, {900102, 1}, {10101, 1}, {900201, 1}});
    const PtrList<StoryData> list = CreateIdolStoryList(1, owned);
    ASSERT_EQ(list.size(), 3u);
    const std::tuple<u32, bool, bool> expected[] = {
        {900103, false, false}, {900102, true, true}, {900101, true, false}};
    // The index advances only in the last check, so the earlier ones must read list[i] before it.
    for (int i = 0; const auto& [id, isHave, isNew] : expected) {
        EXPECT_EQ(list[i]->StoryId(), id) << i;
        EXPECT_EQ(list[i]->IsHave(), isHave) << id;
        EXPECT_EQ(list[i++]->IsNew(), isNew) << id;
    }
    // The owned entries are the player's own, so reading one here clears the mark everywhere.
    EXPECT_EQ(list[1], owned[1]);
    EXPECT_EQ(list[0]->StoryCharaMst()->FanNumber(), 300u);

    EXPECT_EQ(CreateIdolStoryList(2, {}).size(), 1u);
    // Story 900301 is in the story table, but no row ties it to idol 3.
    EXPECT_TRUE(CreateIdolStoryList(3, owned).empty());
}

TEST(IdolStoryList, AnIdolIsMarkedWhileAStoryOfHersIsUnread) {
    const PtrList<StoryData> owned = Owned({{900101, 0}, {900102, 1}, {10101, 1}});
    EXPECT_TRUE(IsNewIdolStory(1, owned));
    EXPECT_FALSE(IsNewIdolStory(2, owned)); // the unread main story is nobody's
    // 900102, the only unread story of idol 1 here.
    owned[1]->Read();
    EXPECT_FALSE(IsNewIdolStory(1, owned));
}

} // namespace
} // namespace kelm::idol_story
