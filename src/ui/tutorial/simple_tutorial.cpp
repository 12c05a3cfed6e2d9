/*
 * Runs a dialog of picture pages from opening to closing. Each opening that shows the dialog goes
 * through `OpenImpl`, which gives the pages their paths and the action for closing. That action
 * may first pass through a confirmation, and the caller's callback waits until the dialog has
 * closed.
 */
#include "ui/tutorial/simple_tutorial.h"

#include "core/strings.h"
#include "master/texts/enum_string.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/tutorial/tutorial_pages.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm {

KELM_COMPONENT(SimpleTutorialUI)

void SimpleTutorialUI::SendAndOpen(TUTORIAL_FLAG flag, Action<> onCompleted) {
    if (MngTutorialFlag::IsEnded(flag)) return onCompleted();
    MngTutorialFlag::SendTutorialSetFlag(flag, Weak(this, [=, this] { Open(ToText(flag), onCompleted); }));
}

void SimpleTutorialUI::OpenImpl(const string& title, bool isCheck, Action<> onCompleted) {
    // Kept for later, when the close confirmation puts it in its message.
    m_title = title;
    m_uiDialog->Open();
    m_uiDialog->SetBackEvent(Func<bool()>(Weak(this, [this] {
        m_pagesUI->OnBack();
        return false;
    })));
    m_pagesUI->SetDisp(PagePaths(), Weak(this, [this, isCheck, onCompleted] {
                           OnReleasedCloseButtonUI(isCheck, onCompleted);
                       }));
}

void SimpleTutorialUI::OnChangedSelectedPageIndex() {
    m_pagesUI->OnChangedSelectedPageIndex();
}

void SimpleTutorialUI::OnReleasedCloseButtonUI(bool isCheck, const Action<>& onCompleted) {
    if (!isCheck) return Close(onCompleted);
    OpenOkCancel(FormatTitle(DIALOG_TEXT_ID::SIMPLE_TUTORIAL_CLOSE_CHECK, m_title),
                 Weak(this, [this, onCompleted] { Close(onCompleted); }));
}

void SimpleTutorialUI::Close(const Action<>& onCompleted) {
    // `Closer` returns an action, which the trailing call runs at once. The callback comes first,
    // so the pictures are still loaded while it runs.
    m_uiDialog->Closer(Weak(this, [this, onCompleted] {
        onCompleted();
        m_pagesUI->Unload();
    }))();
}

List<string> SimpleTutorialUI::PagePaths() const {
    List<string> paths;
    // Pages count from 1. Keyword "Live" with a blank second one and 2 images gives
    // Textures/Tutorial/Live/tutorial_Live_001.png and tutorial_Live_002.png; a count of 0 gives
    // an empty list.
    for (int page = 1; page <= m_imageCount; ++page) {
        paths.push_back(fmt::format("Textures/Tutorial/{}/tutorial_{}_{:03}.png", m_keyword,
                                    IsNullOrWhiteSpace(m_keyword2) ? m_keyword : m_keyword2, page));
    }
    return paths;
}

} // namespace kelm
