/*
 * Shows the dialog that asks whether a story plays with voice, and passes the answer on as true or
 * false. Open binds the buttons, opens the dialog and then fills in the text for the kind of
 * story; CompleteClose shuts it from outside.
 */
#include "story/adventure/panels/play_adventure_check_ui.h"

#include "core/kelm_tester.h"
#include "master/story/story.h"
#include "story/adventure/voice/adventure_voice.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/label_ext.h"

namespace kelm::adventure {

KELM_COMPONENT(PlayAdventureCheckUI)

void PlayAdventureCheckUI::Open(const StoryMst& story, bool canCancel, Action<bool> onCompleted) {
    if (KelmTester::IsAny()) return onCompleted(false);

    // One action serves the close button, the dimmed area and the back key. Without cancelling it
    // is empty, and it is still assigned, so that no action from an earlier opening stays bound.
    const Action<> cancel = canCancel ? m_uiDialog->Closer() : Action<>();
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = cancel;
    m_closeButtonUI->SetActive(canCancel);
    m_noneButtonUI->mReleased = m_uiDialog->Closer([onCompleted] { onCompleted(false); });
    m_voiceButtonUI->mReleased = m_uiDialog->Closer([onCompleted] { onCompleted(true); });
    m_uiDialog->SetBackEvent(cancel);
    m_uiDialog->Open();

    m_voiceButtonUI->SetGrayOut(StoryVoiceData::Of(story)->IsInvalid());
    if (story.IsAfter() || story.IsPrologue() || story.IsMemorial())
        m_infoLabelUI->SetText(SYSTEM_TEXT_ID::MAIN_STORY_PLAY_CHECK_INFO_SIMPLE, story.StoryName());
    else
        m_infoLabelUI->SetText(SYSTEM_TEXT_ID::MAIN_STORY_PLAY_CHECK_INFO, story.StoryNumber(),
                               story.StoryName());
}

void PlayAdventureCheckUI::CompleteClose() {
    if (m_uiDialog->IsOpen()) m_uiDialog->CompleteClose();
}

} // namespace kelm::adventure
