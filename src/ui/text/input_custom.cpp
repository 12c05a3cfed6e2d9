#include "ui/text/input_custom.h"

#include "core/strings.h"
#include "platform/widgets/text_input.h"

namespace kelm {

KELM_COMPONENT(UIInputCustom)

void UIInputCustom::OnCreate() {
    ResetChangeEvnet();
}

void UIInputCustom::ResetChangeEvnet() {
    m_uiInput->OnChanged.Set(Weak(this, &UIInputCustom::OnChange));
}

// A write raises the change again, so the corrected text comes through once more and finds nothing to do.
void UIInputCustom::OnChange() {
    mChanged(m_uiInput->CharacterLimit());
    if (m_uiInput->Value().empty()) return;
    const int lines = m_uiInput->GetLabel()->MaxLines();
    if (lines > 1) Write(LastReduce(m_uiInput->Value(), "\n", lines - 1));
    if (m_isReturnLimit) Write(LastReduce(m_uiInput->Value(), "\n", 0));
}

void UIInputCustom::Write(const string& text) {
    if (text != m_uiInput->Value()) m_uiInput->SetValue(text);
}

} // namespace kelm
