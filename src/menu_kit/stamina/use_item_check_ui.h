#pragma once

#include "platform/scene/component.h"

namespace kelm {

class ItemData;
class UIButtonEvent;
class UIDialog;
class UseCheckUI;
class UseItemListUI;

/// Lists the player's stamina items, and uses one.
class UseItemCheckUI : public Component {
public:
    /// Calls back after a use, once it has closed.
    void Open(Action<> onUsed);

private:
    void Use(const Ptr<ItemData>& item, const Action<>& onUsed);
    /// Empties the list first, so that no row outlives the dialog.
    void Close(Action<> onClosed = {});

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    Ref<UseItemListUI> m_itemListUI;
    Ref<SceneObject> m_emptyLabelUI;
    Ref<UseCheckUI> m_useCheckUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_itemListUI, m_emptyLabelUI, m_useCheckUI)
};

} // namespace kelm
