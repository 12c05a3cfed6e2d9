/*
 * Resolves a story's links to other tables on first read, builds its display titles, and scales a
 * still's pixel rectangle to texture coordinates. Both chapter titles go through one helper and
 * differ only in the format text.
 */
#include "master/story/story.h"

#include "master/quests/quest.h"
#include "master/story/one_picture.h"
#include "master/texts/system_text.h"

namespace kelm {

namespace {

string ChapterTitle(const StoryMst& story, SYSTEM_TEXT_ID format) {
    // A chapter that is not found leaves the name empty, so a prologue's title is then empty too.
    auto chapter = story.QuestChapterMst();
    string name = chapter ? chapter->Name() : "";
    return story.IsPrologue() ? name : FormatWith(format, story.ChapterNumber(), name);
}

} // namespace

Ptr<CharaMst> StoryCharaMst::CharaMst() const {
    if (!m_charaMst) m_charaMst = CharaTable::FindAtCharaId(CharaId());
    return m_charaMst;
}

Ptr<QuestChapterMst> StoryMst::QuestChapterMst() const {
    // The kept row outlives a reload of its table, so this story goes on showing the earlier
    // chapter.
    if (!m_questChapterMst) m_questChapterMst = QuestChapterTable::FindAtQuestChapterId(QuestChapterId());
    return m_questChapterMst;
}

Ptr<StoryCharaMst> StoryMst::StoryCharaMst() const {
    if (!m_storyCharaMst) m_storyCharaMst = StoryCharaTable::FindAtStoryId(StoryId());
    return m_storyCharaMst;
}

string StoryMst::ChapterDispName() const {
    return ChapterTitle(*this, SYSTEM_TEXT_ID::MAIN_STORY_CHAPTER_FORMAT);
}

string StoryMst::ChapterDispNameMultiline() const {
    return ChapterTitle(*this, SYSTEM_TEXT_ID::MAIN_STORY_CHAPTER_FORMAT_MULTILINE);
}

string StoryMst::StoryDispName() const {
    if (IsAfter() || IsPrologue()) return StoryName();
    return FormatWith(SYSTEM_TEXT_ID::MAIN_STORY_STORY_FORMAT, StoryNumber(), StoryName());
}

Rect OnePictureMstExt::ToUvRect(const OnePictureMst& mst, Vec2 textureSize) {
    // On a 1024-pixel-wide texture, UvX 256 gives 0.25 and UvX -10 gives 0.
    const Vec2 origin = glm::max(Vec2(mst.UvX(), mst.UvY()) / textureSize, 0.0f);
    const Vec2 size = glm::min(Vec2(mst.UvW(), mst.UvH()) / textureSize, 1.0f);
    return {origin.x, origin.y, size.x, size.y};
}

} // namespace kelm
