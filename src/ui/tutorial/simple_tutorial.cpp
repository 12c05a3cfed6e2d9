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

void SimpleTutorialUI::OpenImpl(const optional<string>& checkTitle, Action<> onCompleted) {
    const Action<> close = m_uiDialog->Closer(Weak(this, [this, onCompleted] {
        onCompleted();
        m_pagesUI->Unload();
    }));
    m_uiDialog->Open();
    m_uiDialog->SetBackEvent(Func<bool()>(Weak(this, [this] {
        m_pagesUI->OnBack();
        return false;
    })));
    m_pagesUI->SetDisp(PagePaths(), [checkTitle, close] {
        checkTitle
            ? OpenOkCancel(FormatTitle(DIALOG_TEXT_ID::SIMPLE_TUTORIAL_CLOSE_CHECK, *checkTitle), close)
            : close();
    });
}

List<string> SimpleTutorialUI::PagePaths() const {
    List<string> paths;
    for (int page = 1; page <= m_imageCount; ++page) {
        paths.push_back(fmt::format("Textures/Tutorial/{}/tutorial_{}_{:03}.png", m_keyword,
                                    IsNullOrWhiteSpace(m_keyword2) ? m_keyword : m_keyword2, page));
    }
    return paths;
}

} // namespace kelm
