/*
 * Compares texts so that the numbers in them, in digits, Roman numerals, circled signs or kanji,
 * count by value. `Compare` folds both texts as the options ask and walks them side by side:
 * `GetCharType` classifies the character at each position, `GetNumber` reads a number with the
 * reader class for that kind, and `CompareChar` settles the rest. The first difference decides,
 * and the sort order multiplies the result. Options and ignored characters live in the object; a
 * reader lives for one number.
 */
#include "core/natural_comparer.h"

#include "core/utf.h"

#include <numeric>

namespace kelm {
namespace {

using Text = std::u32string_view;
constexpr size_t npos = Text::npos;

// The readers saturate at the largest 64-bit value, so a run of digits too long for it compares as that value
// and never overflows. No value is negative.
i64 Plus(i64 a, i64 b) {
    i64 sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? INT64_MAX : sum;
}
// Once a run of digits has reached INT64_MAX, the next multiplication by 10 overflows again, so
// the value stays there.
i64 Times(i64 a, i64 b) {
    i64 product = 0;
    return __builtin_mul_overflow(a, b, &product) ? INT64_MAX : product;
}

bool Within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

/// The value of a Roman numeral letter, counted from the letter A of its case and width.
i64 RomanValue(i64 offset) {
    switch (offset) {
    case 'I' - 'A': return 1;
    case 'V' - 'A': return 5;
    case 'X' - 'A': return 10;
    case 'L' - 'A': return 50;
    case 'C' - 'A': return 100;
    case 'D' - 'A': return 500;
    case 'M' - 'A': return 1000;
    default: return 0;
    }
}

/// Where a numeral that has read `number` (the current group), `value` (the closed groups) and `max` (the
/// largest value that may follow) takes one more of value `v`; false when the numeral ends before it.
bool AddRomanValue(i64 v, i64& number, i64& value, i64& max) {
    if (v < max) {
        value += number;
        number = max = v;
    } else if (v == max) {
        // Repeats are not limited: IIII is 4.
        number += v;
    } else if (max != 0 && (v / max == 5 || v / max == 10)) {
        // The whole group is subtracted, so IIX gives 8.
        value += v - number;
        number = 0;
        max /= 2;
    } else {
        // Nothing has changed on this path, so the reader keeps the value it had.
        return false;
    }
    return true;
}

} // namespace

// The number readers: each is made from the first character of a number and offered the ones after it.

class NaturalComparer::INumberComverter {
public:
    virtual ~INumberComverter() = default;
    virtual bool IsError() const = 0;
    virtual i64 Value() const = 0;
    // May be less than the count of characters accepted, because a decimal number gives back an
    // unfinished comma group.
    virtual int Length() const = 0;
    /// Whether `c` belongs to the number.
    virtual bool AddChar(char32_t c) = 0;
};

/// Decimal digits of the first digit's width. A comma of that width separates groups of three digits; a
/// group that does not come to three ends the number at its comma.
class NaturalComparer::NumberConverter final : public INumberComverter {
public:
    explicit NumberConverter(char32_t c)
        : _numberZero(c < 0x80 ? U'0' : U'０'), _numberNine(_numberZero + 9), _value(c - _numberZero) {}

    bool IsError() const override { return false; }
    // Drops the digits of an unfinished group: "1,23" holds 123 with two digits after the comma,
    // so the value is 1 and `Length` is 1. The comma and 23 are then compared on their own.
    i64 Value() const override {
        i64 value = _value;
        if (IsUnfinishedGroup())
            for (int digit = 0; digit < _numberCount; ++digit) value /= 10;
        return value;
    }
    int Length() const override { return IsUnfinishedGroup() ? _commaLength : _length; }
    bool AddChar(char32_t c) override {
        // A fourth digit after a comma is still taken, but it makes the group unfinished: "1,2345"
        // also reads as 1.
        if (Within(c, _numberZero, _numberNine)) {
            _value = Plus(Times(_value, 10), c - _numberZero);
            ++_numberCount;
        } else if (c == (_numberZero == U'0' ? U',' : U'，') && !IsUnfinishedGroup()) {
            // The first group may have any number of digits, so "1234,567" is 1234567.
            // `_commaLength` is the point to fall back to.
            _isComma = true;
            _commaLength = _length;
            _numberCount = 0;
        } else {
            return false;
        }
        ++_length;
        return true;
    }

private:
    bool IsUnfinishedGroup() const { return _isComma && _numberCount != 3; }

    int _length = 1;
    // Declared before `_numberNine` and `_value`, whose initialisers read it; members are
    // initialised in declaration order.
    char32_t _numberZero;
    char32_t _numberNine;
    i64 _value;
    bool _isComma = false;
    int _numberCount = 1; ///< digits since the start or the last comma
    int _commaLength = 0; ///< the length before the last comma
};

/// Roman letters of the first letter's case and width.
class NaturalComparer::RomanNumberConverter final : public INumberComverter {
public:
    explicit RomanNumberConverter(char32_t c)
        : _alphaA(Within(c, 'A', 'Z')       ? U'A'
                  : Within(c, 'a', 'z')     ? U'a'
                  : Within(c, U'Ａ', U'Ｚ') ? U'Ａ'
                                            : U'ａ'),
          _number(Parse(c)), _max(_number) {}

    bool IsError() const override { return _isError; }
    i64 Value() const override { return _value + _number; }
    int Length() const override { return _length; }
    bool AddChar(char32_t c) override {
        // A letter of another case or width parses as 0. "Mix" therefore stops at i, a letter, and
        // is an error, while "IV-2" stops at the hyphen and gives 4.
        const i64 v = Parse(c);
        if (v == 0 || !AddRomanValue(v, _number, _value, _max)) {
            // A numeral that runs straight into a word is no numeral.
            _isError = IsAlpha(c);
            return false;
        }
        ++_length;
        return true;
    }

private:
    i64 Parse(char32_t c) const { return Within(c, _alphaA, _alphaA + 25) ? RomanValue(c - _alphaA) : 0; }
    static bool IsAlpha(char32_t c) {
        return Within(c, 'A', 'Z') || Within(c, 'a', 'z') || Within(c, U'Ａ', U'Ｚ') ||
               Within(c, U'ａ', U'ｚ');
    }

    int _length = 1;
    // Must stay declared before `_number`, whose initialiser calls `Parse`, and `_number` before
    // `_max`.
    char32_t _alphaA;
    i64 _number;
    i64 _value = 0;
    i64 _max;
    bool _isError = false;
};

/// The Roman numeral signs. Ⅰ Ⅴ Ⅹ Ⅼ Ⅽ Ⅾ Ⅿ (or their small forms) combine as letters do; every other sign
/// stands alone.
class NaturalComparer::JpRomanNumberConverter final : public INumberComverter {
public:
    explicit JpRomanNumberConverter(char32_t c) : _romanOne(c < 0x2170 ? 0x2160 : 0x2170) {
        const i64 v = Parse(c);
        _isMultiChar = v > 0;
        // A sign that stands alone is numbered by its place: Ⅳ has offset 3, so it is 4.
        _number = _isMultiChar ? v : c - _romanOne + 1;
        _max = _number;
    }

    bool IsError() const override { return false; }
    i64 Value() const override { return _value + _number; }
    int Length() const override { return _length; }
    bool AddChar(char32_t c) override {
        const i64 v = Parse(c);
        // ⅩⅣ reads as 10 here, and Ⅳ is left for the next reader.
        if (!_isMultiChar || v == 0 || !AddRomanValue(v, _number, _value, _max)) return false;
        ++_length;
        return true;
    }

private:
    i64 Parse(char32_t c) const {
        switch (static_cast<i64>(c) - _romanOne) {
        case 0: return 1;
        case 4: return 5;
        case 9: return 10;
        case 12: return 50;
        case 13: return 100;
        case 14: return 500;
        case 15: return 1000;
        default: return 0;
        }
    }

    int _length = 1;
    bool _isMultiChar = false;
    char32_t _romanOne;
    i64 _number = 0;
    i64 _value = 0;
    i64 _max = 0;
};

/// ① to ⑳, one character each.
class NaturalComparer::CircleNumberConverter final : public INumberComverter {
public:
    explicit CircleNumberConverter(char32_t c) : _number(c - U'①' + 1) {}

    bool IsError() const override { return false; }
    i64 Value() const override { return _number; }
    int Length() const override { return 1; }
    bool AddChar(char32_t) override { return false; }

private:
    i64 _number;
};

/// Kanji numerals, positional (二〇二〇) or with units (三億五千万).
class NaturalComparer::KanjiNumberConverter final : public INumberComverter {
public:
    explicit KanjiNumberConverter(char32_t c) {
        // A leading unit counts once, so 十 starts at 10; a leading digit waits for its unit.
        const i64 v = Parse(c);
        if (v > 9) {
            _value1 = _unit1 = v;
        } else {
            _number = v;
            // Larger than 千, so 十, 百 or 千 may come next.
            _unit1 = 9999;
        }
    }

    bool IsError() const override { return false; }
    i64 Value() const override { return Plus(Plus(_value1, _value2), _number); }
    int Length() const override { return _length; }
    bool AddChar(char32_t c) override {
        const i64 v = Parse(c);
        // The second character settles the form: a digit after a digit makes the numeral
        // positional. In 二〇 the 2 moves to `_value2`, which becomes 2 × 10 + 0. A character that
        // is no numeral (-1) gets here too, but the move leaves the sum in `Value` unchanged.
        if (_length == 1 && v < 10 && _value1 + _number < 10) {
            _isNumeral = true;
            _value2 = _number;
            _number = 0;
        }
        if (v == -1) return false;
        if (_isNumeral) {
            if (v > 9) return false;
            _value2 = Plus(Times(_value2, 10), v);
        } else if (v < 10) {
            // Two digits in a row end a numeral with units: 十二三 reads as 12.
            if (_number > 0) return false;
            _number = v;
        } else if (v < 10'000) {
            // Small units must fall within a group, so 十百 ends after 十.
            if (v >= _unit1) return false;
            _value1 += v * std::max<i64>(_number, 1);
            _number = 0;
            _unit1 = v;
        } else {
            // A large unit multiplies the group so far and closes it. 三億五千万: 3 × 億 is 300,000,000;
            // 五千 puts 5,000 in `_value1`; 万 adds 5,000 × 10,000, which makes 350,000,000. Large
            // units must fall as well, while small ones start afresh.
            if (v >= _unit2) return false;
            _value2 = Plus(_value2, Times(_value1 + _number, v));
            _value1 = _number = 0;
            _unit1 = 9999;
            _unit2 = v;
        }
        ++_length;
        return true;
    }

private:
    /// -1 for a character that is no numeral.
    static i64 Parse(char32_t c) {
        constexpr i64 MAN = 10'000, OKU = MAN * MAN, CHO = OKU * MAN, KEI = CHO * MAN;
        constexpr i64 VALUES[] = {0,   1,     2,   3,   4,   5,   6, 7, 8, 9, 10,
                                  100, 1'000, MAN, OKU, CHO, KEI, 0, 1, 2, 3, 10};
        // The place in this string is the index into `VALUES`, so the two must change together.
        const size_t index = Text(U"〇一二三四五六七八九十百千万億兆京零壱弐参拾").find(c);
        return index == npos ? -1 : VALUES[index];
    }

    int _length = 1;
    bool _isNumeral = false;
    // The digit still waiting for a unit.
    i64 _number = 0;
    // The sum of the small units since the last large one.
    i64 _value1 = 0;
    // The closed groups, or the whole value of a positional numeral.
    i64 _value2 = 0;
    // The next small unit must be less than this.
    i64 _unit1 = 0;
    // The same bound for large units; it starts above 京, so the first one passes.
    i64 _unit2 = 99'999'999'999'999'999;
};

NaturalComparer::NaturalComparer() : NaturalComparer(NaturalSortOrder::Ascending) {}

NaturalComparer::NaturalComparer(NaturalSortOrder order)
    : NaturalComparer(order, NaturalComparerOptions::Default) {}

NaturalComparer::NaturalComparer(NaturalSortOrder order, NaturalComparerOptions options)
    : NaturalComparer(order, options, {}) {}

NaturalComparer::NaturalComparer(NaturalSortOrder order, NaturalComparerOptions options,
                                 string_view ignoreCharacter) {
    SetSortOrder(order);
    // Must come before `SetOptions`, which builds the ignore table from it.
    _ignoreCharacter = ToUtf32(ignoreCharacter);
    SetOptions(options);
}

NaturalSortOrder NaturalComparer::SortOrder() const {
    return _order == -1 ? NaturalSortOrder::Descending : NaturalSortOrder::Ascending;
}

// Any other value stores 0: every pair then compares as equal, and `SortedOrder` keeps the order
// of its input.
void NaturalComparer::SetSortOrder(NaturalSortOrder value) {
    _order = value == NaturalSortOrder::Descending ? -1 : value == NaturalSortOrder::Ascending ? 1 : 0;
}

void NaturalComparer::SetOptions(NaturalComparerOptions value) {
    _options = value;
    // Rebuilt from the caller's characters each time, so spaces added by earlier options do not
    // linger.
    _ignoreTable = _ignoreCharacter;
    if (IgnoreSpace()) _ignoreTable += U" \u3000\t";
}

int NaturalComparer::Compare(string_view s1, string_view s2) const {
    return LocalCompare(s1, s2) * _order;
}

// The view refers to text held by or pointed to from `value`, so that text must outlive it. A null
// pointer or another type gives empty text.
string_view NaturalComparer::TextOf(const std::any& value) {
    if (const auto* text = std::any_cast<string>(&value)) return *text;
    if (const auto* text = std::any_cast<string_view>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value); text && *text) return *text;
    return {};
}

// Returns indices into `names`, first to last, and leaves `names` alone. Ascending, with numbers
// read by value, "a10", "a2", "a1" gives 2, 1, 0.
List<int> NaturalComparer::SortedOrder(const List<string>& names) const {
    // Binary insertion stays within the list whatever the comparison answers.
    List<int> order;
    for (int index = 0; index < names.Count(); ++index) {
        int low = 0, high = index;
        while (low < high) {
            // Rounds towards `low`, so it stays below `high` and points at an index already
            // placed.
            const int middle = std::midpoint(low, high);
            // Equal names go to the right of those placed before them, which keeps the sort
            // stable.
            if (Compare(names[index], names[order[middle]]) < 0)
                high = middle;
            else
                low = middle + 1;
        }
        InsertAt(order, low, index);
    }
    return order;
}

// Zero does not mean identical texts: "01" and "1" are equal when digits are read by value.
int NaturalComparer::LocalCompare(string_view s1, string_view s2) const {
    if (s1.empty()) return s2.empty() ? 0 : -1;
    if (s2.empty()) return 1;
    const std::u32string t1 = ConvertChar(s1), t2 = ConvertChar(s2);
    size_t p1 = 0, p2 = 0;
    SkipIgnoreCharacter(t1, p1);
    SkipIgnoreCharacter(t2, p2);
    char32_t back1 = 0, back2 = 0;
    CharTypes state1 = CharTypes::None, state2 = CharTypes::None;
    // The kinds share their bits with the options, so a kind that is switched off becomes None and
    // compares as plain characters.
    const auto kinds = u32(_options & NaturalComparerOptions::NumberAll);

    while (p1 < t1.size() && p2 < t2.size()) {
        const auto kind1 = CharTypes(u32(GetCharType(t1[p1], back1, state1)) & kinds);
        const auto kind2 = CharTypes(u32(GetCharType(t2[p2], back2, state2)) & kinds);
        // Kept for the next `GetCharType`: the character at which this step began, and its kind.
        back1 = t1[p1];
        back2 = t2[p2];
        state1 = kind1;
        state2 = kind2;

        bool isCharStep = true;
        if (kind1 != CharTypes::None && kind2 != CharTypes::None && (IgnoreNumber() || kind1 == kind2)) {
            // Reading moves copies, so when a Roman numeral turns out to be a word, `p1` and `p2`
            // still mark the characters to compare.
            size_t end1 = p1, end2 = p2;
            i64 value1 = 0, value2 = 0;
            if (GetNumber(t1, kind1, end1, value1) && GetNumber(t2, kind2, end2, value2)) {
                if (value1 != value2) return value1 < value2 ? -1 : 1;
                p1 = end1;
                p2 = end2;
                isCharStep = false;
            }
        } else if (kind1 != kind2 && kind1 != CharTypes::RomanNumber && kind2 != CharTypes::RomanNumber) {
            // A number comes after any other character. Two kinds of number, compared only while
            // `IgnoreNumber` is off, go by the order of their kinds, so that the order stays one.
            return kind1 < kind2 ? -1 : 1;
        }
        // A Roman letter against another kind also lands here, as it may be just a letter.
        if (isCharStep) {
            if (const int r = CompareChar(t1[p1], t2[p2])) return r;
            ++p1;
            ++p2;
        }
        SkipIgnoreCharacter(t1, p1);
        SkipIgnoreCharacter(t2, p2);
    }
    // With no difference found, the longer remainder comes later: "a" before "ab".
    return p1 < t1.size() ? 1 : p2 < t2.size() ? -1 : 0;
}

std::u32string NaturalComparer::ConvertChar(string_view text) const {
    // Numbers are read from the folded text, so with case ignored "iv" is read as IV.
    std::u32string converted = ToUtf32(text);
    if (IgnoreWide()) ConvertHalf(converted);
    if (IgnoreCase()) ConvertUpperCase(converted);
    return IgnoreKana() ? ConvertKatakana(converted) : converted;
}

void NaturalComparer::ConvertHalf(std::u32string& text) {
    // Paired by position, so both strings must keep the same length and order: 《 becomes <.
    constexpr Text WIDE_MARKS = U"、。〈《〉》「『」』【〔】〕", NARROW_MARKS = U"､｡<<>>｢｢｣｣[[]]";
    for (char32_t& c : text) {
        if (const size_t mark = WIDE_MARKS.find(c); mark != npos)
            c = NARROW_MARKS[mark];
        else
            c = ToHalfWidth(c);
    }
}

void NaturalComparer::ConvertUpperCase(std::u32string& text) {
    for (char32_t& c : text)
        if (Within(c, 'a', 'z') || Within(c, U'ａ', U'ｚ')) c -= 'a' - 'A';
}

std::u32string NaturalComparer::ConvertKatakana(Text text) {
    std::u32string katakana(text);
    // Katakana lie 0x60 above hiragana: あ (0x3042) becomes ア (0x30A2).
    for (char32_t& c : katakana)
        if (Within(c, 0x3041, 0x309E)) c += 0x60;
    return WidenKatakana(katakana);
}

// Runs between steps, not inside a number: with spaces ignored, "1 2" is 1 and then 2.
void NaturalComparer::SkipIgnoreCharacter(Text text, size_t& pos) const {
    while (pos < text.size() && _ignoreTable.find(text[pos]) != npos) ++pos;
}

NaturalComparer::CharTypes NaturalComparer::GetCharType(char32_t c, char32_t back, CharTypes state) {
    const auto roman = [c](Text letters) {
        return letters.find(c) != npos ? CharTypes::RomanNumber : CharTypes::None;
    };
    if (Within(c, '0', '9') || Within(c, U'０', U'９')) return CharTypes::Number;
    if (Within(c, U'①', U'⑳')) return CharTypes::CircleNumber;
    if (Within(c, 'A', 'Z')) return Within(back, 'A', 'Z') ? CharTypes::None : roman(U"IVXLCDM");
    if (Within(c, 'a', 'z'))
        return Within(back, 'A', 'Z') || Within(back, 'a', 'z') ? CharTypes::None : roman(U"ivxlcdm");
    if (Within(c, U'Ａ', U'Ｚ'))
        return Within(back, U'Ａ', U'Ｚ') ? CharTypes::None : roman(U"ＩＶＸＬＣＤＭ");
    if (Within(c, U'ａ', U'ｚ'))
        return Within(back, U'Ａ', U'Ｚ') || Within(back, U'ａ', U'ｚ') ? CharTypes::None
                                                                        : roman(U"ｉｖｘｌｃｄｍ");
    if (Within(c, 0x2160, 0x217F)) return CharTypes::JpRomanNumber;
    if (Text(U"〇一二三四五六七八九十百千壱弐参").find(c) != npos) return CharTypes::KanjiNumber;
    // These can continue a numeral but not start one. 二〇万 reads as 20, and 万 then counts as a
    // number of its own because `state` is still KanjiNumber.
    if (state == CharTypes::KanjiNumber && Text(U"万億兆京拾").find(c) != npos) return CharTypes::KanjiNumber;
    return CharTypes::None;
}

// `type` must be the kind of the character at `pos`; None would go to the kanji reader. On failure
// `pos` does not move.
bool NaturalComparer::GetNumber(Text source, CharTypes type, size_t& pos, i64& value) {
    const auto reader = [&]() -> std::unique_ptr<INumberComverter> {
        switch (type) {
        case CharTypes::Number: return std::make_unique<NumberConverter>(source[pos]);
        case CharTypes::RomanNumber: return std::make_unique<RomanNumberConverter>(source[pos]);
        case CharTypes::JpRomanNumber: return std::make_unique<JpRomanNumberConverter>(source[pos]);
        case CharTypes::CircleNumber: return std::make_unique<CircleNumberConverter>(source[pos]);
        default: return std::make_unique<KanjiNumberConverter>(source[pos]);
        }
    }();
    for (size_t next = pos + 1; next < source.size() && reader->AddChar(source[next]); ++next) {
    }
    if (reader->IsError()) {
        value = 0;
        return false;
    }
    value = reader->Value();
    // Moves by the reader's length, not by `next`, so that a comma group given back is compared
    // again.
    pos += reader->Length();
    return true;
}

// 中 comes before 下 here, although its code point is higher.
int NaturalComparer::CompareChar(char32_t c1, char32_t c2) {
    // The ordinal kanji stand together, in their own order, where the first of them falls: with each other
    // they compare by their place in the list, and the order of all characters stays one.
    const auto rank = [](char32_t c) {
        const size_t ordinal = Text(U"上前中下後").find(c);
        return ordinal == npos ? std::pair(c, size_t{0}) : std::pair(U'上', ordinal);
    };
    return rank(c1) < rank(c2) ? -1 : rank(c1) > rank(c2) ? 1 : 0;
}

} // namespace kelm
