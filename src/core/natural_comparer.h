#pragma once

#include "core/sequence.h"

#include <any>
#include <string>

namespace kelm {

enum class NaturalSortOrder { None, Ascending, Descending };

/// Bits for `NaturalComparer`: the notations that are read as numbers, and what a comparison passes over.
enum class NaturalComparerOptions : u32 {
    Number = 1,
    RomanNumber = 2,
    JpRomanNumber = 4,
    CircleNumber = 8,
    KanjiNumber = 16,
    NumberAll = 31,
    IgnoreSpace = 65536,
    IgnoreNumber = 131072, ///< Numbers in different notations compare by value too.
    IgnoreWide = 262144,
    IgnoreCase = 524288,
    IgnoreKana = 1048576, ///< Hiragana counts as katakana.
    IgnoreAll = 2031616,
    Default = 983071,
};

constexpr NaturalComparerOptions operator|(NaturalComparerOptions a, NaturalComparerOptions b) {
    return NaturalComparerOptions(u32(a) | u32(b));
}
constexpr NaturalComparerOptions operator&(NaturalComparerOptions a, NaturalComparerOptions b) {
    return NaturalComparerOptions(u32(a) & u32(b));
}

/// Orders names as a player expects: "Item 9" before "Item 10", XIV before XV, 十九 before 二十, 上 before
/// 下.
///
/// Since a Roman letter is a number or a letter depending on what it meets, this is not a strict weak order:
/// sort with `Sort`, never with `std::sort`.
class NaturalComparer {
public:
    /// The kind of number that a character starts; each is the option bit of the same name.
    enum class CharTypes : u32 {
        None = 0,
        Number = 1,
        RomanNumber = 2,
        JpRomanNumber = 4,
        CircleNumber = 8,
        KanjiNumber = 16
    };

    NaturalComparer();
    explicit NaturalComparer(NaturalSortOrder order);
    NaturalComparer(NaturalSortOrder order, NaturalComparerOptions options);
    /// `ignoreCharacter` holds the characters that a comparison passes over.
    NaturalComparer(NaturalSortOrder order, NaturalComparerOptions options, string_view ignoreCharacter);

    /// Negative when `s1` comes first, 0 when they are alike; only the sign means anything.
    int Compare(string_view s1, string_view s2) const;
    /// The same for objects, of which one that holds no text counts as the empty text.
    template <std::same_as<std::any> Object>
    int Compare(const Object& s1, const Object& s2) const {
        return Compare(TextOf(s1), TextOf(s2));
    }

    /// `Descending` or `Ascending`; an order of `None` reads as `Ascending` but makes every result 0.
    NaturalSortOrder SortOrder() const;
    void SetSortOrder(NaturalSortOrder value);
    NaturalComparerOptions Options() const { return _options; }
    /// Also decides whether blanks join the ignored characters.
    void SetOptions(NaturalComparerOptions value);
    bool IgnoreSpace() const { return Has(NaturalComparerOptions::IgnoreSpace); }
    bool IgnoreNumber() const { return Has(NaturalComparerOptions::IgnoreNumber); }
    bool IgnoreWide() const { return Has(NaturalComparerOptions::IgnoreWide); }
    bool IgnoreCase() const { return Has(NaturalComparerOptions::IgnoreCase); }
    bool IgnoreKana() const { return Has(NaturalComparerOptions::IgnoreKana); }

    /// A stable sort by each item's `name`.
    template <class T, Selector<List<T>> F = std::identity>
    void Sort(List<T>& items, F name = {}) const {
        const auto order =
            SortedOrder(Select(items, [&](const T& item) { return string(std::invoke(name, item)); }));
        items = Select(order, [&](int index) { return std::move(items[index]); });
    }

private:
    class INumberComverter;
    class NumberConverter;
    class RomanNumberConverter;
    class JpRomanNumberConverter;
    class CircleNumberConverter;
    class KanjiNumberConverter;

    static string_view TextOf(const std::any& value);
    bool Has(NaturalComparerOptions flag) const { return (_options & flag) == flag; }
    List<int> SortedOrder(const List<string>& names) const;

    int LocalCompare(string_view s1, string_view s2) const;
    std::u32string ConvertChar(string_view text) const;
    static void ConvertHalf(std::u32string& text);
    static void ConvertUpperCase(std::u32string& text);
    static std::u32string ConvertKatakana(std::u32string_view text);
    void SkipIgnoreCharacter(std::u32string_view text, size_t& pos) const;
    static CharTypes GetCharType(char32_t c, char32_t back, CharTypes state);
    static bool GetNumber(std::u32string_view source, CharTypes type, size_t& pos, i64& value);
    static int CompareChar(char32_t c1, char32_t c2);

    int _order = 1;
    NaturalComparerOptions _options{};
    std::u32string _ignoreCharacter;
    std::u32string _ignoreTable;
};

} // namespace kelm
