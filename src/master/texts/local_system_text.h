#pragma once

#include "core/enums/local_system_text_id.h"
#include "core/format.h"
#include "master/table.h"

namespace kelm {

/// The texts needed before the master data is downloaded, or when that fails. They ship inside the
/// application.
KELM_TABLE(LocalSystemText, "local_system_text", (string, Category), (string, Key), (string, Value));

/// The wording of a text; empty while the table has no row for it.
string ToText(LOCAL_SYSTEM_TEXT_ID id);

template <class... Args>
string FormatWith(LOCAL_SYSTEM_TEXT_ID id, const Args&... args) {
    return Format(ToText(id), FormatArg(args).ToString()...);
}

} // namespace kelm
