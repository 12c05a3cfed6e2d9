#pragma once

#include "core/enums/system_text_id.h"
#include "core/format.h"
#include "master/table.h"

namespace kelm {

/// A row belongs to the id whose name is Category + "_" + Key; where several do, the first in the file.
KELM_TABLE(SystemText, "system_text", (string, Category, category), (string, Key, key),
           (string, Value, value));

/// The fixed texts of the client, by id. A text once found is kept until `Clear`, also across a reload of the
/// table; a miss is kept nowhere, so that the next look-up tries again.
namespace SystemTextIdExt {

/// Empty while the table has no row for the id, and for `None`.
string ToText(SYSTEM_TEXT_ID id);

/// The text with "{0}", "{1}"... replaced by the arguments, each turned into its plain text first, so that a
/// format after a colon does nothing.
template <class... Args>
string FormatWith(SYSTEM_TEXT_ID id, const Args&... args) {
    static_assert(sizeof...(Args) >= 1 && sizeof...(Args) <= 5, "one to five arguments");
    return Format(ToText(id), args...);
}

/// Reads a text that is really a setting, as a decimal number with white space around it allowed; 0 when it
/// is no number or passes the range.
i32 ToIntOrDefault(SYSTEM_TEXT_ID id);

/// Forgets every text found, so that the next look-ups read the table as it is now.
void Clear();

} // namespace SystemTextIdExt

using SystemTextIdExt::FormatWith;
using SystemTextIdExt::ToIntOrDefault;
using SystemTextIdExt::ToText;

} // namespace kelm
