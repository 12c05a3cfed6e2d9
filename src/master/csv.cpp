#include "master/csv.h"

#include "core/parse.h"
#include "core/strings.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace kelm::MasterCsv {
namespace {

/// Visits the pieces that are not empty, without copying them.
template <class Visit>
void ForEachPiece(string_view text, char separator, Visit visit) {
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) visit(text.substr(start, end - start));
        start = end + 1;
    }
}

template <class T>
bool ReadNumber(string_view cell, void* value) {
    const optional<T> number = TryParse<T>(cell);
    *static_cast<T*>(value) = number.value_or(T{});
    return number.has_value();
}

bool ReadEnum(string_view cell, const EnumInfo& info, void* value) {
    i32 number = 0;
    if (detail::ReadEnum(cell, info, true, number) != detail::Reading::Ok) return false;
    std::memcpy(value, &number, sizeof number);
    return true;
}

void ReadText(string_view cell, string& text) {
    if (Contains(cell, "<br>")) {
        text = Replace(cell, "<br>", "\n");
    } else {
        text = cell;
    }
}

bool ReadList(string_view cell, const TypeInfo& type, void* list) {
    if (IsNullOrWhiteSpace(cell)) return true;
    string bare(cell);
    std::erase_if(bare, [](char c) { return c == '[' || c == ']'; });
    size_t count = 0;
    ForEachPiece(bare, '/', [&](string_view) { ++count; });
    type.resize(list, count);

    const TypeInfo& itemType = type.element();
    bool isGood = true;
    size_t index = 0;
    ForEachPiece(bare, '/',
                 [&](string_view item) { isGood &= ReadCell(item, itemType, type.at(list, index++)); });
    return isGood;
}

/// Most cells are a few plain digits. This reads such a cell while looking for its end, which it gives; null
/// for any other cell.
const char* ReadPlainNumber(const char* at, const char* end, u32& value) {
    u32 number = 0;
    const auto [stop, error] = std::from_chars(at, end, number);
    if (error != std::errc() || (stop != end && *stop != ',')) return nullptr;
    value = number;
    return stop;
}

} // namespace

std::vector<string_view> SplitLines(string_view csv) {
    std::vector<string_view> lines;
    if (!IsNullOrWhiteSpace(csv)) ForEachPiece(csv, '\n', [&](string_view line) { lines.push_back(line); });
    return lines;
}

bool ReadCell(string_view cell, const TypeInfo& type, void* value) {
    if (cell.empty()) return true;
    switch (type.kind) {
    case TypeKind::UInt: return ReadNumber<u32>(cell, value);
    case TypeKind::Int: return ReadNumber<i32>(cell, value);
    case TypeKind::Float: return ReadNumber<float>(cell, value);
    case TypeKind::Enum: return ReadEnum(cell, type.enumInfo(), value);
    case TypeKind::String: ReadText(cell, *static_cast<string*>(value)); return true;
    case TypeKind::List: return ReadList(cell, type, value);
    default: Throw(ErrorKind::Format, "a column cannot be a {}", TypeName(*type.id));
    }
}

void ReadRow(string_view line, std::span<const FieldInfo> columns, void* row) {
    const char* at = line.data();
    const char* const end = at + line.size();
    for (const FieldInfo& column : columns) {
        void* value = column.In(row);
        const bool isUnsigned = column.type->kind == TypeKind::UInt;
        const char* stop = isUnsigned ? ReadPlainNumber(at, end, *static_cast<u32*>(value)) : nullptr;
        if (!stop) {
            stop = std::find(at, end, ',');
            ReadCell({at, stop}, *column.type, value);
        }
        if (stop == end) return;
        at = stop + 1;
    }
}

} // namespace kelm::MasterCsv
