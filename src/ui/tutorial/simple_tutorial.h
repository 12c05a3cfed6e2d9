#pragma once

#include "core/enums/tutorial_flag.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {

class TutorialPagesUI;
class UIDialog;

/// The pictures that explain a screen on the first visit: the `SimpleTutorial` piece. Its pages are
/// Textures/Tutorial/KEYWORD/tutorial_KEYWORD2_001.png and so on.
class SimpleTutorialUI : public CachableBehaviour {
public:
    /// Asks, under that title, before it closes.
    void Open(const string& title, Action<> onCompleted = {}) {
        OpenImpl(title, true, std::move(onCompleted));
    }
    void OpenIgnoreCheck(Action<> onCompleted = {}) { OpenImpl("", false, std::move(onCompleted)); }
    /// Only calls back if the player has seen it. Otherwise tells the server that she has, and opens.
    void SendAndOpen(TUTORIAL_FLAG flag, Action<> onCompleted = {});

    /// From the first page, with the back key turning back; `isCheck` asks under `title` before closing.
    void OpenImpl(const string& title, bool isCheck, Action<> onCompleted);
    void OnChangedSelectedPageIndex();
    /// Closes, once the player has agreed where `isCheck` asks her to.
    void OnReleasedCloseButtonUI(bool isCheck, const Action<>& onCompleted);
    /// Closes the dialog; once it has closed, calls back and lets go of the pictures.
    void Close(const Action<>& onCompleted);

private:
    List<string> PagePaths() const;

    Ref<UIDialog> m_uiDialog;
    Ref<TutorialPagesUI> m_pagesUI;
    string m_keyword;
    /// The first keyword again, if blank.
    string m_keyword2;
    int m_imageCount = 1;
    /// Of the close confirmation.
    string m_title;
    KELM_FIELDS(m_uiDialog, m_pagesUI, m_keyword, m_keyword2, m_imageCount)
};

namespace SimpleTutorialUIExt {
/// Without a tutorial it does nothing, and does not call back.
inline void SendAndOpenIfNotNull(const Ref<SimpleTutorialUI>& tutorial, TUTORIAL_FLAG flag,
                                 Action<> onCompleted = {}) {
    if (tutorial) tutorial->SendAndOpen(flag, std::move(onCompleted));
}
} // namespace SimpleTutorialUIExt

} // namespace kelm
