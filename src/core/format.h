#pragma once

#include "base/enum.h"
#include "base/error.h"
#include "core/strings.h"

#include <concepts>
#include <initializer_list>
#include <variant>

// Texts with numbered placeholders, as the master tables hold them: "{0}", "{1,5}" (right-aligned in five
// places; left-aligned when negative) and "{0:D3}", with "{{" and "}}" for braces. For the program's own log
// lines and keys `fmt::format` serves better.
//
// Two forms fill them. `Format` turns each value into its plain text first, so a specifier after the colon
// does nothing ("{0:D3}" with 7 gives 7) while a width still pads. `FormatWith` hands the values over as they
// are, so the specifier applies ("{0:D3}" with 7 gives 007).
//
// A number's format is D, X, F or N with an optional digit count, or a picture of 0, #, "," and "." between
// literal texts, with optional ";" sections for negative numbers and zero. Halves round away from zero.

namespace kelm {

/// How a culture writes numbers. The game runs under one culture, the current one, which writes a point
/// before the decimals and a comma between groups of digits.
struct CultureInfo {
    char NumberDecimalSeparator = '.';
    char NumberGroupSeparator = ',';

    static const CultureInfo& CurrentCulture();
};

/// One value to print: a number, a truth value ("True", "False"), an enum (its name), a text, a character or
/// any value with a `ToString`. It refers to the text it is given, so it is for parameters only.
class FormatArg {
public:
    template <std::signed_integral T>
    FormatArg(T value) : m_value(i64{value}) {}
    template <std::unsigned_integral T>
    FormatArg(T value) : m_value(u64{value}) {}
    template <DescribedEnum E>
    FormatArg(E value) : m_value(EnumName(value)) {
        if (EnumName(value).empty()) m_value = static_cast<i64>(value);
    }
    FormatArg(bool value) : FormatArg(value ? "True" : "False") {}
    FormatArg(float value) : m_value(value) {}
    FormatArg(double value) : m_value(value) {}
    /// A null text is refused before anything is formatted.
    FormatArg(const char* text) : m_value(string_view(Present(text))) {}
    FormatArg(const string& text) : m_value(string_view(text)) {}
    FormatArg(string_view text) : m_value(text) {}
    /// One UTF-16 unit, as the character it is.
    FormatArg(char16_t unit);
    /// Any other value through its own `ToString`, whose text the argument keeps.
    template <class T>
    requires requires(const T& value) {
        { value.ToString() } -> std::convertible_to<string>;
    }
    FormatArg(const T& value) : m_value(string(value.ToString())) {}
    // A byte is neither a number nor a character here: say which.
    FormatArg(char) = delete;
    FormatArg(const void*) = delete;

    /// A text passes over `format`. Without one a float shows up to 7 significant digits and a double 15.
    string ToString(string_view format = {}) const;
    /// The same under `culture`: a number takes its decimal and group separators.
    string ToString(string_view format, const CultureInfo& culture) const;

private:
    static const char* Present(const char* text);

    std::variant<string_view, i64, u64, float, double, string> m_value;
};

/// The values as they are, so that each placeholder's specifier applies to its value. Throws for a malformed
/// placeholder, or one without an argument.
string FormatList(string_view format, std::span<const FormatArg> args);

template <class... Args>
string FormatWith(string_view format, const Args&... args) {
    return FormatList(format, std::initializer_list<FormatArg>{FormatArg(args)...});
}

/// Each value as its plain text (`FormatArg::ToString` without a format), then put into the placeholders.
template <class... Args>
string Format(string_view format, const Args&... args) {
    return FormatList(format, std::initializer_list<FormatArg>{FormatArg(FormatArg(args).ToString())...});
}

/// The object forms of the snake conversions: the value's plain text, lowered, then converted. Wrap a text in
/// a `FormatArg` to have it lowered too: ABC_DEF then gives AbcDef. An enum's forms are in core/strings.h.
template <class T>
requires(!std::convertible_to<const T&, string_view> && !DescribedEnum<T>) string
    SnakeToUpperCamel(const T& value) {
    return SnakeToUpperCamel(ToLowerInAnyScript(FormatArg(value).ToString()));
}
template <class T>
requires(!std::convertible_to<const T&, string_view> && !DescribedEnum<T>) string
    SnakeToLowerCamel(const T& value) {
    return SnakeToLowerCamel(ToLowerInAnyScript(FormatArg(value).ToString()));
}

/// `ToString(1.5f, "F2")` gives 1.50.
inline string ToString(FormatArg value, string_view format = {}) {
    return value.ToString(format);
}

/// At least `digits` digits: 7 gives 007, -7 gives -007.
string ZeroFill(FormatArg integer, int digits);
/// Exactly `decimals` digits after the point.
string FixedPoint(FormatArg number, int decimals);
/// A whole number grouped by threes: 1,234,567.
string FormatWithComma(FormatArg number);

namespace detail {
/// Each value's text under `format` in `culture`, with `separator` between each two; nullopt when there is
/// none.
template <class Range>
optional<string> Joined(const Range& values, string_view separator, string_view format,
                        const CultureInfo& culture) {
    string joined;
    bool isEmpty = true;
    for (const auto& value : values) {
        if (!isEmpty) joined.append(separator);
        joined.append(FormatArg(value).ToString(format, culture));
        isEmpty = false;
    }
    return isEmpty ? std::nullopt : optional<string>(std::move(joined));
}
} // namespace detail

/// Each value's default text, with `separator` between each two; "" for no values.
template <class Range>
string ConcatWith(const Range& values, string_view separator) {
    return detail::Joined(values, separator, {}, CultureInfo::CurrentCulture()).value_or(string());
}
/// Each value formatted with `format` under `provider` (the current culture when there is none), with
/// `separator` between each two. No values is an error, whatever `format` is.
template <class Range>
string ConcatWith(const Range& values, string_view separator, string_view format,
                  const CultureInfo* provider = nullptr) {
    optional<string> joined =
        detail::Joined(values, separator, format, provider ? *provider : CultureInfo::CurrentCulture());
    if (!joined) Throw(ErrorKind::InvalidOperation, "no values to format with \"{}\"", format);
    return std::move(*joined);
}

// Appends to a text under construction; each gives the text back. A line ends in a line feed.

inline string& AppendIfTrue(string& text, bool condition, string_view value) {
    return condition ? text.append(value) : text;
}
inline string& AppendLineIfTrue(string& text, bool condition, string_view value) {
    return condition ? text.append(value) += '\n' : text;
}
namespace detail {
/// Asks `condition` once; an empty callback is a null-reference error.
template <std::invocable Condition>
bool Ask(Condition& condition) {
    if constexpr (std::constructible_from<bool, Condition&>) {
        if (!static_cast<bool>(condition)) Throw(ErrorKind::NullReference, "there is no condition to ask");
    }
    return static_cast<bool>(condition());
}
} // namespace detail

/// `condition` is asked exactly once.
template <std::invocable Condition>
string& AppendIfTrue(string& text, Condition&& condition, string_view value) {
    return AppendIfTrue(text, detail::Ask(condition), value);
}
template <std::invocable Condition>
string& AppendLineIfTrue(string& text, Condition&& condition, string_view value) {
    return AppendLineIfTrue(text, detail::Ask(condition), value);
}
template <class... Args>
string& AppendLine(string& text, string_view format, const Args&... args) {
    return text.append(FormatWith(format, args...)) += '\n';
}
/// A documentation comment of the lines: "/// <summary>", "/// " and each value, "/// </summary>".
string& AppendSummary(string& text, std::span<const string> values);
template <class... Args>
string& AppendSummaryFormat(string& text, string_view format, const Args&... args) {
    const string line = FormatWith(format, args...);
    return AppendSummary(text, std::span(&line, 1));
}

/// Collects the lines of a report or a debug text.
class StringAppender {
public:
    /// One entry of a brace list: the arguments of one `Add`, so that
    /// `StringAppender{{"Id: {0}", id}, {isOwner, "Owner"}, {"Done"}}` adds what those three calls add.
    class Entry {
    public:
        template <class... Args>
        Entry(string_view line, const Args&... args) : m_line(Line(line, args...)) {}
        /// Not even formatted unless `condition` holds.
        template <std::same_as<bool> Condition, class... Args>
        Entry(Condition condition, string_view line, const Args&... args) {
            if (condition) m_line = Line(line, args...);
        }

    private:
        friend class StringAppender;
        optional<string> m_line;
    };

    StringAppender() = default;
    StringAppender(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries)
            if (entry.m_line) mBuilder.append(*entry.m_line) += '\n';
    }

    /// Without arguments the line is taken as it stands.
    template <class... Args>
    void Add(string_view line, const Args&... args) {
        mBuilder.append(Line(line, args...)) += '\n';
    }

    /// Only when `condition` holds; the line is not even formatted otherwise. The condition is a `bool` and
    /// nothing that converts to one, so that a text is never taken for it.
    template <std::same_as<bool> Condition, class... Args>
    void Add(Condition condition, string_view line, const Args&... args) {
        if (condition) Add(line, args...);
    }

    /// The lines so far, without trailing white space.
    string ToString() const;

private:
    template <class... Args>
    static string Line(string_view line, const Args&... args) {
        return sizeof...(args) == 0 ? string(line) : FormatWith(line, args...);
    }

    string mBuilder;
};

// The helpers above under the familiar names of their groups.
namespace StringUtils {
using kelm::Format;
using kelm::GetFormattableTexts;
using kelm::Join;
} // namespace StringUtils
namespace StringBuilderExtensions {
using kelm::AppendIfTrue;
using kelm::AppendLine;
using kelm::AppendLineIfTrue;
using kelm::AppendSummary;
using kelm::AppendSummaryFormat;
} // namespace StringBuilderExtensions
namespace StringExtensions {
using kelm::ConcatWith;
using kelm::FormatWith;
} // namespace StringExtensions

} // namespace kelm
