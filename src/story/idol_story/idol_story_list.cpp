/*
 * Works out which stories belong to an idol and joins the story table with the player's own
 * entries by story id.
 */
#include "story/idol_story/idol_story_list.h"

#include "core/list_helpers.h"
#include "core/sequence.h"

namespace kelm::idol_story {

namespace {

bool IsStoryOf(const StoryMst& story, u32 charaId) {
    const Ptr<StoryCharaMst> chara = story.StoryCharaMst();
    return story.IsChara() && chara && chara->CharaId() == charaId;
}

} // namespace

PtrList<StoryData> CreateIdolStoryList(u32 charaId, const PtrList<StoryData>& owned) {
    PtrList<StoryData> list;
    for (const Ptr<StoryMst>& row :
         StoryTable::FindAllIf([=](const StoryMst& s) { return IsStoryOf(s, charaId); })) {
        // With stories 1, 2 and 3 in the table and 2 owned, the list holds the owned object itself
        // for 2, not a copy, and new entries for 1 and 3.
        Ptr<StoryData> have = FirstOrDefault(
            owned, [id = row->StoryId()](const Ptr<StoryData>& story) { return story->StoryId() == id; });
        list.push_back(have ? std::move(have) : New<StoryData>(*row));
    }
    return OrderByDescending(list, [](const Ptr<StoryData>& story) { return story->StoryNumber(); });
}

bool IsNewIdolStory(u32 charaId, const PtrList<StoryData>& owned) {
    return Any(owned, [charaId](const Ptr<StoryData>& story) {
        return story->Mst() && IsStoryOf(*story->Mst(), charaId) && story->IsNew();
    });
}

} // namespace kelm::idol_story
