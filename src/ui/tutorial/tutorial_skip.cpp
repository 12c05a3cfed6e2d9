/*
 * Runs the dialog that asks how far to skip the tutorial. `Open` passes the steps to the
 * registered dialog, where a row, the no button and the yes button all feed one answer function.
 * That function closes the dialog, empties the list and then hands the chosen flag to the caller.
 */
#include "ui/tutorial/tutorial_skip.h"

#include "core/sequence.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm {

KELM_COMPONENT(TutorialItemUI)
KELM_COMPONENT(TutorialListUI)
KELM_COMPONENT(TutorialSkipUI)

void TutorialItemUI::SetDisp(const TutorialItemUIData& data) {
    m_nameLabelUI->SetText(fmt::format("{}\n{}", TutorialFlagUtils::ToUpper(data.m_flag),
                                       TutorialFlagUtils::ToComment(data.m_flag)));
    // Read when the row is filled; `UpdateDisp` does nothing, so a later change does not show
    // until the row is filled again.
    const bool isEnded = MngTutorialFlag::IsEnded(data.m_flag);
    m_baseUI->SetGrayOut(isEnded);
    m_clearIconUI->SetActive(isEnded);
}

void TutorialItemUI::mReleased(Action<> onReleased) {
    m_baseUI->mReleased = std::move(onReleased);
}

void TutorialListUI::OnInitializedItem(const Ref<TutorialItemUI>& row, int, const TutorialItemUIData& data) {
    // The row keeps its own copy of the data but reads the list's `mReleased` at the tap, so rows
    // follow whichever handler is set by then.
    row->mReleased(Weak(this, [this, data] {
        if (mReleased) mReleased(data);
    }));
}

void TutorialSkipUI::Open(const List<TUTORIAL_FLAG>& tutorialFlagList, Action<TUTORIAL_FLAG> onCompleted) {
    m_instance->DoOpen(tutorialFlagList, std::move(onCompleted));
}

void TutorialSkipUI::DoOpen(const List<TUTORIAL_FLAG>& tutorialFlagList, Action<TUTORIAL_FLAG> onCompleted) {
    m_uiDialog->Open();
    // The answer comes once the dialog has closed and its list is empty.
    const Action<TUTORIAL_FLAG> answer = Weak(this, [this, onCompleted](TUTORIAL_FLAG flag) {
        DoClose([onCompleted, flag] { onCompleted(flag); });
    });
    m_tutorialListUI->mReleased = [answer](const TutorialItemUIData& row) { answer(row.m_flag); };
    m_noButtonUI->mReleased = [answer] { answer(TUTORIAL_FLAG::NONE); };
    m_yesButtonUI->mReleased = [answer] { answer(TUTORIAL_FLAG::TUTORIAL_END); };
    m_tutorialListUI->ClearAndCreate(
        Select(tutorialFlagList, [](TUTORIAL_FLAG flag) { return TutorialItemUIData(flag); }));
}

void TutorialSkipUI::DoClose(Action<> onClosed) {
    m_uiDialog->Close(Weak(this, [this, onClosed] {
        // Cleared before the callback, so that rows made by a caller who opens the dialog again
        // from there are not wiped.
        m_tutorialListUI->Clear();
        onClosed();
    }));
}

} // namespace kelm
