#pragma once

#include "base/enum.h"
#include "base/list.h"
#include "base/types.h"

namespace kelm {

/// A text has no null, so this is the empty test under a second name.
inline bool IsNullOrEmpty(string_view text) {
    return text.empty();
}
inline bool IsNotNullOrEmpty(string_view text) {
    return !text.empty();
}

/// White space here and in trimming is Unicode's, the ideographic space included.
bool IsNullOrWhiteSpace(string_view text);
inline bool IsNotNullOrWhiteSpace(string_view text) {
    return !IsNullOrWhiteSpace(text);
}
string DefaultIfEmpty(string_view text, string_view fallback = {});
string DefaultIfWhiteSpace(string_view text, string_view fallback = {});

/// Removes the given characters, or white space when none are given.
string Trim(string_view text, string_view characters = {});
string TrimStart(string_view text, string_view characters = {});
string TrimEnd(string_view text, string_view characters = {});
/// The same with the characters as a list of one-character texts, all read before anything is trimmed: an
/// element that is not one UTF-16 unit is a format error.
string Trim(string_view text, const List<string>& trimChars);
string TrimStart(string_view text, const List<string>& trimChars);
string TrimEnd(string_view text, const List<string>& trimChars);

/// `Trim` without a copy.
string_view TrimmedView(string_view text);

enum class SplitOptions { KeepEmpty, RemoveEmpty };

/// The pieces between the separators; a text without one, even an empty text, is one piece.
List<string> Split(string_view text, string_view separator, SplitOptions options = SplitOptions::KeepEmpty);
List<string> Split(string_view text, char separator, SplitOptions options = SplitOptions::KeepEmpty);

/// Splits at any of the separators; where several match, the first listed is taken.
List<string> SplitAtAny(string_view text, const List<string_view>& separators,
                        SplitOptions options = SplitOptions::KeepEmpty);
/// `SplitAtAny` under a second name.
inline List<string> Split(string_view text, const List<string_view>& separators,
                          SplitOptions options = SplitOptions::KeepEmpty) {
    return SplitAtAny(text, separators, options);
}

/// Pieces of `length` UTF-16 units; the last holds the rest.
List<string> SubstringAtCount(string_view text, int length);

inline bool Contains(string_view text, string_view part) {
    return text.find(part) != string_view::npos;
}
bool IncludeAny(string_view text, const List<string>& parts);
bool ContainsIgnoreWidthAndCase(string_view text, string_view part);
/// A second name of `ContainsIgnoreWidthAndCase`: a containment test, not an ordering.
inline bool CompareIgnoreWidthAndCase(string_view text, string_view part) {
    return ContainsIgnoreWidthAndCase(text, part);
}
bool EqualsIgnoreCase(string_view a, string_view b);

// Occurrences count from the left and do not overlap. An empty `part` throws.
int CountString(string_view text, string_view part);
string Replace(string_view text, string_view part, string_view replacement);
inline string ReplaceEmpty(string_view text, string_view part) {
    return Replace(text, part, {});
}
/// `text` unchanged while the replacement is empty, or blank; otherwise `Replace`.
string ReplaceIfNotNullOrEmpty(string_view text, string_view part, string_view replacement);
string ReplaceIfNotNullOrWhiteSpace(string_view text, string_view part, string_view replacement);
/// Removes occurrences of `part` from the front until at most `remaining` are left.
string Reduce(string_view text, string_view part, int remaining);
/// The same from the back.
string LastReduce(string_view text, string_view part, int remaining);
/// Removes the last occurrence of `part`; throws when there is none.
string RemoveAtLast(string_view text, string_view part);
string RemoveNewLine(string_view text);

/// `text` when it has at most `maxLength` UTF-16 units; otherwise that many, trimmed, and `suffix`.
string Limit(string_view text, int maxLength, string_view suffix = {});
string Repeat(string_view text, int count);
string SafeAddExtension(string_view path, string_view extension);
/// Every "/" turned into a backslash.
string ToWindowsPath(string_view path);
/// Every backslash turned into "/".
string ToMacPath(string_view path);
/// Texts are kept as they are: there is no conversion to do.
inline string ToShiftJis(string_view text) {
    return string(text);
}
inline string AddFront(string_view text, string_view front) {
    return string(front).append(text);
}

// Letter case, for ASCII letters.
string ToUpper(string_view text);
string ToLower(string_view text);
/// Every letter lowered by the simple Unicode mapping, in any script: AÄ gives aä.
string ToLowerInAnyScript(string_view text);
/// Every letter raised by the simple Unicode mapping, in any script: aä gives AÄ.
string ToUpperInAnyScript(string_view text);
/// Capitalises each word, but leaves a word written all in capitals alone.
string ToTitleCase(string_view text);
/// home_voice gives HomeVoice: the first letter of each piece is upper-cased, in any script. Other capitals
/// stay, so lower an enum's name first.
string SnakeToUpperCamel(string_view text);
string SnakeToLowerCamel(string_view text);
namespace detail {
/// An enum's name lowered, or its number when it is no member.
template <DescribedEnum E>
string LoweredName(E value) {
    const string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<i64>(value)) : ToLowerInAnyScript(name);
}
} // namespace detail

/// An enum's name, lowered first: HOME_VOICE_TYPE gives HomeVoiceType and homeVoiceType.
template <DescribedEnum E>
string SnakeToUpperCamel(E value) {
    return SnakeToUpperCamel(detail::LoweredName(value));
}
template <DescribedEnum E>
string SnakeToLowerCamel(E value) {
    return SnakeToLowerCamel(detail::LoweredName(value));
}

/// The texts with `separator` between each two.
string Join(string_view separator, const List<string>& values);
/// `count` texts from `startIndex` on; throws when they are not all there.
string Join(string_view separator, const List<string>& values, int startIndex, int count);

/// The patterns that each pair of texts shares, without repeats: se_1_a and se_2_a give se_{0}_a. The
/// pieces are joined again with "_", whatever `separator` split them.
List<string> GetFormattableTexts(string_view separator, const List<string>& texts);

// The helpers above under the familiar name of their group; the regular expressions, byte widths, mark-up
// and joining add theirs in their own headers.
namespace StringExtensions {
using kelm::AddFront;
using kelm::CompareIgnoreWidthAndCase;
using kelm::CountString;
using kelm::DefaultIfEmpty;
using kelm::DefaultIfWhiteSpace;
using kelm::IncludeAny;
using kelm::IsNotNullOrEmpty;
using kelm::IsNotNullOrWhiteSpace;
using kelm::IsNullOrEmpty;
using kelm::IsNullOrWhiteSpace;
using kelm::LastReduce;
using kelm::Limit;
using kelm::Reduce;
using kelm::RemoveAtLast;
using kelm::RemoveNewLine;
using kelm::Repeat;
using kelm::ReplaceEmpty;
using kelm::ReplaceIfNotNullOrEmpty;
using kelm::ReplaceIfNotNullOrWhiteSpace;
using kelm::SafeAddExtension;
using kelm::SnakeToLowerCamel;
using kelm::SnakeToUpperCamel;
using kelm::Split;
using kelm::SubstringAtCount;
using kelm::ToMacPath;
using kelm::ToShiftJis;
using kelm::ToTitleCase;
using kelm::ToWindowsPath;
using kelm::Trim;
using kelm::TrimEnd;
using kelm::TrimStart;
} // namespace StringExtensions

} // namespace kelm
