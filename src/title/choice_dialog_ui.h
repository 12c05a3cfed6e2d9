#pragma once

#include "core/enums/local_system_text_id.h"
#include "platform/scene/component.h"

namespace kelm {
class Label;
class UIButtonEvent;
class UIDialog;
} // namespace kelm

namespace kelm::title {

/// A question of the first start, with two answers and no way to dismiss it: the terms, a new game or a
/// transfer, all content or what is needed first.
class ChoiceDialogUI : public Component {
public:
    /// Calls back once the dialog has closed.
    void Open(Action<bool> onAnswered);

private:
    LOCAL_SYSTEM_TEXT_ID m_titleText{};
    LOCAL_SYSTEM_TEXT_ID m_messageText{};
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI;
    Ref<Label> m_messageLabelUI;
    Ref<UIButtonEvent> m_yesButtonUI;
    Ref<UIButtonEvent> m_noButtonUI;
    KELM_FIELDS(m_titleText, m_messageText, m_uiDialog, m_titleLabelUI, m_messageLabelUI, m_yesButtonUI,
                m_noButtonUI)
};

} // namespace kelm::title
