/*
 * Fills numbered placeholders in a text and prints numbers by standard letters or digit pictures.
 * FormatList walks the text and hands each placeholder to Fill, which picks the argument, lets it
 * print itself and pads the result. A number goes through PrintNumber, which finishes it directly
 * or splits it into a Decimal for a Picture to round and lay out. ZeroFill, FixedPoint and
 * FormatWithComma only build a format and take the same path.
 */
#include "core/format.h"

#include "core/parse.h"
#include "core/strings.h"
#include "core/utf.h"

#include <cmath>
#include <fmt/format.h>

namespace kelm {
namespace {

constexpr size_t npos = string_view::npos;

/// A number as the digits around its point. Rounding them, rather than the binary value, makes 0.15 show
/// as 0.2, as a reader expects.
struct Decimal {
    bool isNegative = false;
    string whole, fraction;

    // Taking the sign off the text avoids negating the value, which would overflow for the lowest
    // i64.
    static Decimal From(std::integral auto value) {
        const string text = fmt::to_string(value);
        return {text[0] == '-', text.substr(text[0] == '-'), {}};
    }

    template <std::floating_point T>
    static Decimal From(T value) {
        // Scientific notation gives 7 significant digits for a float and 15 for a double. NaN and
        // infinity have no such form, so PrintNumber returns before they get here.
        const string text = fmt::format("{:.{}e}", std::abs(value), std::is_same_v<T, float> ? 6 : 14);
        const size_t e = text.find('e');
        const int point = std::stoi(text.substr(e + 1)) + 1;
        // 1234.5 reads 1.2345e+03 with more zeros, so `point` is 4 and the split falls after 1234.
        // For 0.0015 `point` is -2: two zeros go before the 15 and `whole` stays empty.
        string digits = string(std::max(-point, 0), '0') + text[0] + text.substr(2, e - 2);
        const size_t split = std::max(point, 0);
        // 1e20 has 21 whole digits, more than were printed, so zeros fill the rest.
        digits.resize(std::max(digits.size(), split), '0');
        return {value < 0, digits.substr(0, split), digits.substr(split)};
    }

    // Looks only at the first dropped digit. The sign is kept apart, so halves move away from zero
    // on both sides.
    void Round(size_t decimals) {
        bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        // The extra leading zero takes the last carry, so the loop cannot run off the front: 9.99
        // to one decimal turns 099 into 100, which is 10 and 0. Print trims the zero when it is
        // not used.
        string digits = '0' + whole + fraction;
        for (auto digit = digits.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : *digit + 1;
        }
        whole = digits.substr(0, digits.size() - decimals);
        fraction = digits.substr(whole.size());
    }

    bool IsZero() const { return (whole + fraction).find_first_not_of('0') == npos; }
};

/// How to lay a number out.
struct Picture {
    size_t minDigits = 1, minDecimals = 0, maxDecimals = 0;
    bool isGrouped = false;
    string_view prefix, suffix;

    // For "#,##0.0# pt" this gives one minimum digit, one to two decimals, grouping and the suffix
    // " pt". Prefix and suffix are views into `text`, which must outlive the picture.
    static Picture Read(string_view text) {
        const size_t begin = std::min(text.find_first_of("0#."), text.size());
        const size_t end = std::min(text.find_first_not_of("0#.,", begin), text.size());
        const string_view body = text.substr(begin, end - begin);
        const string_view whole = body.substr(0, body.find('.'));
        const string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
        const string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));
        // Counts the places from the first 0 on, without commas: "0,000" asks for four digits.
        return {.minDigits = padded.size() - CountString(padded, ","),
                .minDecimals = fraction.rfind('0') + 1,
                .maxDecimals = fraction.size(),
                .isGrouped = Contains(whole, ","),
                .prefix = text.substr(0, begin),
                .suffix = text.substr(end)};
    }

    string Print(Decimal number) const {
        number.Round(maxDecimals);
        string whole = fmt::format("{:0>{}}", TrimStart(number.whole, "0"), minDigits);
        // Runs from the right so that earlier insertions do not move later places: 1234567 becomes
        // 1234,567 and then 1,234,567. Padding zeros are grouped too.
        for (int at = static_cast<int>(whole.size()) - 3; isGrouped && at > 0; at -= 3) whole.insert(at, ",");
        const string fraction = fmt::format("{:0<{}}", TrimEnd(number.fraction, "0"), minDecimals);
        // The zero test follows the rounding, so -0.04 with one decimal shows no minus.
        return fmt::format("{}{}{}{}{}{}", number.isNegative && !number.IsZero() ? "-" : "", prefix, whole,
                           fraction.empty() ? "" : ".", fraction, suffix);
    }
};

string PrintSections(Decimal number, string_view format) {
    const List<string> sections = Split(format, ';');
    // Chosen from the unrounded number. A missing or empty section falls back to the first, where
    // a negative number keeps its minus; its own section replaces it, so "0;(0)" prints -5 as (5).
    size_t section = number.IsZero() ? 2 : number.isNegative ? 1 : 0;
    if (section >= sections.size() || sections[section].empty()) section = 0;
    if (section == 1) number.isNegative = false;
    return Picture::Read(sections[section]).Print(number);
}

template <class T>
string PrintNumber(T value, string_view format) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
        // Adding zero turns negative zero into plain zero, which then prints without a minus.
        if (format.empty()) return fmt::format("{:.{}G}", value + T{}, std::is_same_v<T, float> ? 7 : 15);
    }
    if (format.empty()) return fmt::to_string(value);

    const optional<u8> count = TryParse<u8>(format.substr(1));
    // A letter alone or with a count up to 255 is standard. Anything else is a picture, so "Lv0"
    // prints 5 as Lv5.
    const bool isStandard = std::isalpha(static_cast<u8>(format[0])) && (format.size() == 1 || count);
    if (!isStandard) return PrintSections(Decimal::From(value), format);

    const char letter = static_cast<char>(std::toupper(format[0]));
    if (letter == 'F' || letter == 'N') {
        const size_t decimals = count.value_or(2);
        return Picture{1, decimals, decimals, letter == 'N', {}, {}}.Print(Decimal::From(value));
    }
    if constexpr (std::is_integral_v<T>) {
        const size_t digits = std::max<size_t>(count.value_or(1), 1);
        if (letter == 'D') return Picture{digits, 0, 0, false, {}, {}}.Print(Decimal::From(value));
        if (letter == 'X') {
            // A value that fits 32 bits prints as 32 bits, so -1 gives eight f digits and not
            // sixteen.
            const u64 bits = std::in_range<i32>(value) ? static_cast<u32>(value) : static_cast<u64>(value);
            const string hex = fmt::format("{:0{}x}", bits, digits);
            return format[0] == 'X' ? ToUpper(hex) : hex;
        }
    }
    Throw(ErrorKind::Format, "\"{}\" is no format for {}", format, value);
}

/// `placeholder` is what stands between the braces.
optional<string> Fill(string_view placeholder, std::span<const FormatArg> args) {
    const string_view head = placeholder.substr(0, placeholder.find(':'));
    // The index directly after the brace; then, after any spaces, a comma and the width, which only a minus
    // may lead.
    size_t at = 0;
    const auto number = [&]() -> optional<u32> {
        u32 value = 0;
        const size_t start = at;
        // The cap keeps `value` from overflowing; digits left over make the final position check
        // fail.
        for (; at < head.size() && head[at] >= '0' && head[at] <= '9' && value < 1000000; ++at)
            value = value * 10 + static_cast<u32>(head[at] - '0');
        return at > start ? optional<u32>(value) : std::nullopt;
    };
    const auto skipSpaces = [&] {
        while (at < head.size() && head[at] == ' ') ++at;
    };
    // No spaces are skipped before the index, so "{ 0}" is refused while "{0 , -5 }" passes.
    const optional<u32> index = number();
    // Zero means no padding; nullopt marks a comma without a number after it.
    optional<i64> width = 0;
    skipSpaces();
    if (at < head.size() && head[at] == ',') {
        ++at;
        skipSpaces();
        const bool isLeft = at < head.size() && head[at] == '-';
        at += isLeft;
        const optional<u32> size = number();
        width = size ? optional<i64>(isLeft ? -i64{*size} : i64{*size}) : std::nullopt;
        skipSpaces();
    }
    if (!index || !width || at != head.size() || *index >= args.size()) return std::nullopt;

    const string text =
        args[*index].ToString(placeholder.substr(std::min(head.size() + 1, placeholder.size())));
    // Width counts UTF-16 units, not UTF-8 bytes, so three kana in width 5 get two spaces. A
    // longer text is never cut.
    const string padding(static_cast<size_t>(std::max<i64>(std::abs(*width) - Utf16Length(text), 0)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

const char* FormatArg::Present(const char* text) {
    if (!text) Throw(ErrorKind::NullReference, "a text to format is absent");
    return text;
}

// The converted text is a temporary, so the argument owns it as a string instead of viewing it.
FormatArg::FormatArg(char16_t unit) : m_value(ToUtf8(std::u32string(1, unit))) {}

string FormatArg::ToString(string_view format) const {
    return std::visit(
        [&](auto value) {
            if constexpr (std::is_same_v<decltype(value), string_view> ||
                          std::is_same_v<decltype(value), string>) {
                return string(value);
            } else {
                return PrintNumber(value, format);
            }
        },
        m_value);
}

const CultureInfo& CultureInfo::CurrentCulture() {
    static const CultureInfo current;
    return current;
}

string FormatArg::ToString(string_view format, const CultureInfo& culture) const {
    string text = ToString(format);
    const bool isNumber =
        !std::holds_alternative<string_view>(m_value) && !std::holds_alternative<string>(m_value);
    if (!isNumber) return text;
    // One pass over the characters lets a culture swap the two separators: 1,234.5 can become
    // 1.234,5, where two replacements in turn would mix them up. Texts returned earlier, since
    // their commas are not separators.
    for (char& c : text) {
        if (c == '.')
            c = culture.NumberDecimalSeparator;
        else if (c == ',')
            c = culture.NumberGroupSeparator;
    }
    return text;
}

string FormatList(string_view format, std::span<const FormatArg> args) {
    string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            // A doubled brace gives one and skips its twin, so "{{{0}}}" with 7 prints {7}.
            text += c;
        } else if (i + 1 < format.size() && format[i + 1] == c) {
            text += format[i++];
        } else {
            // A lone closing brace gets npos as well, and so fails like an unclosed opening one.
            const size_t close = c == '{' ? format.find('}', i) : npos;
            const auto filled =
                close == npos ? std::nullopt : Fill(format.substr(i + 1, close - i - 1), args);
            if (!filled)
                Throw(ErrorKind::Format, "bad placeholder at {} of \"{}\", given {} arguments", i, format,
                      args.size());
            text += *filled;
            i = close;
        }
    }
    return text;
}

string ZeroFill(FormatArg integer, int digits) {
    // Clamping keeps the count readable as a standard format; a minus sign would turn it into a
    // picture. A float or double throws, as D takes integers only.
    return integer.ToString(fmt::format("D{}", std::clamp(digits, 0, 99)));
}

string FixedPoint(FormatArg number, int decimals) {
    return number.ToString(fmt::format("F{}", std::clamp(decimals, 0, 99)));
}

string FormatWithComma(FormatArg number) {
    // The last 0 in the picture makes zero print as 0 rather than as nothing; fractions are
    // rounded away.
    return FormatWith("{0:#,##0}", number);
}

string StringAppender::ToString() const {
    // Trims a copy, so lines can still be added afterwards.
    return TrimEnd(mBuilder);
}

string& AppendSummary(string& text, std::span<const string> values) {
    text.append("/// <summary>\n");
    for (const string& value : values) text.append("/// ").append(value) += '\n';
    return text.append("/// </summary>\n");
}

} // namespace kelm
