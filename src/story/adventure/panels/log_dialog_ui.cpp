/*
 * Shows the filed pages as a scrolling list in a dialog and replays their voices. `Open` hands the
 * entries to the list, whose items draw themselves from one entry each, and binds every way out to
 * the same closing action.
 */
#include "story/adventure/panels/log_dialog_ui.h"

#include "core/strings.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "story/adventure/voice/adventure_voice.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/lists/simple_scroll.h"

namespace kelm::adventure {

class LogItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<LogItemUIData> {
public:
    void SetDisp(const LogItemUIData& data) override {
        m_data = data;
        m_nameLabelUI->SetText(data.m_name);
        m_textLabelUI->SetFontSize(float(data.m_fontSize));
        m_textLabelUI->SetText(data.m_text);
        m_charaIconUI->SetSpriteName(data.m_iconSpriteName);
        // The button needs both a voice on the page and a voice manager that can be used.
        m_voiceButtonUI->SetActive(data.m_voice != NONE_NAME && !AdventureVoiceManager::IsInvalid());
        // The name is copied into the action, so it does not depend on the item's later contents.
        m_voiceButtonUI->mReleased = [voice = data.m_voice] {
            AdventureVoiceManager::PlayVoice(true, voice);
        };
    }
    /// Shows the entry again, if it has one.
    void UpdateDisp() override {
        if (m_data) SetDisp(*m_data);
    }

private:
    Ref<Label> m_nameLabelUI;
    Ref<Label> m_textLabelUI;
    Ref<Sprite> m_charaIconUI;
    Ref<UIButtonEvent> m_voiceButtonUI;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_nameLabelUI, m_textLabelUI, m_charaIconUI, m_voiceButtonUI)
    optional<LogItemUIData> m_data;
};

class LogScrollUI : public MultilineScrollUI<LogItemUI> {};

class LogListUI : public UISimpleScrollBase<LogItemUI, LogItemUIData, LogScrollUI> {};

KELM_COMPONENT(LogItemUI)
KELM_COMPONENT(LogListUI)
KELM_COMPONENT(LogDialogUI)

void LogDialogUI::Open(const string& title, const List<LogItemUIData>& entries) {
    m_titleUI->SetText(title);
    // The title must be set before it is measured. With the default sizes, a title 500 wide gets a
    // plate of 530, while one of 200 would get 230 and is raised to 428.
    m_titleSheetUI->SetWidth(float(std::max(m_titleUI->Width() + m_sheetOffsetWidth, m_sheetMinWidth)));
    m_uiDialog->Open();

    // The fade, the close button and the back event share this action, so a voice being replayed
    // stops whichever of them is used.
    const Action<> close = Weak(this, [this] {
        AdventureVoiceManager::StopVoice();
        m_uiDialog->Closer()();
    });
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_uiDialog->SetBackEvent(close);
    m_logListUI->ClearAndCreate(entries);
    m_emptyLabelUI->SetActive(entries.empty());
}

void LogDialogUI::CompleteClose() {
    // The check lets `Init` be called on a dialog that was never opened.
    if (m_uiDialog->IsOpen()) m_uiDialog->CompleteClose();
}

} // namespace kelm::adventure
