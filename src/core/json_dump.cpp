/*
 * Writes a record as indented JSON, then makes that text readable for people.
 */
#include "core/json_dump.h"

#include "core/regex.h"
#include "core/strings.h"

namespace kelm::IJsonExt {

string ToJson(const void* value, const TypeInfo& type) {
    return Readable(
        JsonManager::ToIndentJson(value, type, JsonManager::Keys::Names, JsonManager::Wide::Number));
}

string Readable(string_view indentedJson) {
    // Escapes are resolved before the conversion, because the second byte of a Shift-JIS character
    // can equal a backslash.
    return ToShiftJis(Regex::Unescape(indentedJson));
}

} // namespace kelm::IJsonExt
