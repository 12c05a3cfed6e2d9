/*
 * Limits the text input on its object to an integer of at most `GAME_ID_LENGTH` characters, and
 * does nothing without one.
 */
#include "ui/text/game_id_input.h"

#include "core/game_id.h"
#include "platform/widgets/text_input.h"

namespace kelm {

KELM_COMPONENT(UIGameIdInput)

void UIGameIdInput::DoApply() {
    if (const Ref<TextInput> input = GetComponent<TextInput>()) {
        input->SetValidation(TextInput::Validation::Integer);
        input->SetCharacterLimit(GAME_ID_LENGTH);
    }
}

} // namespace kelm
