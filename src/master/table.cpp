#include "master/table.h"

#include <algorithm>
#include <cctype>

namespace kelm::detail {
namespace {

bool IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}

/// The cell's field: its column in camel case after a "_", "_settingId" for `SettingId` (setting_id) and
/// "_rig2dId" for `Rig2DId` (rig2d_id), whose digit and letter are one word of the column.
string FieldName(string_view member) {
    string name = "_";
    for (size_t at = 0; at < member.size(); ++at) {
        const char c = member[at];
        const bool wordEnd = at + 1 == member.size() || IsUpper(member[at + 1]);
        const bool afterDigit = at > 0 && std::isdigit(static_cast<unsigned char>(member[at - 1])) != 0;
        const bool lower = at == 0 || (afterDigit && wordEnd);
        name += lower ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
    }
    return name;
}

/// A cell under its field name; a cell that the line lacks is null, and so is every cell of a row made in
/// code, which has no line. Texts stand as written, unescaped, for people to read.
string LineToJson(std::span<const FieldInfo> columns, optional<string_view> line) {
    string json = "{";
    optional<string_view> rest = line;
    for (const FieldInfo& column : columns) {
        json += json.size() > 1 ? ",\n  \"" : "\n  \"";
        json += FieldName(column.name);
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

string TableToJson(std::span<const FieldInfo> columns, size_t count,
                   optional<string_view> (*lineAt)(size_t index)) {
    string json;
    for (size_t index = 0; index < count; ++index) {
        if (index > 0) json += '\n';
        json += LineToJson(columns, lineAt(index));
    }
    return json;
}

} // namespace kelm::detail
