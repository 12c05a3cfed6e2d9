#include "master/table.h"

#include <algorithm>
#include <cctype>

namespace kelm::detail {
namespace {

/// A cell under its column's name as a field of the row's own: "_settingId" for `SettingId`; a cell that the
/// line lacks is null. Texts stand as written, unescaped, for people to read.
string LineToJson(std::span<const FieldInfo> columns, string_view line) {
    string json = "{";
    optional<string_view> rest = line;
    for (const FieldInfo& column : columns) {
        json += json.size() > 1 ? ",\n  \"_" : "\n  \"_";
        json += static_cast<char>(std::tolower(static_cast<unsigned char>(column.name[0])));
        json += column.name.substr(1);
        json += "\": ";
        if (!rest) {
            json += "null";
            continue;
        }
        const size_t stop = std::min(rest->find(','), rest->size());
        json += '"';
        json += rest->substr(0, stop);
        json += '"';
        rest = stop < rest->size() ? optional(rest->substr(stop + 1)) : std::nullopt;
    }
    return json + (columns.empty() ? "}" : "\n}");
}

} // namespace

string TableToJson(std::span<const FieldInfo> columns, size_t count, string_view (*lineAt)(size_t index)) {
    string json;
    for (size_t index = 0; index < count; ++index) {
        if (index > 0) json += '\n';
        json += LineToJson(columns, lineAt(index));
    }
    return json;
}

} // namespace kelm::detail
