/*
 * Runs Perl-style patterns over UTF-8 text through PCRE2. A pattern is compiled once into a block
 * that copies of the object share; each search allocates its own match data, and the search for
 * all matches repeats the single search from a moving byte offset. Compile, match and substitution
 * errors end in one throwing helper. Unescaping feeds a small builder that joins surrogate pairs,
 * and the label and input helpers are fixed patterns over the same class.
 */
#include "core/regex.h"

#include "base/error.h"
#include "core/utf.h"

// PCRE2 needs this before its header, to map the unsuffixed names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <charconv>

namespace kelm {
namespace {

// Each control character stands at the position of its escape letter.
constexpr string_view ESCAPE_LETTERS = "tnrfvabe";
constexpr string_view ESCAPED_CONTROLS = "\t\n\r\f\v\a\b\x1B";

PCRE2_SPTR Units(string_view text) {
    // An empty view may hold a null pointer, so a literal takes its place.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

[[noreturn]] void Fail(int error, string_view pattern) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(error, message, sizeof message);
    Throw(ErrorKind::Argument, "pattern \"{}\": {}", pattern, reinterpret_cast<const char*>(message));
}

} // namespace

struct Regex::Code {
    string pattern;
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> compiled;
};

Regex::Regex(string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    // UCP makes \d and \w follow Unicode properties; MATCH_INVALID_UTF makes badly encoded bytes
    // in a text match nothing, where they would otherwise fail the search.
    pcre2_code* compiled =
        pcre2_compile(Units(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error,
                      &offset, nullptr);
    if (!compiled) Fail(error, pattern);
    m_code = std::make_shared<Code>(Code{string(pattern), {compiled, pcre2_code_free}});
}

optional<Regex::Match> Regex::Find(string_view text, size_t offset) const {
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(m_code->compiled.get(), nullptr), pcre2_match_data_free);
    // The whole text goes in with an offset, not just its rest, so ^ and lookbehinds still see
    // what stands before.
    const int result =
        pcre2_match(m_code->compiled.get(), Units(text), text.size(), offset, 0, data.get(), nullptr);
    if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (result < 0) Fail(result, m_code->pattern);

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    // The bounds are in bytes: in "é7" a match of \d has offset 2 but index 1.
    Match match{bounds[0],
                Utf16Length(text.substr(0, bounds[0])),
                Utf16Length(text.substr(bounds[0], bounds[1] - bounds[0])),
                {}};
    for (u32 group = 0; group < pcre2_get_ovector_count(data.get()); ++group, bounds += 2)
        match.groups.emplace_back(bounds[0] == PCRE2_UNSET ? ""
                                                           : text.substr(bounds[0], bounds[1] - bounds[0]));
    return match;
}

List<Regex::Match> Regex::FindAll(string_view text) const {
    List<Match> matches;
    for (size_t offset = 0; const auto match = Find(text, offset);) {
        matches.push_back(*match);
        offset = match->offset + match->groups[0].size();
        if (!match->groups[0].empty()) continue;
        if (offset == text.size()) break;
        // An empty match leaves the offset where it was, so without this step it would be found
        // for ever. With x* over "ab" the matches are empty at 0, 1 and 2, where the check above
        // ends the loop.
        NextCodePoint(text, offset);
    }
    return matches;
}

string Regex::Replace(string_view text, string_view replacement) const {
    constexpr u32 OPTIONS =
        PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH | PCRE2_SUBSTITUTE_UNSET_EMPTY;
    string replaced(text.size() + 1, '\0');
    const auto substitute = [&] {
        PCRE2_SIZE size = replaced.size();
        const int result = pcre2_substitute(m_code->compiled.get(), Units(text), text.size(), 0, OPTIONS,
                                            nullptr, nullptr, Units(replacement), replacement.size(),
                                            reinterpret_cast<PCRE2_UCHAR*>(replaced.data()), &size);
        // On success the size is the result's length without its closing zero; on NOMEMORY it is
        // the room needed, zero included. The resize thus either trims the result or prepares the
        // second try. After other errors it is no such length.
        if (result >= 0 || result == PCRE2_ERROR_NOMEMORY) replaced.resize(size);
        return result;
    };
    int result = substitute();
    if (result == PCRE2_ERROR_NOMEMORY) result = substitute();
    if (result < 0) Fail(result, m_code->pattern);
    return replaced;
}

string Regex::Escape(string_view text) {
    string escaped;
    for (const char c : text) {
        if (string_view("\\*+?|{[()^$.# \t\n\r\f").find(c) != string_view::npos) escaped += '\\';
        // Only the first four controls got a backslash above. A vertical tab must stay as it is,
        // or it would turn into a bare v.
        const size_t control = ESCAPED_CONTROLS.substr(0, 4).find(c);
        escaped += control == string_view::npos ? c : ESCAPE_LETTERS[control];
    }
    return escaped;
}

namespace {

/// Unescaped text, built from UTF-8 bytes and from code units given by number. A leading surrogate waits for
/// the trailing one that may follow, so that a character beyond U+FFFF written as two escapes becomes one; a
/// surrogate without its partner becomes U+FFFD.
class UnescapedText {
public:
    void Byte(char c) {
        Flush();
        m_text += c;
    }
    void Unit(char32_t code) {
        const bool leading = code >= 0xD800 && code < 0xDC00, trailing = code >= 0xDC00 && code < 0xE000;
        if (m_leading != 0 && trailing) {
            // In hexadecimal, D83D then DE00 gives 10000 + (3D << 10) + 200 = 1F600.
            Append(0x10000 + ((m_leading - 0xD800) << 10) + (code - 0xDC00));
            m_leading = 0;
            return;
        }
        // A leading surrogate still waiting has missed its partner, so its U+FFFD goes in before
        // this unit.
        Flush();
        if (leading)
            m_leading = code;
        else
            Append(trailing ? REPLACEMENT : code);
    }
    string Take() {
        Flush();
        return std::move(m_text);
    }

private:
    static constexpr char32_t REPLACEMENT = 0xFFFD;
    void Append(char32_t code) { m_text += ToUtf8(std::u32string(1, code)); }
    void Flush() {
        if (m_leading != 0) Append(REPLACEMENT);
        m_leading = 0;
    }
    string m_text;
    char32_t m_leading = 0;
};

/// The code unit of `\cX`: the letter in either case, or one of @ [ \ ] ^ _, taken as a control character.
optional<char32_t> ControlOf(char c) {
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper < '@' || upper > '_') return std::nullopt;
    return static_cast<char32_t>(upper - '@');
}

} // namespace

string Regex::Unescape(string_view text) {
    UnescapedText plain;
    const auto unknown = [&](char c) {
        Throw(ErrorKind::Argument, "\"{}\" has the unknown escape \\{}", text, c);
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain.Byte(text[i]);
            continue;
        }
        if (++i == text.size()) Throw(ErrorKind::Argument, "\"{}\" ends in a backslash", text);
        const char c = text[i];
        if (const size_t control = ESCAPE_LETTERS.find(c); control != string_view::npos) {
            plain.Byte(ESCAPED_CONTROLS[control]);
        } else if (c >= '0' && c <= '7') {
            // Up to three octal digits, of which the low eight bits count.
            u32 code = 0;
            for (size_t end = std::min(text.size(), i + 3); i < end && text[i] >= '0' && text[i] <= '7'; ++i)
                code = code * 8 + static_cast<u32>(text[i] - '0');
            // The digit loop stops one past the last digit, and the outer loop steps on again.
            --i;
            // \101 gives 65, an A; \777 gives 511, cut to 255 and written as U+00FF in two bytes.
            plain.Unit(code & 0xFF);
        } else if (c == 'c') {
            const optional<char32_t> code = i + 1 < text.size() ? ControlOf(text[i + 1]) : std::nullopt;
            if (!code) unknown(c);
            plain.Unit(*code);
            ++i;
        } else if (c == 'u' || c == 'x') {
            const size_t width = c == 'u' ? 4 : 2;
            const string_view digits = text.substr(i + 1, width);
            u32 code = 0;
            // Both checks are needed: \x4 at the end of the text is too short, and \x4G stops
            // after one digit.
            if (digits.size() != width ||
                std::from_chars(digits.data(), digits.data() + digits.size(), code, 16).ptr !=
                    digits.data() + digits.size())
                unknown(c);
            plain.Unit(code);
            i += width;
        } else if (!std::isalnum(static_cast<u8>(c))) {
            plain.Byte(c);
        } else {
            unknown(c);
        }
    }
    return plain.Take();
}

const Regex COLOR_TAG_PATTERN(R"((?i)(\[[0-9A-F]{6}\]))");

bool ContainsColorTag(string_view text) {
    return COLOR_TAG_PATTERN.IsMatch(text);
}

string RemoveBBCodeColorTag(string_view text) {
    // The lazy group ends at the nearest [-]; a greedy one would run on to the last of the line
    // and leave the tags between.
    static const Regex pair(R"((?i)\[[0-9a-f]{6}\](.*?)\[-\])");
    return pair.Replace(text, "$1");
}

string RemoveBBCode(string_view text) {
    static const List<Regex> pairs = [] {
        List<Regex> all;
        for (const char* tag : {"b", "i", "u", "s", "sub", "sup"})
            all.emplace_back(fmt::format(R"((?i)\[{0}\](.*?)\[/{0}\])", tag));
        all.emplace_back(R"((?i)\[url=.*?\](.*?)\[/url\])");
        return all;
    }();
    string plain(text);
    // Each pair works on the result of the one before: [b][i]x[/i][/b] becomes [i]x[/i], then x.
    for (const Regex& pair : pairs) plain = pair.Replace(plain, "$1");
    return RemoveBBCodeColorTag(plain);
}

bool RegexUtils::IsZipCode(string_view input) {
    // [0-9] takes ASCII digits alone, where \d would take those of other scripts too.
    return Regex("^[0-9]{3}-[0-9]{4}$").IsMatch(input);
}

bool RegexUtils::ContainsHalfWidthKana(string_view input) {
    // One such character anywhere is enough; the range starts with the half-width punctuation.
    return Regex(R"([\x{FF61}-\x{FF9F}])").IsMatch(input);
}

bool RegexUtils::IsMailAddress(string_view input) {
    return Regex(R"((?i)^[A-Z0-9._%+-]+@[A-Z0-9.-]+\.[A-Z]{2,4}$)").IsMatch(input);
}

bool RegexUtils::IsUrl(string_view input) {
    // The optional s in front admits shttp and shttps as well.
    return Regex("^s?https?://[-_.!~*'()a-zA-Z0-9;/?:@&=+$,%#]+$").IsMatch(input);
}

bool RegexUtils::IsPhoneNumber(string_view input) {
    // Both hyphens are required: 03-1234-5678 passes, 0312345678 does not.
    return Regex(R"(^0\d{1,4}-\d{1,4}-\d{4}$)").IsMatch(input);
}

} // namespace kelm
