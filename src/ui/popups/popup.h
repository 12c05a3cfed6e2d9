#pragma once

#include "core/sequence.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"

namespace kelm {

/// The class that runs a `Dialog` piece.
class Popup : public CachableBehaviour {
public:
    /// Does nothing unless it is open.
    void Close(Action<> onClosed = {});

protected:
    /// Opens it so that the back key, the backdrop and the close button all run `onDismiss`. Without one,
    /// nothing closes it, and the close button shows greyed out. `onOpened` runs once it has slid in.
    void Show(const Action<>& onDismiss, Action<> onOpened = {});
    void Show() { Show(m_uiDialog->Closer()); }
    /// Only the part of `Show` after the opening: for a popup that fills itself once its body is open.
    void SetDismiss(const Action<>& onDismiss);
    /// Whether the backdrop and the close button take touches.
    void SetDismissColliderEnabled(bool enabled);

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI;

private:
    OptionalRef<UIButtonEvent> m_closeButtonUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI)
};

/// One that shows an entry of a list, with arrows to its neighbours: the `PagedDialog` piece.
class PagedPopup : public Popup {
protected:
    /// Shows the arrows and their base if there is more than one page.
    void SetPageCount(size_t count);
    /// `offset` is -1 or 1.
    virtual void Paging(int offset) = 0;

    /// The neighbour of the entry that `isShown` finds, round the ends. If it finds none, the shown entry
    /// counts as standing before the first. An empty list has no neighbour and throws.
    template <class T, class F>
    static T Neighbour(const List<T>& pages, int offset, F isShown) {
        if (pages.Count() == 0) Throw(ErrorKind::ArgumentOutOfRange, "a list of no pages has no neighbour");
        return pages[(FindIndex(pages, isShown) + offset + pages.Count()) % pages.Count()];
    }

private:
    Ref<SceneNode> m_arrowBaseUI;
    Ref<UIButtonEvent> m_leftArrowUI, m_rightArrowUI;
    KELM_MORE_FIELDS(Popup, m_arrowBaseUI, m_leftArrowUI, m_rightArrowUI)
};

} // namespace kelm
