#pragma once

#include "core/enums/local_system_text_id.h"
#include "core/format.h"
#include "master/table.h"

namespace kelm {

/// The texts needed before the master data is downloaded, or when that fails. They ship inside the
/// application, and are found as the system texts are.
KELM_TABLE(LocalSystemText, "local_system_text", (string, Category, category), (string, Key, key),
           (string, Value, value));

/// As `SystemTextIdExt`, over the local table and a cache of its own. Neither falls back to the other.
namespace LocalSystemTextIdExt {

/// Empty while the table has no row for the id, and for `None`.
string ToText(LOCAL_SYSTEM_TEXT_ID id);

template <class... Args>
string FormatWith(LOCAL_SYSTEM_TEXT_ID id, const Args&... args) {
    static_assert(sizeof...(Args) >= 1 && sizeof...(Args) <= 4, "one to four arguments");
    return Format(ToText(id), args...);
}

void Clear();

} // namespace LocalSystemTextIdExt

using LocalSystemTextIdExt::FormatWith;
using LocalSystemTextIdExt::ToText;

} // namespace kelm
