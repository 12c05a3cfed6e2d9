#include "master/csv.h"

#include "core/parse.h"
#include "core/strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace kelm::MasterCsv {
namespace {

/// Where `c` first stands, or `end`. Cells are short, and on them a plain loop beats a call to `memchr`.
const char* FindInCell(const char* at, const char* end, char c) {
    while (at != end && *at != c) ++at;
    return at;
}

bool CellHas(string_view cell, char c) {
    return FindInCell(cell.data(), cell.data() + cell.size(), c) != cell.data() + cell.size();
}

/// Visits the pieces of a cell that are not empty, without copying them.
template <class Visit>
void ForEachPiece(string_view cell, char separator, Visit visit) {
    const char* const end = cell.data() + cell.size();
    for (const char* start = cell.data(); start < end;) {
        const char* stop = FindInCell(start, end, separator);
        if (stop > start) visit(string_view(start, stop));
        start = stop + 1;
    }
}

/// The cell without the spaces, tabs and line ends around it.
string_view WithoutBlanks(string_view cell) {
    const size_t first = cell.find_first_not_of(" \t\r\n"), last = cell.find_last_not_of(" \t\r\n");
    return first == string_view::npos ? string_view() : cell.substr(first, last - first + 1);
}

/// An integer cell is decimal digits after an optional sign, with spaces, tabs and line ends around them.
template <class T>
bool ReadNumber(string_view cell, void* value) {
    const string_view digits = WithoutBlanks(cell);
    const bool isDecimal = !digits.empty() && digits.find_first_not_of("+-0123456789") == string_view::npos;
    const optional<T> number = isDecimal ? TryParse<T>(digits) : std::nullopt;
    *static_cast<T*>(value) = number.value_or(T{});
    return number.has_value();
}

/// A float cell is a decimal number, with sign, point and exponent as it likes and white space around it,
/// read through the nearest double; anything else, names such as "NaN" and "Infinity" among it, is 0.
bool ReadFloat(string_view cell, void* value) {
    float& number = *static_cast<float*>(value);
    const string_view digits = WithoutBlanks(cell);
    const bool isDecimal =
        !digits.empty() && digits.find_first_not_of("0123456789+-.eE") == string_view::npos;
    if (isDecimal && detail::ReadValue(digits, number, true) == detail::Reading::Ok) return true;
    number = 0;
    return false;
}

bool ReadEnum(string_view cell, const EnumInfo& info, void* value) {
    i32 number = 0;
    if (detail::ReadEnum(cell, info, true, number) != detail::Reading::Ok) return false;
    std::memcpy(value, &number, sizeof number);
    return true;
}

void ReadText(string_view cell, string& text) {
    if (CellHas(cell, '<') && Contains(cell, "<br>")) {
        text = Replace(cell, "<br>", "\n");
    } else {
        text = cell;
    }
}

bool ReadList(string_view cell, const TypeInfo& type, void* list) {
    if (IsNullOrWhiteSpace(cell)) return true;
    // Brackets are dropped wherever they stand. Mostly they only enclose the items, and the cell is read in
    // place.
    string_view items = cell;
    if (items.starts_with('[')) items.remove_prefix(1);
    if (items.ends_with(']')) items.remove_suffix(1);
    string bare;
    if (CellHas(items, '[') || CellHas(items, ']')) {
        bare = items;
        std::erase_if(bare, [](char c) { return c == '[' || c == ']'; });
        items = bare;
    }
    size_t count = 0;
    ForEachPiece(items, '/', [&](string_view) { ++count; });
    type.resize(list, count);

    const TypeInfo& itemType = type.element();
    bool isGood = true;
    size_t index = 0;
    ForEachPiece(items, '/',
                 [&](string_view item) { isGood &= ReadCell(item, itemType, type.at(list, index++)); });
    return isGood;
}

/// True when `stop`, where a number's digits ended, is also where its cell ends.
bool EndsCell(const char* stop, const char* end, char separator) {
    return stop == end || *stop == separator;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Reads the digits at `at`, giving where they end; null when there are none or their number passes `limit`.
const char* ReadDigitsOneByOne(const char* at, const char* end, u64 limit, u64& number) {
    const char* digit = at;
    for (number = 0; digit != end && IsDigit(*digit); ++digit) {
        number = number * 10 + static_cast<u64>(*digit - '0');
        if (number > limit) return nullptr;
    }
    return digit == at ? nullptr : digit;
}

/// As `ReadDigitsOneByOne`, but for up to seven digits it reads eight characters at once, without a branch
/// on each: most cells are that short, and a loop that stops at a different place in every cell guesses
/// wrong.
inline const char* ReadDigits(const char* at, const char* end, u64 limit, u64& number) {
    constexpr u64 ONES = 0x0101010101010101, HIGH_NIBBLES = 0xF0 * ONES;
    if (std::endian::native != std::endian::little || end - at < 8)
        return ReadDigitsOneByOne(at, end, limit, number);
    u64 chunk = 0;
    std::memcpy(&chunk, at, sizeof chunk);
    // A byte is a digit when its high half is 3 and adding 6 leaves it so. A carry out of a byte that is not
    // a digit only spoils the bytes after it, which are not looked at.
    const u64 notDigits =
        ((chunk & HIGH_NIBBLES) ^ (0x30 * ONES)) | (((chunk + 0x06 * ONES) & HIGH_NIBBLES) ^ (0x30 * ONES));
    const int count = std::countr_zero(notDigits) / 8;
    if (count == 0) return nullptr;
    if (count == 8) return ReadDigitsOneByOne(at, end, limit, number);
    // The digits move to the top, first digit highest, and pairs, fours and eights of them are joined.
    u64 digits = ((chunk & (0x0F * ONES)) << (8 * (8 - count)));
    digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FF;
    digits = (digits * 100 + (digits >> 16)) & 0x0000FFFF0000FFFF;
    number = (digits * 10000 + (digits >> 32)) & 0xFFFFFFFF;
    return number > limit ? nullptr : at + count;
}

/// Most cells are plain numbers: digits, with a minus for signed ones and a point for floats. This reads such
/// a cell up to the separator or `end`, and gives where it stopped; null for any other cell, which is left to
/// the general reader. Both agree on every cell that this one takes.
inline const char* ReadPlainNumber(const char* at, const char* end, char separator, TypeKind kind,
                                   void* value) {
    if (at == end) return nullptr;
    switch (kind) {
    case TypeKind::UInt: {
        u64 number = 0;
        const char* stop = ReadDigits(at, end, UINT32_MAX, number);
        if (!stop || !EndsCell(stop, end, separator)) return nullptr;
        *static_cast<u32*>(value) = static_cast<u32>(number);
        return stop;
    }
    case TypeKind::Int: {
        const bool isNegative = *at == '-';
        u64 magnitude = 0;
        const char* stop = ReadDigits(at + isNegative, end, u64{INT32_MAX} + isNegative, magnitude);
        if (!stop || !EndsCell(stop, end, separator)) return nullptr;
        const i64 number = isNegative ? -static_cast<i64>(magnitude) : static_cast<i64>(magnitude);
        *static_cast<i32*>(value) = static_cast<i32>(number);
        return stop;
    }
    case TypeKind::Float: {
        if (!IsDigit(*at) && !(*at == '-' && end - at > 1 && IsDigit(at[1]))) return nullptr;
        // Through the nearest double, as the general reader goes; one beyond the float range is left to it.
        double number = 0;
        const auto [stop, error] = std::from_chars(at, end, number, std::chars_format::fixed);
        if (error != std::errc() || !EndsCell(stop, end, separator)) return nullptr;
        if (std::abs(number) > std::numeric_limits<float>::max()) return nullptr;
        *static_cast<float*>(value) = static_cast<float>(number);
        return stop;
    }
    default: return nullptr;
    }
}

} // namespace

bool HasRows(string_view csv) {
    return !IsNullOrWhiteSpace(csv);
}

std::vector<string_view> SplitLines(string_view csv) {
    std::vector<string_view> lines;
    ForEachLine(csv, [&](string_view line) { lines.push_back(line); });
    return lines;
}

bool ReadCell(string_view cell, const TypeInfo& type, void* value) {
    if (cell.empty()) return true;
    const char* const end = cell.data() + cell.size();
    if (ReadPlainNumber(cell.data(), end, '\0', type.kind, value) == end) return true;
    switch (type.kind) {
    case TypeKind::UInt: return ReadNumber<u32>(cell, value);
    case TypeKind::Int: return ReadNumber<i32>(cell, value);
    case TypeKind::Float: return ReadFloat(cell, value);
    case TypeKind::Enum: return ReadEnum(cell, type.enumInfo(), value);
    case TypeKind::String: ReadText(cell, *static_cast<string*>(value)); return true;
    case TypeKind::List: return ReadList(cell, type, value);
    default: Throw(ErrorKind::Format, "a column cannot be a {}", TypeName(*type.id));
    }
}

} // namespace kelm::MasterCsv
