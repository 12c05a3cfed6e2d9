#include "master/table.h"

namespace kelm::detail {

const string& NoText() {
    static const string none;
    return none;
}

// Texts stand as written, unescaped, for people to read.
string RowToJson(std::span<const MasterColumn> columns,
                 const std::function<string_view(size_t column)>& rawAt) {
    string json = "{";
    for (size_t index = 0; index < columns.size(); ++index) {
        json += index > 0 ? ",\n  \"" : "\n  \"";
        json += columns[index].rawField;
        json += "\": ";
        const string_view raw = rawAt(index);
        if (IsAbsent(raw)) {
            json += "null";
            continue;
        }
        json += '"';
        json += raw;
        json += '"';
    }
    return json + (columns.empty() ? "}" : "\n}");
}

} // namespace kelm::detail
