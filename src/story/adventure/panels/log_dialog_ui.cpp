#include "story/adventure/panels/log_dialog_ui.h"

#include "core/enums/adventure_page_title_type.h"
#include "core/format.h"
#include "core/strings.h"
#include "master/story/story.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "story/adventure/stage/story_sound.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/lists/simple_scroll.h"

namespace kelm::adventure {

class LogItemUI : public ScrollItemBehaviour {
public:
    void SetDisp(const LogItemUIData& data) {
        m_nameLabelUI->SetText(data.m_name);
        m_textLabelUI->SetFontSize(float(data.m_fontSize));
        m_textLabelUI->SetText(data.m_text);
        m_charaIconUI->SetSpriteNameOrEnabled(data.m_iconSpriteName);
        m_otherIconUI->SetActive(data.m_iconSpriteName.empty());
        const bool isVoiced = !data.m_voice.empty() && data.m_voice != NONE_NAME;
        m_voiceButtonUI->SetActive(isVoiced && m_sound->HasStoryVoice());
        m_voiceButtonUI->mReleased = Weak(this, [this, voice = data.m_voice] { m_sound->PlayVoice(voice); });
    }

private:
    Ref<StorySound> m_sound;
    Ref<Label> m_nameLabelUI;
    Ref<Label> m_textLabelUI;
    Ref<Sprite> m_charaIconUI;
    Ref<SceneObject> m_otherIconUI;
    Ref<UIButtonEvent> m_voiceButtonUI;
    KELM_FIELDS(m_sound, m_nameLabelUI, m_textLabelUI, m_charaIconUI, m_otherIconUI, m_voiceButtonUI)
};

class LogListUI : public UISimpleScrollBase<LogItemUI, LogItemUIData> {};

KELM_COMPONENT(LogItemUI)
KELM_COMPONENT(LogListUI)
KELM_COMPONENT(LogDialogUI)

string GetLogDialogTitle(u32 storyId, AdventurePageTitleType pageTitleType) {
    using enum ADV_LOG_TITLE_TYPE;
    if (pageTitleType == AdventurePageTitleType::GUEST_EVENT) return ToLogTitleText(GUEST_CHARA_EVENT);
    if (pageTitleType == AdventurePageTitleType::CHARA_EVENT) return ToLogTitleText(DECK_CHARA_EVENT);

    const Ptr<StoryMst> story = StoryTable::FindAtStoryId(storyId);
    if (!story) return ToLogTitleText(NONE);
    if (story->IsPrologue()) return Format(ToLogTitleText(PROLOGUE), story->StoryName);
    if (story->IsAfter()) return Format(ToLogTitleText(AFTER), story->ChapterNumber);
    if (story->IsMain())
        return Format(ToLogTitleText(MAIN), story->ChapterNumber, story->StoryNumber, story->StoryName);
    if (story->IsChara()) return Format(ToLogTitleText(CHARA), story->StoryNumber, story->StoryName);
    return ToLogTitleText(story->IsMemorial() ? MEMORIAL : NONE);
}

void LogDialogUI::Open(const string& title, const List<LogItemUIData>& entries) {
    const Action<> close = Weak(this, [this] {
        m_sound->StopVoice();
        m_uiDialog->Closer()();
    });
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_uiDialog->SetBackEvent(close);
    m_uiDialog->Open();

    m_titleLabelUI->SetText(title);
    m_titleBaseUI->SetWidth(float(std::max(m_titleLabelUI->Width() + m_sheetOffsetWidth, m_sheetMinWidth)));
    m_logListUI->ClearAndCreate(entries);
    m_emptyLabelUI->SetActive(entries.empty());
}

void LogDialogUI::CompleteClose() {
    if (m_uiDialog->IsOpen()) m_uiDialog->CompleteClose();
}

} // namespace kelm::adventure
