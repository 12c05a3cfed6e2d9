#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class ItemData;
class Grid;
class Label;
class Sprite;
class UIButtonEvent;
class UIDialog;
class UIItemIcon;

/// Asks before one of an item is used, and shows what it would do.
class UseCheckUI : public CachableBehaviour {
public:
    /// Run by the yes button, set before `Open`; the dialog stays open after a yes.
    Action<> mReleasedYesButtonUI;

    void Open(const Ptr<ItemData>& item);
    void Close(Action<> onClosed = {});

private:
    void OnCreate() override;
    void OnDestroy() override { mReleasedYesButtonUI = {}; }
    void ShowEffect(const ItemData& item);

    Ref<UIDialog> m_uiDialog;
    Ref<UIItemIcon> m_itemIconUI;
    Ref<Label> m_infoLabelUI;
    /// Holds the count row and the effect row.
    Ref<Grid> m_gridUI;
    Ref<Label> m_haveCountBeforeUI, m_haveCountAfterUI;
    Ref<SceneObject> m_effectBaseUI;
    Ref<Sprite> m_effectIconUI;
    Ref<Label> m_effectTitleUI, m_effectBeforeUI, m_effectAfterUI;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    KELM_FIELDS(m_uiDialog, m_itemIconUI, m_infoLabelUI, m_gridUI, m_haveCountBeforeUI, m_haveCountAfterUI,
                m_effectBaseUI, m_effectIconUI, m_effectTitleUI, m_effectBeforeUI, m_effectAfterUI,
                m_noButtonUI, m_yesButtonUI)
    /// The item asked about.
    Ptr<ItemData> m_data;
};

} // namespace kelm
