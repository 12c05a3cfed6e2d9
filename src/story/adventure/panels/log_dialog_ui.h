#pragma once

#include "platform/scene/component.h"
#include "story/adventure/panels/message_manager.h"

namespace kelm {
class Label;
class UIButtonEvent;
class UIDialog;
class Widget;
} // namespace kelm

namespace kelm::adventure {

class LogListUI;

/// The backlog, where pages can be read and heard again.
class LogDialogUI : public Component {
public:
    void Open(const string& title, const List<LogItemUIData>& entries);
    /// Closed, at once.
    void Init() { CompleteClose(); }
    void CompleteClose();

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI;
    Ref<UIButtonEvent> m_closeButtonUI;
    Ref<Label> m_titleUI;
    /// The plate behind the title.
    Ref<Widget> m_titleSheetUI;
    Ref<LogListUI> m_logListUI;
    Ref<SceneObject> m_emptyLabelUI;
    int m_sheetMinWidth = 428;
    int m_sheetOffsetWidth = 30;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_titleUI, m_titleSheetUI, m_logListUI, m_emptyLabelUI,
                m_sheetMinWidth, m_sheetOffsetWidth)
};

} // namespace kelm::adventure
