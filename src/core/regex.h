#pragma once

#include "base/list.h"
#include "base/types.h"

#include <memory>

namespace kelm {

/// A compiled Perl-style pattern over UTF-8 texts, in which `\d` is any Unicode digit. Start the pattern with
/// `(?i)` to ignore case. A malformed pattern throws.
class Regex {
public:
    struct Match {
        size_t offset = 0;   ///< In bytes, where a further search goes on from.
        int index = 0;       ///< Where the match starts, in UTF-16 units from the start of the text.
        int length = 0;      ///< In UTF-16 units.
        List<string> groups; ///< The whole match, then each group; a group that took no part is empty.
    };

    explicit Regex(string_view pattern);

    bool IsMatch(string_view text) const { return Find(text).has_value(); }
    optional<Match> Find(string_view text, size_t offset = 0) const;
    List<Match> FindAll(string_view text) const;

    /// Replaces every match; `$1` in the replacement stands for the first group.
    string Replace(string_view text, string_view replacement) const;

    /// The pattern that matches exactly `text`.
    static string Escape(string_view text);
    /// Resolves backslash escapes; throws on one that stands for no character.
    static string Unescape(string_view text);

private:
    struct Code;
    std::shared_ptr<const Code> m_code;
};

// The same with the pattern as a text, compiled on each call.
inline bool IsMatch(string_view text, string_view pattern) {
    return Regex(pattern).IsMatch(text);
}
inline optional<Regex::Match> Match(string_view text, string_view pattern) {
    return Regex(pattern).Find(text);
}
inline List<Regex::Match> Matches(string_view text, string_view pattern) {
    return Regex(pattern).FindAll(text);
}
inline string ReplaceRegex(string_view text, string_view pattern, string_view replacement) {
    return Regex(pattern).Replace(text, replacement);
}
/// The pattern that matches `self` literally.
inline string Escape(string_view self) {
    return Regex::Escape(self);
}
/// The text that the escapes of `self` stand for.
inline string Unescape(string_view self) {
    return Regex::Unescape(self);
}

/// A colour tag of labels, such as [FF00aa]: six hexadecimal digits in either case, as group 1.
extern const Regex COLOR_TAG_PATTERN;

// The square-bracket mark-up of labels. A tag without its partner on the same line stays.
bool ContainsColorTag(string_view text);
string RemoveBBCodeColorTag(string_view text);
string RemoveBBCode(string_view text);

/// Checks of what a player typed.
namespace RegexUtils {
bool IsZipCode(string_view input);
bool ContainsHalfWidthKana(string_view input);
bool IsMailAddress(string_view input);
bool IsUrl(string_view input);
bool IsPhoneNumber(string_view input);
} // namespace RegexUtils

namespace StringExtensions {
using kelm::ContainsColorTag;
using kelm::Escape;
using kelm::IsMatch;
using kelm::Match;
using kelm::Matches;
using kelm::RemoveBBCode;
using kelm::RemoveBBCodeColorTag;
using kelm::ReplaceRegex;
using kelm::Unescape;
} // namespace StringExtensions

} // namespace kelm
