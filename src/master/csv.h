#pragma once

#include "base/type_info.h"

// The text form of the master tables: one row to a line, cells between commas, no header and no quoting.

namespace kelm::MasterCsv {

/// The lines that make rows: all that are not empty. A text of nothing but white space has none.
std::vector<string_view> SplitLines(string_view csv);

/// Converts a cell into a zeroed value. False when it, or an item of a list, does not convert and stays 0.
/// An empty cell is good.
bool ReadCell(string_view cell, const TypeInfo& type, void* value);

/// Fills a zeroed row. Columns beyond the line's last cell stay as they are, and extra cells are ignored.
void ReadRow(string_view line, std::span<const FieldInfo> columns, void* row);

} // namespace kelm::MasterCsv
