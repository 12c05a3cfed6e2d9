#pragma once

#include "core/enums/system_text_id.h"
#include "core/format.h"
#include "master/table.h"

namespace kelm {

/// A row belongs to the id whose name is Category + "_" + Key.
KELM_TABLE(SystemText, "system_text", (string, Category), (string, Key), (string, Value));

/// The wording of a text; empty while the table has no row for it.
string ToText(SYSTEM_TEXT_ID id);

/// The text with "{0}", "{1}"... replaced by the arguments.
template <class... Args>
string FormatWith(SYSTEM_TEXT_ID id, const Args&... args) {
    return Format(ToText(id), FormatArg(args).ToString()...);
}

/// Reads a text that is really a setting; 0 when it is not a number.
i32 ToIntOrDefault(SYSTEM_TEXT_ID id);

} // namespace kelm
