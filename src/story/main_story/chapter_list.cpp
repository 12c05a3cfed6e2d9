/*
 * Turns the flat list of main stories into chapter rows and into the story rows of one chapter,
 * and draws the chapter cells. The chapter number links the parts: it picks the stories in
 * CreateStoryList and tells each cell whether it is the selected one. New marks are worked out at
 * drawing time, not stored.
 */
#include "story/main_story/chapter_list.h"

#include "core/names/common_atlas.h"
#include "core/sequence.h"
#include "master/texts/system_text.h"
#include "ui/buttons/button_event.h"
#include "ui/text/label_color.h"
#include "ui/text/label_ext.h"

namespace kelm::main_story {

KELM_COMPONENT(ChapterItemUI)
KELM_COMPONENT(ChapterListUI)

namespace {

/// The first story of each chapter number among those that `match`, the highest number first.
PtrList<StoryData> FirstOfEachChapter(const PtrList<StoryData>& stories, bool prologue) {
    const PtrList<StoryData> found = FindAll(stories, [prologue](const Ptr<StoryData>& story) {
        return story->IsMain() && story->IsPrologue() == prologue;
    });
    // Distinct leaves one story per chapter number before the sort: stories of chapters 1, 1, 3
    // and 2 give rows for 3, 2 and 1.
    return OrderByDescending(Distinct(found, &StoryData::ChapterNumber), &StoryData::ChapterNumber);
}

} // namespace

PtrList<ChapterItemUIData> CreateChapterList(const PtrList<StoryData>& stories) {
    PtrList<ChapterItemUIData> chapters;
    for (const Ptr<StoryData>& story : FirstOfEachChapter(stories, false)) {
        const u32 number = story->ChapterNumber();
        // The row keeps its own copy of the list, but the entries in it are shared. Its function
        // looks at them on each call, so the mark goes once the chapter's last unread story is
        // read, without building the rows again.
        chapters.push_back(New<ChapterItemUIData>(
            number, story->ChapterDispName(), story->ChapterDispNameMultiline(), [stories, number] {
                return Any(stories, [number](const auto& each) {
                    return each->ChapterNumber() == number && each->IsNew();
                });
            }));
    }
    const string prologue = ToText(SYSTEM_TEXT_ID::MAIN_STORY_PROLOGU_NAME);
    // Without a prologue story the loop adds no row. Prologue stories that share one chapter
    // number add a single row.
    for (size_t i = 0; i < FirstOfEachChapter(stories, true).size(); ++i)
        chapters.push_back(New<ChapterItemUIData>(0, prologue, prologue, [stories] {
            return Any(stories, [](const auto& each) { return each->IsPrologue() && each->IsNew(); });
        }));
    return chapters;
}

PtrList<StoryItemUIData> CreateStoryList(const PtrList<StoryData>& stories, u32 chapterNumber,
                                         const Ptr<EndingStgMst>& ending, bool canPlayEnding) {
    PtrList<StoryData> chapter = FindAll(
        stories, [chapterNumber](const auto& story) { return story->ChapterNumber() == chapterNumber; });
    SortBy(chapter, [](const Ptr<StoryData>& story) {
        // False sorts before true, which puts the prologue last, and the negated numbers sort
        // downwards. As i64, 5, 2 and 0 become -5, -2 and 0, so 5 comes first; negated in an
        // unsigned type, 0 would stay 0 and jump to the front.
        return std::tuple(story->IsPrologue(), -i64(story->StoryNumber()), -i64(story->StoryId()));
    });
    PtrList<StoryItemUIData> items;
    if (ending && ending->ChapterId() == chapterNumber && canPlayEnding)
        items.push_back(New<StoryItemUIData>(*ending));
    for (const Ptr<StoryData>& story : chapter) items.push_back(New<StoryItemUIData>(story));
    return items;
}

void ChapterItemUI::OnCreateCell() {
    m_baseUI->mReleased = Weak(this, [this] { mReleased(); });
}

void ChapterItemUI::SetDisp(const Ptr<ChapterItemUIData>& data) {
    m_data = data;
    UpdateDisp();
}

void ChapterItemUI::UpdateDisp() {
    if (!m_data) return;
    m_baseUI->SetText(m_data->m_multilineName);
    m_newIconUI->SetActive(m_data->m_isNew());
    const bool isSelected = m_data->m_chapterNumber == m_selectedChapterNumber;
    m_baseUI->SetSpriteName(isSelected ? CommonAtlas::button_default_s_09 : CommonAtlas::button_default_s_05);
    m_baseUI->SetLabelColorType(isSelected ? UI_LABEL_COLOR_TYPE::WHITE : UI_LABEL_COLOR_TYPE::BLACK);
}

// Keeps the number for cells set up later and hands it to the present ones. It redraws nothing:
// the colours follow at the next UpdateDisp.
void ChapterListUI::SetSelectedChapterNumber(u32 number) {
    m_selectedChapterNumber = number;
    ForEach([number](const Ref<ChapterItemUI>& cell) { cell->SetSelectedChapterNumber(number); });
}

void ChapterListUI::OnInitializedItem(const Ref<ChapterItemUI>& cell, int index,
                                      const Ptr<ChapterItemUIData>& data) {
    UIReleasedScrollBase::OnInitializedItem(cell, index, data);
    cell->SetSelectedChapterNumber(m_selectedChapterNumber);
}

} // namespace kelm::main_story
