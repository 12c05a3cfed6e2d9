#pragma once

#include "core/sequence.h"

#include <string>

namespace kelm {

enum class NaturalSortOrder { None, Ascending, Descending };

/// Bits for `NaturalComparer`.
namespace NaturalComparerOptions {
// The notations that are read as numbers.
constexpr u32 Number = 1, RomanNumber = 2, JpRomanNumber = 4, CircleNumber = 8, KanjiNumber = 16;
constexpr u32 NumberAll = 31;
constexpr u32 IgnoreSpace = 1 << 16;
constexpr u32 IgnoreNumber = 1 << 17; ///< Numbers in different notations compare by value too.
constexpr u32 IgnoreWide = 1 << 18;
constexpr u32 IgnoreCase = 1 << 19;
constexpr u32 IgnoreKana = 1 << 20; ///< Hiragana counts as katakana.
constexpr u32 IgnoreAll = IgnoreSpace | IgnoreNumber | IgnoreWide | IgnoreCase | IgnoreKana;
constexpr u32 Default = NumberAll | IgnoreSpace | IgnoreNumber | IgnoreWide | IgnoreCase;
} // namespace NaturalComparerOptions

/// Orders names as a player expects: "Item 9" before "Item 10", XIV before XV, 十九 before 二十, 上 before
/// 下.
///
/// Since a Roman letter is a number or a letter depending on what it meets, this is not a strict weak order:
/// sort with `Sort`, never with `std::sort`.
class NaturalComparer {
public:
    explicit NaturalComparer(NaturalSortOrder order = NaturalSortOrder::Ascending,
                             u32 options = NaturalComparerOptions::Default,
                             string_view ignoredCharacters = {});

    /// Negative when `a` comes first, 0 when they are alike.
    int Compare(string_view a, string_view b) const;

    /// `Descending` or `Ascending`; an order of `None` reads as `Ascending` but makes every result 0.
    NaturalSortOrder SortOrder() const;
    void SetSortOrder(NaturalSortOrder order);
    u32 Options() const { return m_options; }
    /// Also decides whether blanks join the ignored characters.
    void SetOptions(u32 options);
    bool IgnoreSpace() const { return m_options & NaturalComparerOptions::IgnoreSpace; }
    bool IgnoreNumber() const { return m_options & NaturalComparerOptions::IgnoreNumber; }
    bool IgnoreWide() const { return m_options & NaturalComparerOptions::IgnoreWide; }
    bool IgnoreCase() const { return m_options & NaturalComparerOptions::IgnoreCase; }
    bool IgnoreKana() const { return m_options & NaturalComparerOptions::IgnoreKana; }

    /// A stable sort by each item's `name`.
    template <class T, Selector<List<T>> F = std::identity>
    void Sort(List<T>& items, F name = {}) const {
        const auto order =
            SortedOrder(Select(items, [&](const T& item) { return string(std::invoke(name, item)); }));
        items = Select(order, [&](int index) { return std::move(items[index]); });
    }

private:
    List<int> SortedOrder(const List<string>& names) const;
    std::u32string Normalize(string_view text) const;
    int CompareNormalized(std::u32string_view a, std::u32string_view b) const;

    int m_sign = 1;
    u32 m_options = 0;
    std::u32string m_ignoreCharacters; ///< as given
    std::u32string m_ignored;          ///< with the blanks, when they are ignored
};

} // namespace kelm
