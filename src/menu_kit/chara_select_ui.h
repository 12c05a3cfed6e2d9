#pragma once

#include "ui/dialogs/dialog.h"
#include "ui/idols/chara_buttons.h"

namespace kelm {

/// A dialog of every main idol, each of whom can be chosen. The back key, the backdrop and the close button
/// close it; a choice leaves it open until its caller closes it.
class CharaChoiceUIBase : public CachableBehaviour {
public:
    void Open(Action<Ptr<CharaMst>> onSelected);
    void Close(Action<> onClosed = {}) { m_uiDialog->Close(std::move(onClosed)); }

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    Ref<CharaButtonUIList> m_charaButtonUIList;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_charaButtonUIList)
};

} // namespace kelm
