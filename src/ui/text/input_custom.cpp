#include "ui/text/input_custom.h"

#include "core/strings.h"
#include "platform/widgets/text_input.h"

namespace kelm {

KELM_COMPONENT(UIInputCustom)

void UIInputCustom::OnCreate() {
    m_uiInput->OnChanged.Set(Weak(this, &UIInputCustom::OnChange));
}

void UIInputCustom::OnChange() {
    mChanged(m_uiInput->CharacterLimit());
    const int lines = m_uiInput->GetLabel()->MaxLines();
    if (lines <= 1 && !m_isReturnLimit) return;

    string text = m_uiInput->Value();
    const int allowed = m_isReturnLimit ? 0 : lines - 1;
    text = LastReduce(text, "\n", allowed);
    if (text != m_uiInput->Value()) m_uiInput->SetValue(text);
}

} // namespace kelm
