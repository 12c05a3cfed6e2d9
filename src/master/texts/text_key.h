#pragma once

#include "core/enums/dialog_text_id.h"
#include "core/enums/system_text_id.h"
#include "core/enums/tutorial_text_id.h"
#include "core/strings.h"

namespace kelm {

/// The text that a text row's category and key, joined by "_", spell for an id: its name, or for a system
/// text its key text.
template <DescribedEnum Id>
string TextKeyOf(Id id) {
    return string(EnumName(id));
}
inline string TextKeyOf(SYSTEM_TEXT_ID id) {
    return SYSTEM_TEXT_ID_Extensions::ToUpper(id);
}
inline string TextKeyOf(DIALOG_TEXT_ID id) {
    return DIALOG_TEXT_ID_Extensions::ToUpper(id);
}
inline string TextKeyOf(TUTORIAL_TEXT_ID id) {
    return TUTORIAL_TEXT_ID_Extensions::ToUpper(id);
}

} // namespace kelm
