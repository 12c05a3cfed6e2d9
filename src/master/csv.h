#pragma once

#include "base/type_info.h"

#include <algorithm>

// The text form of the master tables: one row to a line, cells between commas, no header and no quoting.

namespace kelm::MasterCsv {

/// False for a text of nothing but white space, which has no rows.
bool HasRows(string_view csv);

/// Calls `visit` with each line that makes a row, in order: all that are not empty, unless `HasRows` is
/// false.
template <class Visit>
void ForEachLine(string_view csv, Visit visit) {
    if (!HasRows(csv)) return;
    for (size_t start = 0; start < csv.size();) {
        const size_t end = std::min(csv.find('\n', start), csv.size());
        if (end > start) visit(csv.substr(start, end - start));
        start = end + 1;
    }
}

/// How many lines make rows.
inline size_t RowCount(string_view csv) {
    size_t count = 0;
    ForEachLine(csv, [&](string_view) { ++count; });
    return count;
}

/// The lines that make rows, as `ForEachLine` visits them.
std::vector<string_view> SplitLines(string_view csv);

/// Converts a cell into a zeroed value. False when it, or an item of a list, does not convert and stays 0.
/// An empty cell is good. An enum cell holds a member's name in any letter case or a number, which stands for
/// itself whether or not a member has it.
bool ReadCell(string_view cell, const TypeInfo& type, void* value);

} // namespace kelm::MasterCsv
