/*
 * Text helpers for UTF-8 strings: trimming, splitting, searching, replacing, case mapping and
 * joining. Searches and cuts at separators work on bytes, trimming and case mapping in any script
 * on code points, and length limits on UTF-16 units. Trimming rests on `KeptRange`, and case
 * mapping beyond ASCII on `ToCase`, which uses one shared locale. Results are new strings, except
 * for `TrimmedView`, which points into its argument.
 */
#include "core/strings.h"

#include "core/sequence.h"
#include "core/utf.h"

#include <locale.h>
#include <wctype.h>

namespace kelm {
namespace {

constexpr size_t npos = string_view::npos;

bool IsWhiteSpace(char32_t c) {
    // The ASCII range from tab to carriage return also takes in line feed, vertical tab and form
    // feed.
    if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
    return (c >= 0x2000 && c <= 0x200B) ||
           std::u32string_view(U"\x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000\xFEFF").find(c) != npos;
}

/// Where a split without separators cuts: the trim set without the zero-width space and the byte-order mark.
bool IsSplitSpace(char32_t c) {
    return c != 0x200B && c != 0xFEFF && IsWhiteSpace(c);
}

/// The byte range of `text` that is left when both ends are trimmed; empty and reversed if nothing is.
std::pair<size_t, size_t> KeptRange(string_view text, string_view characters) {
    // An empty `characters` stands for white space. For " ab " the result is {1, 3}. For two
    // spaces it is {2, 0}, so that cutting at either number alone also leaves nothing.
    const std::u32string trimmed = ToUtf32(characters);
    size_t begin = text.size(), end = 0;
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        const char32_t c = NextCodePoint(text, offset);
        if (trimmed.empty() ? IsWhiteSpace(c) : trimmed.find(c) != npos) continue;
        // Only the first kept character lowers `begin`; each later one just moves `end` past
        // itself, so characters to trim in the middle survive.
        begin = std::min(begin, start);
        end = offset;
    }
    return {begin, end};
}

// Bytes of a multi-byte UTF-8 character are never in this range, so a single byte can be judged
// without decoding.
bool IsVisibleAscii(char c) {
    return c > ' ' && c <= '~';
}

char Upper(char c) {
    // Other bytes pass unchanged, which keeps multi-byte characters whole.
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

void RequirePart(string_view part) {
    // An empty part is found at every position without moving the search on, so the loops in
    // `CountString` and `Replace` would not end.
    if (part.empty()) Throw(ErrorKind::Argument, "cannot search for an empty text");
}

locale_t UnicodeLocale() {
    // Made once and kept for the whole run, without touching the process's own locale. It is null
    // if the system lacks it, and callers check for that.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return unicode;
}

bool IsLetter(char32_t c) {
    // An ASCII letter is a character whose two cases differ. Without the locale, no character
    // beyond ASCII counts as a letter.
    if (c < 0x80) return Upper(char(c)) != Lower(char(c));
    return c <= 0xFFFF && UnicodeLocale() && iswalpha_l(wint_t(c), UnicodeLocale());
}

/// The simple case mapping of Unicode, the same in every language. A character beyond the first 65,536 is
/// two UTF-16 units, and the first of them has no case.
char32_t ToCase(char32_t c, bool isUpper) {
    const locale_t unicode = UnicodeLocale();
    if (c > 0xFFFF) return c;
    // Without the locale only ASCII letters change case.
    if (!unicode) return c < 0x80 ? (isUpper ? Upper(char(c)) : Lower(char(c))) : c;
    const wint_t mapped = isUpper ? towupper_l(wint_t(c), unicode) : towlower_l(wint_t(c), unicode);
    // A mapping that leaves the 16-bit range is refused, so the character keeps its length of one
    // UTF-16 unit.
    return mapped <= 0xFFFF ? char32_t(mapped) : c;
}

string FoldWidthAndCase(string_view text) {
    std::u32string wide = WidenKatakana(ToUtf32(text));
    // The ideographic space is turned into an ordinary one here, and the rest is left to
    // `ToHalfWidth`. Everything ends in lower case.
    for (char32_t& c : wide) c = ToCase(c == 0x3000 ? ' ' : ToHalfWidth(c), false);
    return ToUtf8(wide);
}

} // namespace

bool IsNullOrWhiteSpace(string_view text) {
    // One visible ASCII byte settles the answer without decoding; only texts without any go on to
    // the trim.
    return std::ranges::none_of(text, IsVisibleAscii) && TrimmedView(text).empty();
}

string DefaultIfEmpty(string_view text, string_view fallback) {
    return string(text.empty() ? fallback : text);
}

string DefaultIfWhiteSpace(string_view text, string_view fallback) {
    return string(IsNullOrWhiteSpace(text) ? fallback : text);
}

namespace {

/// The characters of `trimChars`, each element one UTF-16 unit.
string TrimCharacters(const List<string>& trimChars) {
    string characters;
    for (const string& each : trimChars) {
        // A character outside the 16-bit range, such as an emoji, is two units and throws. An
        // empty list gives an empty text, which makes the trims remove white space.
        if (Utf16Length(each) != 1) Throw(ErrorKind::Format, "\"{}\" is not one character to trim", each);
        characters += each;
    }
    return characters;
}

} // namespace

string Trim(string_view text, const List<string>& trimChars) {
    return Trim(text, TrimCharacters(trimChars));
}

string TrimStart(string_view text, const List<string>& trimChars) {
    return TrimStart(text, TrimCharacters(trimChars));
}

string TrimEnd(string_view text, const List<string>& trimChars) {
    return TrimEnd(text, TrimCharacters(trimChars));
}

string_view TrimmedView(string_view text) {
    // With visible ASCII at both ends there is nothing to trim, so the scan is skipped.
    if (text.empty() || (IsVisibleAscii(text.front()) && IsVisibleAscii(text.back()))) return text;
    const auto [begin, end] = KeptRange(text, {});
    // The view is valid only as long as the text behind it. A reversed range becomes an empty
    // view.
    return begin < end ? text.substr(begin, end - begin) : string_view();
}

string Trim(string_view text, string_view characters) {
    // The temporary from `TrimEnd` lives until `TrimStart` has copied what it keeps.
    return TrimStart(TrimEnd(text, characters), characters);
}

string TrimStart(string_view text, string_view characters) {
    return string(text.substr(KeptRange(text, characters).first));
}

string TrimEnd(string_view text, string_view characters) {
    return string(text.substr(0, KeptRange(text, characters).second));
}

List<string> SplitAtAny(string_view text, const List<string_view>& separators, SplitOptions options) {
    List<string> pieces;
    const auto add = [&](string_view piece) {
        if (!piece.empty() || options == SplitOptions::KeepEmpty) pieces.emplace_back(piece);
    };
    size_t start = 0;
    // No separators at all means a cut at each white-space character, so two spaces in a row
    // enclose an empty piece.
    if (separators.empty()) {
        for (size_t at = 0; at < text.size();) {
            const size_t from = at;
            // `NextCodePoint` moves `at` past the character, so `from` marks where the piece ends
            // and `at` where the next one starts.
            if (!IsSplitSpace(NextCodePoint(text, at))) continue;
            add(text.substr(start, from - start));
            start = at;
        }
        add(text.substr(start));
        return pieces;
    }
    for (size_t at = 0; at < text.size();) {
        const string_view separator = Find(separators, [&](string_view candidate) {
            // Separators are tried in list order, so a longer one must come before its own prefix:
            // "a--b" gives "a" and "b" with {"--", "-"}, but an extra empty piece between them
            // with {"-", "--"}. Empty separators are passed over, since an empty result means that
            // none matched.
            return !candidate.empty() && text.substr(at).starts_with(candidate);
        });
        if (separator.empty()) {
            ++at;
            continue;
        }
        add(text.substr(start, at - start));
        start = at += separator.size();
    }
    // The rest after the last separator is a piece too, even when empty, if empty pieces are kept.
    add(text.substr(start));
    return pieces;
}

List<string> Split(string_view text, string_view separator, SplitOptions options) {
    List<string> pieces;
    for (size_t end = 0; end != npos;) {
        // An empty separator leaves the text in one piece. "a,,b" cut at "," gives "a", "" and
        // "b", or just "a" and "b" without empties. An empty text gives one empty piece if those
        // are kept.
        end = separator.empty() ? npos : text.find(separator);
        const string_view piece = text.substr(0, end);
        if (!piece.empty() || options == SplitOptions::KeepEmpty) pieces.emplace_back(piece);
        if (end != npos) text.remove_prefix(end + separator.size());
    }
    return pieces;
}

List<string> Split(string_view text, char separator, SplitOptions options) {
    // The view points at the parameter, which is enough because the pieces are copies.
    return Split(text, string_view(&separator, 1), options);
}

List<string> SubstringAtCount(string_view text, int length) {
    if (length == 0) Throw(ErrorKind::Argument, "pieces of 0 characters");
    List<string> pieces;
    // A negative length gives no pieces, while 0 throws.
    if (length < 0) return pieces;
    while (!text.empty()) {
        const string piece = Utf16Prefix(text, length);
        // With a length of 1, a character of two UTF-16 units does not fit and the prefix is
        // empty. Taking both units keeps the character whole and the loop moving.
        pieces.push_back(piece.empty() ? Utf16Prefix(text, 2) : piece);
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

bool IncludeAny(string_view text, const List<string>& parts) {
    return Any(parts, [&](const string& part) { return Contains(text, part); });
}

bool ContainsIgnoreWidthAndCase(string_view text, string_view part) {
    return Contains(FoldWidthAndCase(text), FoldWidthAndCase(part));
}

bool EqualsIgnoreCase(string_view a, string_view b) {
    // Only ASCII letters are folded, so "É" and "é" stay different.
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

int CountString(string_view text, string_view part) {
    RequirePart(part);
    int count = 0;
    // Occurrences do not overlap: "aaa" holds "aa" once.
    for (size_t at = text.find(part); at != npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

string Replace(string_view text, string_view part, string_view replacement) {
    RequirePart(part);
    string replaced;
    // The search goes on behind each match and never looks at inserted text, so replacing "a" by
    // "ab" in "aa" gives "abab" and ends.
    for (size_t at; (at = text.find(part)) != npos; text.remove_prefix(at + part.size()))
        replaced.append(text.substr(0, at)).append(replacement);
    return replaced.append(text);
}

string ReplaceIfNotNullOrEmpty(string_view text, string_view part, string_view replacement) {
    // An empty replacement leaves the text as it is, so this cannot be used to delete a part.
    return replacement.empty() ? string(text) : Replace(text, part, replacement);
}

string ReplaceIfNotNullOrWhiteSpace(string_view text, string_view part, string_view replacement) {
    return IsNullOrWhiteSpace(replacement) ? string(text) : Replace(text, part, replacement);
}

namespace {
void RequireRemaining(int remaining) {
    if (remaining < 0) Throw(ErrorKind::ArgumentOutOfRange, "{} occurrences to keep", remaining);
}
} // namespace

string Reduce(string_view text, string_view part, int remaining) {
    string reduced(text);
    // Removes from the front: "a-b-c" reduced to one "-" becomes "ab-c". The count is taken afresh
    // each time because an erasure can join its neighbours into a new occurrence, as "ab" does in
    // "aabb".
    while (CountString(reduced, part) > remaining) {
        const size_t at = reduced.find(part);
        // Reached only with a negative `remaining`, since a count of 0 exceeds nothing else; the
        // call then throws.
        if (at == npos) RequireRemaining(remaining); // every occurrence is gone and still too many are asked
        reduced.erase(at, part.size());
    }
    return reduced;
}

string LastReduce(string_view text, string_view part, int remaining) {
    // Removes from the end: "a-b-c" reduced to one "-" becomes "a-bc". A negative `remaining` ends
    // in the exception from `RemoveAtLast`.
    string reduced(text);
    while (CountString(reduced, part) > remaining) reduced = RemoveAtLast(reduced, part);
    return reduced;
}

string RemoveAtLast(string_view text, string_view part) {
    const size_t at = text.rfind(part);
    if (at == npos) Throw(ErrorKind::ArgumentOutOfRange, "\"{}\" is not in \"{}\"", part, text);
    return string(text).erase(at, part.size());
}

string RemoveNewLine(string_view text) {
    return ReplaceEmpty(ReplaceEmpty(text, "\n"), "\r");
}

string Limit(string_view text, int maxLength, string_view suffix) {
    if (maxLength < 0) Throw(ErrorKind::ArgumentOutOfRange, "a limit of {} characters", maxLength);
    if (Utf16Length(text) <= maxLength) return string(text);
    // The cut is trimmed before the suffix is added, so "hello world" at 6 gives "hello" and the
    // suffix. The suffix is not counted in `maxLength`.
    return Trim(Utf16Prefix(text, maxLength)).append(suffix);
}

string ToWindowsPath(string_view path) {
    string converted(path);
    std::ranges::replace(converted, '/', '\\');
    return converted;
}

string ToMacPath(string_view path) {
    string converted(path);
    std::ranges::replace(converted, '\\', '/');
    return converted;
}

string Repeat(string_view text, int count) {
    string repeated;
    // A count of 0 or less gives an empty text.
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

string SafeAddExtension(string_view path, string_view extension) {
    // The ending is compared exactly, case included.
    return string(path).append(path.ends_with(extension) ? "" : extension);
}

string ToUpper(string_view text) {
    string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

string ToLower(string_view text) {
    string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

string ToLowerInAnyScript(string_view text) {
    std::u32string lower = ToUtf32(text);
    // Each character maps to exactly one, so a letter such as "ß", whose capital form is two
    // letters, does not expand in the upper-case counterpart either.
    for (char32_t& c : lower) c = ToCase(c, false);
    return ToUtf8(lower);
}

string ToUpperInAnyScript(string_view text) {
    std::u32string upper = ToUtf32(text);
    for (char32_t& c : upper) c = ToCase(c, true);
    return ToUtf8(upper);
}

namespace {

/// `text` with the case of its first character changed.
string WithFirstInCase(string_view text, bool isUpper) {
    size_t end = 0;
    // `text` must not be empty, which both callers ensure. `end` receives the byte length of the
    // first character.
    const char32_t first = NextCodePoint(text, end);
    const char32_t cased = ToCase(first, isUpper);
    if (cased == first) return string(text);
    return ToUtf8(std::u32string_view(&cased, 1)).append(text.substr(end));
}

} // namespace

string ToTitleCase(string_view text) {
    std::u32string title = ToUtf32(text);
    for (auto word = title.begin(); word != title.end();) {
        const auto end = std::find_if(word, title.end(), IsWhiteSpace);
        // A word without any lower-case letter is left alone, so "NASA" stays while "hELLO"
        // becomes "Hello". Words of digits or signs, and the empty words between two spaces, pass
        // this test too.
        const bool isCapitals = std::all_of(word, end, [](char32_t c) { return ToCase(c, true) == c; });
        bool isFirst = true;
        for (auto c = word; c != end && !isCapitals; ++c) {
            // Characters that are not letters do not use up the capital: "3d" becomes "3D".
            if (!IsLetter(*c)) continue;
            *c = ToCase(*c, isFirst);
            isFirst = false;
        }
        // Steps over the one space that ended the word, but never past the end of the text.
        word = end == title.end() ? end : end + 1;
    }
    return ToUtf8(title);
}

string SnakeToUpperCamel(string_view text) {
    string camel;
    // Only the first character of each word changes: "user_name" gives "UserName" and "user_ID"
    // gives "UserID". Dropping empty words makes leading and doubled underscores vanish.
    for (const string& word : Split(text, '_', SplitOptions::RemoveEmpty))
        camel += WithFirstInCase(word, true);
    return camel;
}

string SnakeToLowerCamel(string_view text) {
    const string camel = SnakeToUpperCamel(text);
    return camel.empty() ? camel : WithFirstInCase(camel, false);
}

string Join(string_view separator, const List<string>& values) {
    return fmt::to_string(fmt::join(values, separator));
}

string Join(string_view separator, const List<string>& values, int startIndex, int count) {
    // Both numbers are known not to be negative before they are widened, and the sum is taken as
    // `size_t` so that it cannot overflow an `int`.
    if (startIndex < 0 || count < 0 || size_t(startIndex) + size_t(count) > values.size())
        Throw(ErrorKind::ArgumentOutOfRange, "Join of {} texts from {} of {}", count, startIndex,
              values.size());
    return fmt::to_string(
        fmt::join(values.begin() + startIndex, values.begin() + startIndex + count, separator));
}

List<string> GetFormattableTexts(string_view separator, const List<string>& texts) {
    // Compares each pair of texts piece by piece and numbers the places where they differ:
    // "item_1_name" and "item_2_name" split at "_" give "item_{0}_name". Fewer than two texts give
    // no pattern.
    const auto split = Select(texts, [&](const string& text) { return Split(text, separator); });
    List<string> patterns;
    for (auto a = split.begin(); a != split.end(); ++a) {
        for (auto b = a + 1; b != split.end(); ++b) {
            List<string> pieces;
            int placeholders = 0;
            // Pieces beyond the shorter text of the pair are left out.
            for (size_t i = 0; i < std::min(a->size(), b->size()); ++i)
                pieces.push_back((*a)[i] == (*b)[i] ? (*a)[i] : fmt::format("{{{}}}", placeholders++));
            patterns.push_back(fmt::to_string(fmt::join(pieces, "_")));
        }
    }
    // Several pairs often yield the same pattern, which is returned once.
    return ToList(Distinct(patterns));
}

} // namespace kelm
