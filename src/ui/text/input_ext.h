#pragma once

#include "master/player/const.h"
#include "platform/widgets/text_input.h"

namespace kelm::UIInputExt {

// The text input's own setters, for the limits that the constants table gives.

inline void SetValue(const Ref<TextInput>& input, string_view value) {
    input->SetValue(value);
}
inline void SetEmpty(const Ref<TextInput>& input) {
    input->SetEmpty();
}
inline void SetCharacterLimit(const Ref<TextInput>& input, int characterLimit) {
    input->SetCharacterLimit(characterLimit);
}
inline void SetCharacterLimit(const Ref<TextInput>& input, u32 characterLimit) {
    input->SetCharacterLimit(static_cast<int>(characterLimit));
}
/// Follows the table, so that the input never takes more than the server does.
inline void SetCharacterLimit(const Ref<TextInput>& input, CONST_ID constId) {
    SetCharacterLimit(input, GetValue(constId));
}

} // namespace kelm::UIInputExt
