/*
 * Turns a story, or the ending of a chapter, into one list line and draws that line in a scroll
 * cell. The name, lock and fan count are read once, when the data is built; the new mark is asked
 * again at each UpdateDisp. The story constructor fills later fields from m_storyData, so that
 * field must stay declared before them.
 */
#include "story/main_story/story_list_ui.h"

#include "master/texts/system_text.h"
#include "ui/buttons/button_event.h"
#include "ui/text/label_ext.h"

namespace kelm::main_story {

KELM_COMPONENT(StoryItemUI)
KELM_COMPONENT(StoryListUI)

StoryItemUIData::StoryItemUIData(Ptr<StoryData> story)
    : m_storyData(std::move(story)), m_isNew([story = m_storyData] { return story->IsNew(); }),
      m_isLock(m_storyData->IsNotHave()), m_fanNumber(OrEmpty(m_storyData->StoryCharaMst()).FanNumber()),
      m_name(m_storyData->StoryDispName()) {}

namespace {
/// The one answer of every ending entry.
const Func<bool()> NEVER_NEW = [] { return false; };
} // namespace

StoryItemUIData::StoryItemUIData(const EndingStgMst& /*ending*/)
    : m_isEnding(true), m_isNew(NEVER_NEW), m_name(ToText(SYSTEM_TEXT_ID::MAIN_STORY_ENDING_NAME)) {}

void StoryItemUI::OnCreateCell() {
    m_baseUI->mReleased = Weak(this, [this] { mReleased(); });
}

void StoryItemUI::SetDisp(const Ptr<StoryItemUIData>& data) {
    m_data = data;
    UpdateDisp();
}

void StoryItemUI::UpdateDisp() {
    if (!m_data) return;
    const StoryItemUIData& data = *m_data;
    m_baseUI->SetGrayOut(data.m_isLock);
    m_baseUI->SetText(data.m_name);
    m_baseUI->SetTextActive(!data.m_isLock);
    m_newIconUI->SetActive(data.m_isNew());
    m_lockBaseUI->SetActive(data.m_isLock);
    // The label is optional, and the fan count is formatted only for a locked story.
    if (data.m_isLock && m_lockMessageUI)
        m_lockMessageUI->SetText(SYSTEM_TEXT_ID::CHARA_STORY_LOCK_MESSAGE, data.m_fanNumber);
}

} // namespace kelm::main_story
