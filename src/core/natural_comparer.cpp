#include "core/natural_comparer.h"

#include "core/utf.h"

#include <numeric>

namespace kelm {
namespace {

namespace Options = NaturalComparerOptions;
using Text = std::u32string_view;

constexpr size_t npos = Text::npos;
constexpr i64 ROMAN_VALUES[] = {1, 5, 10, 50, 100, 500, 1000};
constexpr Text ROMAN_LETTERS[] = {U"IVXLCDM", U"ivxlcdm", U"ＩＶＸＬＣＤＭ", U"ｉｖｘｌｃｄｍ"};
constexpr Text ROMAN_SIGNS[] = {U"ⅠⅤⅩⅬⅭⅮⅯ", U"ⅰⅴⅹⅼⅽⅾⅿ"};

/// A number at the start of a text.
struct Numeral {
    i64 value;
    size_t length;
};

// Readers saturate at the largest 64-bit value, so a run of digits too long for it compares as that value
// and never overflows. No value is negative.
i64 Plus(i64 a, i64 b) {
    i64 sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? INT64_MAX : sum;
}
i64 Times(i64 a, i64 b) {
    i64 product = 0;
    return __builtin_mul_overflow(a, b, &product) ? INT64_MAX : product;
}

bool Within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

bool IsLetter(char32_t c) {
    return Within(ToHalfWidth(c), 'A', 'Z') || Within(ToHalfWidth(c), 'a', 'z');
}

/// The one of the `alphabets` that has `c`, or an empty text.
Text AlphabetOf(char32_t c, const auto& alphabets) {
    return Find(alphabets, [c](Text alphabet) { return alphabet.find(c) != npos; });
}

/// The notation of the number that `c` starts, as an option bit; 0 for none.
u32 NotationOf(char32_t c, char32_t previous, u32 previousNotation) {
    if (Within(ToHalfWidth(c), '0', '9')) return Options::Number;
    if (Within(c, U'①', U'⑳')) return Options::CircleNumber;
    if (Within(c, 0x2160, 0x217F)) return Options::JpRomanNumber;
    if (!AlphabetOf(c, ROMAN_LETTERS).empty()) {
        // Not in the middle of a word, although a capital after a small letter starts a new one.
        const bool followsLetter = IsLetter(previous) && (previous < 0x80) == (c < 0x80);
        const bool startsHump = ToHalfWidth(c) < 'a' && ToHalfWidth(previous) >= 'a';
        return followsLetter && !startsHump ? 0 : Options::RomanNumber;
    }
    const bool continuesKanji =
        previousNotation == Options::KanjiNumber && Text(U"万億兆京拾").find(c) != npos;
    return continuesKanji || Text(U"〇一二三四五六七八九十百千壱弐参").find(c) != npos ? Options::KanjiNumber
                                                                                       : 0;
}

/// Digits of one width; a comma before a group of exactly three is passed over.
Numeral ReadDigits(Text text) {
    const char32_t zero = text[0] < 0x80 ? U'0' : U'０', comma = text[0] < 0x80 ? U',' : U'，';
    const auto isDigit = [&](size_t at) { return at < text.size() && Within(text[at], zero, zero + 9); };
    const auto isGroup = [&](size_t at) {
        return isDigit(at + 1) && isDigit(at + 2) && isDigit(at + 3) && !isDigit(at + 4) && text[at] == comma;
    };
    Numeral number{0, 0};
    for (; isDigit(number.length) || isGroup(number.length); ++number.length)
        if (isDigit(number.length)) number.value = Plus(Times(number.value, 10), text[number.length] - zero);
    return number;
}

Numeral ReadRoman(Text text, Text alphabet) {
    i64 closed = 0, group = ROMAN_VALUES[alphabet.find(text[0])], largest = group;
    size_t length = 1;
    for (; length < text.size() && alphabet.find(text[length]) != npos; ++length) {
        const i64 value = ROMAN_VALUES[alphabet.find(text[length])];
        if (value < largest) {
            closed += group;
            group = largest = value;
        } else if (value == largest) {
            group += value;
        } else if (largest != 0 && (value / largest == 5 || value / largest == 10)) {
            closed += value - group;
            group = 0;
            largest /= 2;
        } else {
            break;
        }
    }
    return {closed + group, length};
}

/// -1 for a character that is no numeral.
i64 KanjiValue(char32_t c) {
    constexpr i64 MAN = 10'000, OKU = MAN * MAN, CHO = OKU * MAN, KEI = CHO * MAN;
    constexpr i64 VALUES[] = {0,   1,     2,   3,   4,   5,   6, 7, 8, 9, 10,
                              100, 1'000, MAN, OKU, CHO, KEI, 0, 1, 2, 3, 10};
    const size_t index = Text(U"〇一二三四五六七八九十百千万億兆京零壱弐参拾").find(c);
    return index == npos ? -1 : VALUES[index];
}

/// Positional (二〇二〇) or with units (三億五千万).
Numeral ReadKanji(Text text) {
    const auto valueAt = [&](size_t at) { return at < text.size() ? KanjiValue(text[at]) : -1; };
    size_t length = 0;
    i64 total = 0;
    if (valueAt(0) < 10 && valueAt(1) < 10) {
        for (; valueAt(length) >= 0 && valueAt(length) < 10; ++length)
            total = Plus(Times(total, 10), valueAt(length));
        return {total, length};
    }

    i64 digit = 0, small = 0, smallUnit = 9999, largeUnit = 99'999'999'999'999'999;
    if (valueAt(0) >= 10) small = smallUnit = valueAt(length++);
    for (i64 value; (value = valueAt(length)) >= 0; ++length) {
        if (value < 10) {
            if (digit > 0) break;
            digit = value;
        } else if (value < 10'000) {
            if (value >= smallUnit) break;
            small += value * std::max<i64>(digit, 1);
            digit = 0;
            smallUnit = value;
        } else {
            if (value >= largeUnit) break;
            total = Plus(total, Times(small + digit, value));
            small = digit = 0;
            smallUnit = 9999;
            largeUnit = value;
        }
    }
    return {Plus(total, small + digit), length};
}

/// Nothing for Roman letters that turn out to begin a word.
optional<Numeral> ReadNumeral(Text text, u32 notation) {
    switch (notation) {
    case Options::Number: return ReadDigits(text);
    case Options::CircleNumber: return Numeral{text[0] - U'①' + 1, 1};
    case Options::KanjiNumber: return ReadKanji(text);
    case Options::JpRomanNumber: {
        const Text signs = AlphabetOf(text[0], ROMAN_SIGNS);
        return signs.empty() ? Numeral{text[0] % 16 + 1, 1} : ReadRoman(text, signs);
    }
    default: {
        const Numeral number = ReadRoman(text, AlphabetOf(text[0], ROMAN_LETTERS));
        if (number.length < text.size() && IsLetter(text[number.length])) return std::nullopt;
        return number;
    }
    }
}

int CompareCharacters(char32_t a, char32_t b) {
    // The ordinal kanji stand together, in their own order, where the first of them falls.
    const auto rank = [](char32_t c) {
        const size_t ordinal = Text(U"上前中下後").find(c);
        return ordinal == npos ? std::pair(c, size_t{0}) : std::pair(U'上', ordinal);
    };
    return rank(a) < rank(b) ? -1 : rank(a) > rank(b) ? 1 : 0;
}

/// A walk along one of the two texts.
struct Cursor {
    Text rest;
    char32_t previous = 0;
    u32 notation = 0;

    void Advance(size_t length, Text ignored) {
        rest.remove_prefix(std::min(rest.find_first_not_of(ignored, length), rest.size()));
    }
    void Classify(u32 options) {
        notation = NotationOf(rest[0], previous, notation) & options;
        previous = rest[0];
    }
};

} // namespace

NaturalComparer::NaturalComparer(NaturalSortOrder order, u32 options, string_view ignoredCharacters)
    : m_ignoreCharacters(ToUtf32(ignoredCharacters)) {
    SetSortOrder(order);
    SetOptions(options);
}

NaturalSortOrder NaturalComparer::SortOrder() const {
    return m_sign == -1 ? NaturalSortOrder::Descending : NaturalSortOrder::Ascending;
}

void NaturalComparer::SetSortOrder(NaturalSortOrder order) {
    m_sign = (order == NaturalSortOrder::Ascending) - (order == NaturalSortOrder::Descending);
}

void NaturalComparer::SetOptions(u32 options) {
    m_options = options;
    m_ignored = m_ignoreCharacters;
    if (options & Options::IgnoreSpace) m_ignored += U" \u3000\t";
}

int NaturalComparer::Compare(string_view a, string_view b) const {
    return m_sign * CompareNormalized(Normalize(a), Normalize(b));
}

List<int> NaturalComparer::SortedOrder(const List<string>& names) const {
    const auto keys = Select(names, [this](const string& name) { return Normalize(name); });
    // Binary insertion stays within the list whatever the comparison answers.
    List<int> order;
    for (int index = 0; index < keys.Count(); ++index) {
        int low = 0, high = index;
        while (low < high) {
            const int middle = std::midpoint(low, high);
            if (m_sign * CompareNormalized(keys[index], keys[order[middle]]) < 0)
                high = middle;
            else
                low = middle + 1;
        }
        InsertAt(order, low, index);
    }
    return order;
}

std::u32string NaturalComparer::Normalize(string_view text) const {
    constexpr Text WIDE_MARKS = U"、。〈《〉》「『」』【〔】〕", NARROW_MARKS = U"､｡<<>>｢｢｣｣[[]]";
    std::u32string normal = ToUtf32(text);
    for (char32_t& c : normal) {
        if (m_options & Options::IgnoreWide)
            c = WIDE_MARKS.find(c) == npos ? ToHalfWidth(c) : NARROW_MARKS[WIDE_MARKS.find(c)];
        if ((m_options & Options::IgnoreCase) && Within(ToHalfWidth(c), 'a', 'z')) c -= 'a' - 'A';
        if ((m_options & Options::IgnoreKana) && Within(c, 0x3041, 0x309E)) c += 0x60;
    }
    return m_options & Options::IgnoreKana ? WidenKatakana(normal) : normal;
}

int NaturalComparer::CompareNormalized(Text textA, Text textB) const {
    if (textA.empty() || textB.empty()) return !textA.empty() - !textB.empty();
    Cursor a{textA}, b{textB};
    for (size_t stepA = 0, stepB = 0;;) {
        a.Advance(stepA, m_ignored);
        b.Advance(stepB, m_ignored);
        if (a.rest.empty() || b.rest.empty()) return !a.rest.empty() - !b.rest.empty();
        a.Classify(m_options);
        b.Classify(m_options);

        if (a.notation && b.notation && ((m_options & Options::IgnoreNumber) || a.notation == b.notation)) {
            const auto numberA = ReadNumeral(a.rest, a.notation), numberB = ReadNumeral(b.rest, b.notation);
            if (numberA && numberB) {
                if (numberA->value != numberB->value) return numberA->value < numberB->value ? -1 : 1;
                stepA = numberA->length;
                stepB = numberB->length;
                continue;
            }
        } else if (a.notation != b.notation && a.notation != Options::RomanNumber &&
                   b.notation != Options::RomanNumber) {
            return a.notation < b.notation ? -1 : 1; // a number comes after any other character
        }
        if (const int order = CompareCharacters(a.rest[0], b.rest[0])) return order;
        stepA = stepB = 1;
    }
}

} // namespace kelm
