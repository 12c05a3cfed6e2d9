#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/selectable.h"

namespace kelm {

class Label;
class UIButtonEvent;
class UILoadedImage;

/// The pictures of a tutorial, and the buttons that turn them: the `TutorialPages` piece.
class TutorialPagesUI : public CachableBehaviour {
public:
    /// Shows the first, without announcing the page. The last has a button that calls `onClose`: the
    /// one-page close button when there is only one page, else the close button.
    void SetDisp(List<string> paths, Action<> onClose);
    /// Shows the page now selected: its buttons, its number and its picture.
    void OnChangedSelectedPageIndex();
    /// For the back key: turns back a page, or closes a tutorial that has only one.
    void OnBack();
    /// Lets go of the pictures and their bundles.
    void Unload();

protected:
    void OnDestroy() override { m_selectedPageIndex.Dispose(); }

private:
    Ref<UILoadedImage> m_imageUI;
    Ref<UIButtonEvent> m_prevButtonUI, m_nextButtonUI, m_closeButtonUI, m_onePageCloseButtonUI;
    /// "page / pages", where the layout has one.
    OptionalRef<Label> m_pageNumberUI;
    List<string> m_paths;
    Action<> m_onClose;
    /// From 0; announced only when it changes.
    Selectable<int> m_selectedPageIndex;
    KELM_FIELDS(m_imageUI, m_prevButtonUI, m_nextButtonUI, m_closeButtonUI, m_onePageCloseButtonUI,
                m_pageNumberUI)
};

} // namespace kelm
