/*
 * Shows the name dialog and keeps its decide button in step with the typed text, while a per-frame
 * update moves the content with the keyboard. `Open` sets the callbacks anew, so a later caller
 * replaces the earlier one.
 */
#include "title/login/producer_name_ui.h"

#include "app/services/device_helpers.h"
#include "core/strings.h"
#include "master/texts/local_system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_input.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/input_custom.h"
#include "ui/text/input_ext.h"

namespace kelm::title {

KELM_COMPONENT(ProducerNameUI)

void ProducerNameUI::Open(Action<const string&> onDecided) {
    m_uiDialog->Open();
    UIInputExt::SetCharacterLimit(m_nameInputUI, CONST_ID::MAX_PLAYER_NAME);
    m_titleLabelUI->SetText(ToText(LOCAL_SYSTEM_TEXT_ID::TITLE_PRODUCER_NAME_TITLE));
    m_infoLabelUI->SetText(ToText(LOCAL_SYSTEM_TEXT_ID::TITLE_PRODUCER_NAME_INFO));
    m_warningLabelUI->SetText(ToText(LOCAL_SYSTEM_TEXT_ID::TITLE_PRODUCER_NAME_WARNING));
    m_warning2LabelUI->SetText(ToText(LOCAL_SYSTEM_TEXT_ID::TITLE_PRODUCER_NAME_WARNING_2));
    m_customInputUI->mChanged = Weak(this, [this](int) { RefreshDecideButton(); });
    m_decideButtonUI->mReleased = Weak(this, [this, onDecided] { onDecided(m_nameInputUI->Value()); });
    // No change has been reported yet at this point, so the button's first state has to be set by
    // hand.
    RefreshDecideButton();
}

void ProducerNameUI::RefreshDecideButton() {
    m_decideButtonUI->SetGrayOut(IsNullOrWhiteSpace(m_nameInputUI->Value()));
}

void ProducerNameUI::Close() {
    m_uiDialog->Close();
}

// With the default limit of 186, a keyboard height of 120 gives y 120, a height of 400 gives 186,
// and 0 puts the content back at 0.
void ProducerNameUI::OnUpdate() {
    // The content moves up with an on-screen keyboard, by at most `m_maxPosY`.
    m_baseUI->SetLocalPositionY(std::min(m_maxPosY, static_cast<float>(SoftwareKeyboaryArea::Height())));
}

} // namespace kelm::title
