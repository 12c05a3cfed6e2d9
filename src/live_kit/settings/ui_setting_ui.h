#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/settings/saved_settings.h"
#include "ui/buttons/toggle_button.h"

namespace kelm {

class UIDialog;

/// Asks how much of the screen's controls a live without a rival shows.
class UiSettingUI : public CachableBehaviour {
public:
    /// Calls back once the dialog has closed by its decide button, changed or not.
    void Open(FreeLiveUiType current, Action<FreeLiveUiType> onCompleted);
    /// Opens it on the player's saved choice, and saves what is decided, with a word in the info bar.
    void OpenAndSave();

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_decideButtonUI;
    SimpleToggleButtonUIList<FreeLiveUiType> m_checkListUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_decideButtonUI, m_checkListUI)
};

} // namespace kelm
