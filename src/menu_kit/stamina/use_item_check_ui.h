#pragma once

#include "platform/scene/component.h"

namespace kelm {
class ItemData;
class UIButtonEvent;
class UIDialog;
class UseCheckUI;
} // namespace kelm

namespace kelm::stamina_recovery {

class UseItemListUI;

/// Lists the player's stamina items, and uses one.
class UseItemCheckUI : public Component {
public:
    /// After a use it closes and calls `onCompleted` when the stamina now covers `useStamina`, else
    /// `onClosed`; the back key, the backdrop and close close it and call `onClosed`.
    void Open(u32 useStamina, Action<> onClosed, Action<> onCompleted);
    /// Empties the list first, so that no row outlives the dialog.
    void Close(Action<> onCompleted = {});
    /// Asks, uses one of `itemData` and reports it; `onCompleted` once the question has closed. A refused use
    /// calls nothing.
    void PlayTask(const Ptr<ItemData>& itemData, Action<> onCompleted);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    Ref<UseItemListUI> m_itemListUI;
    Ref<SceneObject> m_emptyLabelUI;
    Ref<UseCheckUI> m_useCheckUI;
    /// The item being used.
    Ptr<ItemData> m_itemData;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_itemListUI, m_emptyLabelUI, m_useCheckUI)
};

} // namespace kelm::stamina_recovery
