#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/settings/saved_settings.h"
#include "ui/buttons/toggle_button.h"

namespace kelm {

class UIDialog;

/// Asks how much of the screen's controls a live without a rival shows.
class UiSettingUI : public CachableBehaviour {
public:
    /// One of the types at a time.
    using FreeLiveUiTypeUIList = SimpleToggleButtonUIList<FreeLiveUiType>;

    /// Calls back once the dialog has closed by its decide button, changed or not.
    void Open(FreeLiveUiType current, Action<FreeLiveUiType> onCompleted);
    /// What a setup screen does with a decided type: saves it in the live settings and says so in the info
    /// bar, also when it has not changed.
    static void SaveDecidedType(FreeLiveUiType type);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    FreeLiveUiTypeUIList m_checkListUI;
    Ref<UIButtonEvent> m_decideButtonUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_checkListUI, m_decideButtonUI)
};

} // namespace kelm
