#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/selectable.h"
#include "debug_kit/debug_panel/debug_panel_ui_data.h"

namespace kelm {

class Grid;
class Panel;
class Sprite;
class UIButtonEvent;

/// A developer overlay that a scene's layout carries: a small open button and, while open, a grid of
/// command buttons, one for each entry of `SetDisp`. Only developer runs (`kelm --developer`) call `Init` and
/// `SetDisp`; otherwise the panel stays empty.
class DebugPanelUI : public CachableBehaviour {
public:
    /// Makes at least `length` command buttons, and no fewer than the layout's count. Only the first call
    /// does anything.
    void Init(int length);
    /// Shows the entries on the buttons in order; a button without an entry is hidden, and entries beyond the
    /// buttons are dropped. Call `Init` first.
    void SetDisp(const PtrList<DebugPanelUIData>& list);
    /// The open button drawn all but invisible, still taking taps.
    void SetIsInvisible(bool isInvisible);
    /// Keeps the panel on the debug layer after a dialog has moved layers about.
    void OnUpdateLayer();
    void OnChangeSelectedIsOpen();

    bool IsOpen() const { return m_isOpen.Value(); }
    int ButtonCount() const { return m_commandButtonUIList.Count(); }

protected:
    void OnDestroy() override;

private:
    Ref<Panel> m_panelUI;
    Ref<SceneObject> m_baseUI;
    Ref<UIButtonEvent> m_openButtonUI;
    OptionalRef<Sprite> m_openButtonWidgetUI;
    Ref<Grid> m_commandButtonUIParent;
    Ref<UIButtonEvent> m_commandButtonUIOriginal;
    bool m_isManualDepth = false;
    int m_count = 12;

    SelectableBool m_isOpen;
    List<Ref<UIButtonEvent>> m_commandButtonUIList;
    bool m_isInit = false;

    KELM_FIELDS(m_panelUI, m_baseUI, m_openButtonUI, m_openButtonWidgetUI, m_commandButtonUIParent,
                m_commandButtonUIOriginal, m_isManualDepth, m_count)
};

namespace DebugPanelUIExt {
/// Nothing for a scene whose layout has no panel.
void SetDispIfNotNull(const OptionalRef<DebugPanelUI>& self, const PtrList<DebugPanelUIData>& list);
/// In a developer run, fills the panel with the whole catalogue; otherwise, and without a panel, nothing.
void ShowCatalogue(const OptionalRef<DebugPanelUI>& self);
} // namespace DebugPanelUIExt

} // namespace kelm
