#include "core/json_dump.h"

#include "core/regex.h"
#include "core/strings.h"

namespace kelm::IJsonExt {

string ToJson(const void* value, const TypeInfo& type) {
    return ToShiftJis(Regex::Unescape(JsonManager::ToIndentJson(value, type)));
}

} // namespace kelm::IJsonExt
