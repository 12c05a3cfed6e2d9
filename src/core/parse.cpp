#include "core/parse.h"

#include "core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kelm::detail {
namespace {

/// Trims `text` and takes its sign off; true for a minus.
bool TakeSign(string_view& text) {
    text = TrimmedView(text);
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    return isNegative;
}

template <class T>
Reading ReadMagnitude(string_view text, T& value) {
    if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '.')) return Reading::Malformed;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return Reading::Malformed;
    return error == std::errc() ? Reading::Ok : Reading::OutOfRange;
}

optional<i32> MemberValue(string_view name, const EnumInfo& info, bool ignoreCase) {
    const optional<i32> exact = info.ValueOf(name);
    if (exact || !ignoreCase) return exact;
    for (const EnumInfo::Member& member : info.Members())
        if (EqualsIgnoreCase(member.name, name)) return member.value;
    return std::nullopt;
}

} // namespace

Reading ReadValue(string_view text, u64& value) {
    const bool isNegative = TakeSign(text);
    const Reading reading = ReadMagnitude(text, value);
    return reading == Reading::Ok && isNegative && value != 0 ? Reading::OutOfRange : reading;
}

Reading ReadValue(string_view text, i64& value) {
    const bool isNegative = TakeSign(text);
    u64 magnitude = 0;
    if (const Reading reading = ReadMagnitude(text, magnitude); reading != Reading::Ok) return reading;
    value = static_cast<i64>(isNegative ? 0 - magnitude : magnitude);
    return magnitude > u64{INT64_MAX} + isNegative ? Reading::OutOfRange : Reading::Ok;
}

namespace {

/// Reads a decimal number straight into `T`, so that a float cell is rounded once, not through a double.
template <class T>
Reading ReadFloating(string_view text, T& value) {
    const bool isNegative = TakeSign(text);
    Reading reading = Reading::Ok;
    if (text == "NaN") {
        value = std::numeric_limits<T>::quiet_NaN();
    } else if (text == "Infinity") {
        value = std::numeric_limits<T>::infinity();
    } else {
        string digits(text);
        const auto wholeEnd = digits.begin() + std::min(digits.find_first_of(".eE"), digits.size());
        digits.erase(std::remove(digits.begin(), wholeEnd, ','), wholeEnd);
        reading = ReadMagnitude(digits, value);
        if (reading == Reading::OutOfRange && Contains(digits, "-")) { // too small to tell from zero
            value = 0;
            reading = Reading::Ok;
        }
    }
    if (isNegative) value = -value;
    return reading;
}

} // namespace

Reading ReadValue(string_view text, double& value) {
    return ReadFloating(text, value);
}

Reading ReadValue(string_view text, float& value) {
    return ReadFloating(text, value);
}

Reading ReadValue(string_view text, bool& value) {
    text = TrimmedView(text);
    value = EqualsIgnoreCase(text, "true");
    return value || EqualsIgnoreCase(text, "false") ? Reading::Ok : Reading::Malformed;
}

Reading ReadEnum(string_view text, const EnumInfo& info, bool ignoreCase, i32& value) {
    if (!Contains(text, ",")) {
        const optional<i32> member = MemberValue(TrimmedView(text), info, ignoreCase);
        value = member.value_or(0);
        return member ? Reading::Ok : Read(text, false, value);
    }
    for (const string& name : Split(text, ',')) {
        const optional<i32> member = MemberValue(TrimmedView(name), info, ignoreCase);
        if (!member) return Reading::Malformed;
        value |= *member;
    }
    return Reading::Ok;
}

void ThrowUnreadable(Reading reading, string_view text, string_view expected) {
    if (reading == Reading::OutOfRange) Throw(ErrorKind::Overflow, "\"{}\" is out of range", text);
    Throw(ErrorKind::Format, "\"{}\" is not a {}", text, expected);
}

} // namespace kelm::detail
