#include "core/parse.h"

#include "core/strings.h"
#include "core/utf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kelm::detail {
namespace {

/// The white space that numbers may stand among: Unicode's space, line and paragraph separators, tab to
/// carriage return, and U+0085. Not the zero-width space or the byte-order mark, which trimming also drops.
bool IsParseSpace(char32_t c) {
    if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

string_view SkipParseSpace(string_view text) {
    size_t offset = 0;
    for (size_t next = 0; offset < text.size(); offset = next)
        if (!IsParseSpace(NextCodePoint(text, next))) break;
    return text.substr(offset);
}

/// `text` without parse white space at either end.
string_view TrimParseSpace(string_view text) {
    text = SkipParseSpace(text);
    while (!text.empty()) {
        size_t offset = text.size() - 1;
        while (offset > 0 && (static_cast<u8>(text[offset]) & 0xC0) == 0x80) --offset;
        size_t next = offset;
        if (!IsParseSpace(NextCodePoint(text, next))) break;
        text.remove_suffix(text.size() - offset);
    }
    return text;
}

/// Whether only parse white space follows, or a NUL after which anything may when `stopsAtNul`.
bool IsBlankTail(string_view text, bool stopsAtNul) {
    for (size_t offset = 0; offset < text.size();) {
        const char32_t c = NextCodePoint(text, offset);
        if (c == 0 && stopsAtNul) return true;
        if (c != 0 && !IsParseSpace(c)) return false;
    }
    return true;
}

size_t DigitCount(string_view text) {
    return static_cast<size_t>(std::ranges::find_if(text, [](char c) { return c < '0' || c > '9'; }) -
                               text.begin());
}

/// An optional sign and decimal digits among parse white space; the digits' value in `magnitude`.
Reading ReadInteger(string_view text, IntegerRules rules, u64& magnitude, bool& isNegative) {
    text = SkipParseSpace(text);
    isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) {
        text.remove_prefix(1);
        if (rules.spaceAfterSign) text = SkipParseSpace(text);
    }
    const size_t digits = DigitCount(text);
    if (digits == 0 || !IsBlankTail(text.substr(digits), rules.stopsAtNul)) return Reading::Malformed;
    const auto [end, error] = std::from_chars(text.data(), text.data() + digits, magnitude);
    return error == std::errc() ? Reading::Ok : Reading::OutOfRange;
}

/// The general currency sign, which the tolerant reading of a float passes over among the whole digits.
constexpr string_view CURRENCY = "\u00A4";

/// The number in `text` in the form that `from_chars` reads: group separators (and, when tolerant, currency
/// signs) taken out of the whole digits. Nothing when the form is wrong.
optional<string> PlainNumber(string_view text, bool isTolerant) {
    string plain;
    if (text.starts_with('-') || text.starts_with('+')) {
        if (text[0] == '-') plain += '-';
        text.remove_prefix(1);
    }
    size_t digits = 0;
    while (!text.empty()) {
        if (isTolerant && text.starts_with(CURRENCY)) {
            text.remove_prefix(CURRENCY.size());
        } else if (text[0] == ',') {
            text.remove_prefix(1);
        } else if (const size_t run = DigitCount(text); run > 0) {
            plain.append(text.substr(0, run));
            digits += run;
            text.remove_prefix(run);
        } else {
            break;
        }
    }
    if (text.starts_with('.')) {
        const size_t run = DigitCount(text.substr(1));
        plain.append(text.substr(0, run + 1));
        digits += run;
        text.remove_prefix(run + 1);
    }
    if (digits == 0) return std::nullopt;
    if (text.starts_with('e') || text.starts_with('E')) {
        const size_t sign = text.size() > 1 && (text[1] == '+' || text[1] == '-') ? 1 : 0;
        const size_t run = DigitCount(text.substr(1 + sign));
        if (run == 0) return std::nullopt;
        plain.append(text.substr(0, 1 + sign + run));
        text.remove_prefix(1 + sign + run);
    }
    if (!text.empty()) return std::nullopt;
    return plain;
}

/// Ignoring case, the first match in member order wins: ascending by the number read as unsigned.
optional<i32> MemberValue(string_view name, const EnumInfo& info, bool ignoreCase) {
    if (!ignoreCase) return info.ValueOf(name);
    optional<i32> first;
    for (const EnumInfo::Member& member : info.Members())
        if (EqualsIgnoreCase(member.name, name) &&
            (!first || static_cast<u32>(member.value) < static_cast<u32>(*first)))
            first = member.value;
    return first;
}

} // namespace

Reading ReadValue(string_view text, u64& value, IntegerRules rules) {
    bool isNegative = false;
    const Reading reading = ReadInteger(text, rules, value, isNegative);
    return reading == Reading::Ok && isNegative && value != 0 ? Reading::OutOfRange : reading;
}

Reading ReadValue(string_view text, i64& value, IntegerRules rules) {
    bool isNegative = false;
    u64 magnitude = 0;
    if (const Reading reading = ReadInteger(text, rules, magnitude, isNegative); reading != Reading::Ok)
        return reading;
    value = static_cast<i64>(isNegative ? 0 - magnitude : magnitude);
    return magnitude > u64{INT64_MAX} + isNegative ? Reading::OutOfRange : Reading::Ok;
}

namespace {

/// The power of ten of the first significant digit of a plain number ("0.05" is -2, "120e3" is 5), so that a
/// reading out of range tells a number too large from one too small; none for a zero.
optional<i64> DecimalOrder(string_view plain) {
    const size_t e = plain.find_first_of("eE");
    const string_view digits = plain.substr(0, e);
    const size_t first = digits.find_first_of("123456789");
    if (first == string_view::npos) return std::nullopt;
    const size_t point = std::min(digits.find('.'), digits.size());
    i64 order = first < point ? static_cast<i64>(point - first) - 1 : -static_cast<i64>(first - point);
    if (e != string_view::npos) {
        // An exponent past what any digits could make up for is clamped; it decides the side alone.
        constexpr i64 LIMIT = 1'000'000'000'000;
        i64 exponent = 0;
        const string_view text = plain.substr(e + 1);
        const bool isNegative = text.starts_with('-');
        for (const char c : text)
            if (c >= '0' && c <= '9') exponent = std::min(LIMIT, exponent * 10 + (c - '0'));
        order += isNegative ? -exponent : exponent;
    }
    return order;
}

/// Reads a number in `text` straight into `T`, rounding its digits once to the nearest `T`.
template <class T>
Reading ReadFloating(string_view text, T& value, bool isTolerant) {
    text = TrimParseSpace(text);
    constexpr T INF = std::numeric_limits<T>::infinity();
    const std::pair<string_view, T> words[] = {
        {"NaN", std::numeric_limits<T>::quiet_NaN()}, {"Infinity", INF}, {"-Infinity", -INF}};
    for (const auto& [word, meaning] : words) {
        if (text != word) continue;
        value = meaning;
        return Reading::Ok;
    }
    const optional<string> plain = PlainNumber(text, isTolerant);
    if (!plain) return Reading::Malformed;
    const auto [end, error] = std::from_chars(plain->data(), plain->data() + plain->size(), value);
    if (error == std::errc()) return Reading::Ok;
    // Out of range: too large fails, too small to tell from zero is zero.
    if (DecimalOrder(*plain).value_or(0) > 0) return Reading::OutOfRange;
    value = plain->starts_with('-') ? -T{0} : T{0};
    return Reading::Ok;
}

} // namespace

Reading ReadValue(string_view text, double& value, bool isTolerant) {
    return ReadFloating(text, value, isTolerant);
}

Reading ReadValue(string_view text, float& value, bool isTolerant) {
    // The digits become the nearest double first, which is then rounded to a float. A double up to MARGIN
    // above the largest float still reads as the largest float; one further above fails.
    constexpr double LARGEST = std::numeric_limits<float>::max(), MARGIN = 3.6147112457961776e29;
    double wide = 0;
    if (const Reading reading = ReadFloating(text, wide, isTolerant); reading != Reading::Ok) return reading;
    if (std::isinf(wide) || std::isnan(wide)) {
        value = static_cast<float>(wide);
    } else if (wide > LARGEST) {
        if (wide - LARGEST > MARGIN) return Reading::OutOfRange;
        value = std::numeric_limits<float>::max();
    } else if (wide < -LARGEST) {
        // Rounded to the nearest float: beyond half a step below the lowest float that is minus infinity.
        constexpr double HALF_STEP = 0x1p103;
        value = -wide - LARGEST < HALF_STEP ? -std::numeric_limits<float>::max()
                                            : -std::numeric_limits<float>::infinity();
    } else {
        value = static_cast<float>(wide);
    }
    return Reading::Ok;
}

Reading ReadValue(string_view text, Decimal& value) {
    text = TrimParseSpace(text);
    const auto takeSign = [&text](bool atEnd) -> optional<bool> {
        if (text.empty()) return std::nullopt;
        const char c = atEnd ? text.back() : text.front();
        if (c != '+' && c != '-') return std::nullopt;
        atEnd ? text.remove_suffix(1) : text.remove_prefix(1);
        return c == '-';
    };
    optional<bool> isNegative = takeSign(false);
    if (!isNegative) isNegative = takeSign(true);

    Decimal::Units units = 0;
    int scale = 0, digits = 0;
    bool isCut = false, isPastPoint = false;
    int firstCut = -1;
    bool restCut = false;
    for (const char c : text) {
        if (c == ',' && !isPastPoint) continue;
        if (c == '.' && !isPastPoint) {
            isPastPoint = true;
            continue;
        }
        if (c < '0' || c > '9') return Reading::Malformed;
        ++digits;
        const int digit = c - '0';
        if (isCut) {
            restCut = restCut || digit != 0;
            continue;
        }
        const Decimal::Units next = units * 10 + digit;
        if (next <= Decimal::MAX_UNITS && (!isPastPoint || scale < Decimal::MAX_SCALE)) {
            units = next;
            scale += isPastPoint;
        } else if (!isPastPoint) {
            return Reading::OutOfRange;
        } else {
            isCut = true;
            firstCut = digit;
        }
    }
    if (digits == 0) return Reading::Malformed;
    if (firstCut > 5 || (firstCut == 5 && (restCut || units % 2 == 1))) {
        if (units == Decimal::MAX_UNITS) return Reading::OutOfRange;
        ++units;
    }
    value = Decimal(units, scale, isNegative.value_or(false));
    return Reading::Ok;
}

Reading ReadValue(string_view text, bool& value) {
    text = TrimmedView(text);
    value = EqualsIgnoreCase(text, "true");
    return value || EqualsIgnoreCase(text, "false") ? Reading::Ok : Reading::Malformed;
}

Reading ReadUnit(string_view text, char16_t& value) {
    size_t end = 0;
    const char32_t c = text.empty() ? U'\0' : NextCodePoint(text, end);
    // A byte that is not UTF-8 reads as U+FFFD, which its text does not spell.
    if (text.empty() || end != text.size() || c > 0xFFFF || (c == 0xFFFD && text != "\uFFFD"))
        return Reading::Malformed;
    value = static_cast<char16_t>(c);
    return Reading::Ok;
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

void ThrowNoMember(string_view text, string_view enumName) {
    Throw(ErrorKind::Argument, "\"{}\" is no value of {}", text, enumName);
}

} // namespace kelm::detail
