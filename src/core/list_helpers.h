#pragma once

#include "core/numbers.h"
#include "core/sequence.h"

#include <optional>
#include <utility>

// The less common list helpers, under the names that the screens call them by. Most are one line over
// core/sequence.h.

namespace kelm {

// Making lists.

/// A sequence of the one value, also when it is nothing.
template <class T>
auto ToSequence(const T& value) {
    return std::views::single(value);
}

/// The walk of `ToSequence`: a 32-bit counter that steps up to the count, calling `selection` once as it
/// steps onto each element, which it then holds as the current one.
template <class F>
class SelectionSequence : public std::ranges::view_interface<SelectionSequence<F>> {
    static decltype(auto) Select(const F& selection, u32 index) {
        if constexpr (std::invocable<const F&, u32>) {
            return std::invoke(selection, index);
        } else {
            return std::invoke(selection);
        }
    }

public:
    using Element = std::remove_cvref_t<decltype(Select(std::declval<const F&>(), 0u))>;

    SelectionSequence(i64 count, F selection) : m_count(count), m_selection(std::move(selection)) {}

    class Iterator {
    public:
        using value_type = Element;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const SelectionSequence* sequence) : m_sequence(sequence) { Step(); }

        const Element& operator*() const { return *m_current; }
        Iterator& operator++() {
            ++m_counter;
            Step();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !m_current; }

    private:
        void Step() {
            m_current.reset();
            if (i64{m_counter} < m_sequence->m_count) {
                detail::RequireCallback(*m_sequence->m_selection);
                m_current.emplace(Select(*m_sequence->m_selection, m_counter));
            }
        }

        const SelectionSequence* m_sequence = nullptr;
        u32 m_counter = 0;
        std::optional<Element> m_current;
    };

    /// Every walk starts afresh, from the first element.
    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }

private:
    i64 m_count;
    detail::Boxed<F> m_selection;
};

/// What `selection` gives for 0 to `count` - 1, in order, or `count` calls of a `selection` that takes no
/// index; empty for a count below 1. Lazy: the call calls nothing, and every walk calls `selection` afresh,
/// once as it steps onto each element.
template <std::integral N, class F>
requires std::invocable<F&, u32> || std::invocable<F&>
auto ToSequence(N count, F selection) {
    return SelectionSequence<F>(i64{count}, std::move(selection));
}

/// The values, then the sequence, lazily (see core/sequence.h).
template <class R>
requires Sequence<std::remove_cvref_t<R>>
auto StartWith(R&& items, std::initializer_list<ElementOf<std::remove_cvref_t<R>>> front) {
    return Concat(List<ElementOf<std::remove_cvref_t<R>>>(front), std::forward<R>(items));
}
/// The same with values known only at run time.
template <class R>
requires Sequence<std::remove_cvref_t<R>>
auto StartWith(R&& items, List<ElementOf<std::remove_cvref_t<R>>> front) {
    return Concat(std::move(front), std::forward<R>(items));
}

/// The sequence, with `item` at its end when `condition` holds, lazily.
template <class R>
requires Sequence<std::remove_cvref_t<R>>
auto ConcatIf(R&& items, bool condition, const ElementOf<std::remove_cvref_t<R>>& item) {
    List<ElementOf<std::remove_cvref_t<R>>> last;
    if (condition) last.push_back(item);
    return Concat(std::forward<R>(items), std::move(last));
}

/// Each element with its position from 0, lazily: every walk pairs them anew.
template <class R>
requires Sequence<std::remove_cvref_t<R>>
auto SelectWithIndex(R&& items) {
    return WalkView(detail::Hold(std::forward<R>(items)), detail::Positions());
}

/// The elements that `match` accepts, in order; `match` may take the position as its second argument.
template <Sequence R, class F>
List<ElementOf<R>> Where(const R& items, F match) {
    List<ElementOf<R>> kept;
    int index = 0;
    for (const auto& item : items) {
        bool isKept;
        if constexpr (std::invocable<F&, const ElementOf<R>&, int>) {
            isKept = std::invoke(match, item, index);
        } else {
            isKept = std::invoke(match, item);
        }
        if (isKept) kept.push_back(item);
        ++index;
    }
    return kept;
}

/// The first match; throws when nothing matches. `FirstOrDefault` gives nothing instead.
template <Sequence R, Selector<R> F>
ElementOf<R> First(const R& items, F match) {
    const int index = FindIndex(items, match);
    if (index < 0) Throw(ErrorKind::InvalidOperation, "no element matches");
    return *std::next(std::ranges::begin(items), index);
}
template <Sequence R, Selector<R> F>
ElementOf<R> FirstOrDefault(const R& items, F match) {
    return Find(items, match);
}

/// The elements that `match` turns down, lazily.
template <class R, Selector<std::remove_cvref_t<R>> F>
requires Sequence<std::remove_cvref_t<R>>
auto WhereNot(R&& items, F match) {
    return WalkView(detail::Hold(std::forward<R>(items)),
                    detail::Matching<F>{detail::Boxed(std::move(match)), false});
}

/// Whether both have as many elements, with equal keys position by position, compared through a
/// `CompareSelector`: the walk goes side by side and stops at the first unequal pair or at the shorter end.
template <Sequence A, Sequence B, Selector<A> F = std::identity>
bool SequenceEqual(const A& source, const B& second, F selector = {}) {
    const CompareSelector<ElementOf<A>, F> compare(std::move(selector));
    auto x = std::ranges::begin(source);
    auto y = std::ranges::begin(second);
    for (; x != std::ranges::end(source) && y != std::ranges::end(second); ++x, ++y)
        if (!compare.Equals(*x, *y)) return false;
    return x == std::ranges::end(source) && y == std::ranges::end(second);
}

/// Stable, by the first key and then the second, lazily: the sort runs at every walk. `ThenBy` adds a key.
template <class R, Selector<std::remove_cvref_t<R>> F, Selector<std::remove_cvref_t<R>> G>
requires Sequence<std::remove_cvref_t<R>>
auto OrderByCompositeKey(R&& items, F first, G second) {
    return OrderedView(detail::Hold(std::forward<R>(items)), detail::Boxed(std::move(first)),
                       detail::Boxed(std::move(second)));
}

// Searching by position.

/// The first of the elements with the largest key, or nothing.
template <Sequence R, Selector<R> F>
ElementOf<R> FindMax(const R& items, F key) {
    return std::ranges::empty(items) ? ElementOf<R>{} : MaxBy(items, key);
}
template <Sequence R, Selector<R> F>
ElementOf<R> FindMin(const R& items, F key) {
    return std::ranges::empty(items) ? ElementOf<R>{} : MinBy(items, key);
}

/// The largest key; the key type's lowest value for an empty range.
template <Sequence R, Selector<R> F>
KeyOf<R, F> Max(const R& items, F key) {
    return MaxOf(items, key);
}
/// The smallest key; the key type's highest value for an empty range.
template <Sequence R, Selector<R> F>
KeyOf<R, F> Min(const R& items, F key) {
    return MinOf(items, key);
}

namespace detail {
/// The searches, tests and sorts that check their arguments before any element refuse an absent callback at
/// once, also over an empty list.
template <class F>
void RequireMatch(const F& match) {
    if constexpr (std::is_constructible_v<bool, const F&>)
        if (!static_cast<bool>(match))
            Throw(ErrorKind::Argument, "there is no callback to test or compare with");
}
} // namespace detail

/// Whether every element matches; an absent `match` is refused even for an empty range.
template <Sequence R, Selector<R> F>
bool TrueForAll(const R& items, F match) {
    detail::RequireMatch(match);
    return All(items, match);
}

template <Sequence R>
int LastIndexOf(const R& items, const ElementOf<R>& value) {
    return FindLastIndex(items, [&](const auto& item) { return item == value; });
}

/// Throws for an empty range.
template <Sequence R>
ElementOf<R> Last(const R& items) {
    if (std::ranges::empty(items)) Throw(ErrorKind::Index, "the last element of an empty list");
    return *std::ranges::rbegin(items);
}

/// From the last element to the first; `act` may take the index as its second argument. The count is read
/// once, so what `act` appends is not visited.
template <std::ranges::random_access_range R, class F>
requires std::ranges::sized_range<R>
void ForEachReverse(const R& items, F act) {
    using T = ElementOf<R>;
    for (int index = static_cast<int>(std::ssize(items)) - 1; index >= 0; --index) {
        const T item = items[index];
        if constexpr (std::invocable<F&, const T&, int>) {
            detail::Ask(act, item, index);
        } else {
            detail::Ask(act, item);
        }
    }
}

// Changing a list.

/// Replaces every element, from the first, by what `change` gives for it (and its index, if it takes one).
template <std::ranges::random_access_range R, class F>
requires std::ranges::sized_range<R>
void Apply(R& items, F change) {
    using T = ElementOf<R>;
    for (int index = 0; index < static_cast<int>(std::ssize(items)); ++index) {
        const T item = items[index];
        if constexpr (std::invocable<F&, const T&, int>) {
            items[index] = detail::Ask(change, item, index);
        } else {
            items[index] = detail::Ask(change, item);
        }
    }
}

/// Makes the first `count` positions hold `value`, or what `make(index)` gives, growing the list as needed.
/// The count is read once: positions below it are rewritten, the rest appended.
template <class R, class F>
requires std::ranges::random_access_range<R> && std::ranges::sized_range<R>
void FillBy(R& items, F make, int count) {
    using T = ElementOf<R>;
    const int had = static_cast<int>(std::ssize(items));
    for (int index = 0; index < count; ++index) {
        T value = [&] {
            if constexpr (std::invocable<F&, int>) {
                return static_cast<T>(detail::Ask(make, index));
            } else {
                return static_cast<T>(make);
            }
        }();
        if (index < had) {
            items[index] = std::move(value);
        } else if constexpr (requires { items.push_back(std::move(value)); }) {
            items.push_back(std::move(value));
        } else {
            Throw(ErrorKind::NotSupported, "a fixed-size array of {} elements does not grow", had);
        }
    }
}

/// Clears the list, then appends the elements of `collection` in order: a view over the list itself then
/// shows nothing.
template <class T, Sequence R>
void Set(List<T>& items, const R& collection) {
    items.clear();
    AddRange(items, collection);
}

template <class T, Sequence R>
void Add(List<T>& items, const R& collection) {
    AddRange(items, collection);
}

/// The elements of each list in turn, first list first.
template <class T, Sequence R>
requires(!std::convertible_to<ElementOf<R>, T> && Sequence<ElementOf<R>>) void AddRange(List<T>& items,
                                                                                        const R& lists) {
    for (const auto& list : lists) AddRange(items, list);
}

template <class T>
void AddIfTrue(List<T>& items, bool condition, std::type_identity_t<T> item) {
    if (condition) items.push_back(std::move(item));
}

/// Asks `condition` once.
template <class T, std::invocable F>
void AddIfTrue(List<T>& items, F condition, std::type_identity_t<T> item) {
    if (std::invoke(condition)) items.push_back(std::move(item));
}

/// Inserts at `index` (0 to the count) when `condition` holds; the index is not looked at otherwise.
template <class T>
List<T>& Insert(List<T>& items, bool condition, int index, std::type_identity_t<T> item) {
    if (condition) InsertAt(items, index, std::move(item));
    return items;
}

template <class T>
void InsertFirst(List<T>& items, std::type_identity_t<T> item) {
    InsertAt(items, 0, std::move(item));
}

/// Appends `value` `endIndex` - `startIndex` times. Callers pass the count as `startIndex`, so that the
/// positions up to `endIndex` - 1 hold `value`: `Fill(rewards, rewards.Count(), 8, nullptr)`.
template <class T>
void Fill(List<T>& items, int startIndex, int endIndex, const std::type_identity_t<T>& value) {
    if (endIndex > startIndex)
        items.insert(items.end(), static_cast<size_t>(i64{endIndex} - startIndex), value);
}

/// Calls `act` with the position of the first match, and not at all when nothing matches.
template <Sequence R, Selector<R> F, std::invocable<int> A>
void FindIndex(const R& items, F match, A act) {
    if (const int index = FindIndex(items, match); index >= 0) detail::Ask(act, index);
}

/// Removes the first match only.
template <class T, Selector<List<T>> F>
void Remove(List<T>& items, F match) {
    RemoveFirst(items, match);
}

/// Drops elements from the end while at least `count` are left, so a list of `count` or more keeps
/// `count` - 1: a history of at most `count` entries makes room for one more. A `count` below 1 empties the
/// list, and then throws an index error for the last element that is not there.
template <class T>
void RemoveSince(List<T>& items, int count) {
    while (std::ssize(items) >= count) items.pop_back();
}

template <class T>
List<T>& ReverseIf(List<T>& items, bool condition) {
    if (condition) std::ranges::reverse(items);
    return items;
}

// Sorting in place, stable. A failure inside a comparison ends the sort with an invalid-operation error that
// names it; the list then holds all its elements, in an order that is not promised. Keys are asked afresh at
// every comparison, for the first element first (the second first in a descending first key).

namespace detail {
template <class T, class Less>
void SortWith(List<T>& items, Less less) {
    try {
        SortKeepingElements(items, less);
    } catch (const std::exception& failure) {
        Throw(ErrorKind::InvalidOperation, "a comparison failed: {}", failure.what());
    }
}
} // namespace detail

/// By a comparison that is negative when the first comes first, 0 for equals.
/// An absent comparison is refused before any element is looked at.
template <class T, std::invocable<const T&, const T&> F>
void Sort(List<T>& items, F comparison) {
    detail::RequireMatch(comparison);
    detail::SortWith(items, [&](const T& a, const T& b) { return std::invoke(comparison, a, b) < 0; });
}

/// Ascending by the key.
template <class T, Selector<List<T>> F>
requires(!std::invocable<F&, const T&, const T&>) void Sort(List<T>& items, F key) {
    detail::SortWith(items, [&](const T& x, const T& y) {
        const auto& kx = detail::Ask(key, x);
        const auto& ky = detail::Ask(key, y);
        return kx < ky;
    });
}

template <class T, Selector<List<T>> F>
void SortDescending(List<T>& items, F key) {
    detail::SortWith(items, [&](const T& x, const T& y) {
        const auto& ky = detail::Ask(key, y);
        const auto& kx = detail::Ask(key, x);
        return ky < kx;
    });
}

namespace detail {
/// Among equal first keys, always ascending by the second, which is asked only then.
template <class T, class F, class G>
void SortByTwoKeys(List<T>& items, F first, G second, bool isDescending) {
    detail::SortWith(items, [&](const T& x, const T& y) {
        const auto& ka = detail::Ask(first, isDescending ? y : x);
        const auto& kb = detail::Ask(first, isDescending ? x : y);
        if (ka < kb) return true;
        if (kb < ka) return false;
        const auto& sx = detail::Ask(second, x);
        const auto& sy = detail::Ask(second, y);
        return sx < sy;
    });
}
} // namespace detail

/// Ascending by the first key, then by the second.
template <class T, Selector<List<T>> F, Selector<List<T>> G>
void Sort(List<T>& items, F first, G second) {
    detail::SortByTwoKeys(items, first, second, false);
}

/// Descending by the first key; among equal first keys, ascending by the second.
template <class T, Selector<List<T>> F, Selector<List<T>> G>
void SortDescending(List<T>& items, F first, G second) {
    detail::SortByTwoKeys(items, first, second, true);
}

// Nearest keys (see `detail::NearestOn`). Among equally near elements the first wins. When nothing
// qualifies, the `OrDefault` forms give the element type's default (the keyed form: the key of the default
// element), and so do the strictly more or less forms over any sequence that is not an indexable list (a
// `List` or a fixed-size array); the rest throw.
// Each stem has three shapes: `NearestOrLess(ints, target)` gives the element, `NearestOrLess(items, target,
// key)` its key and `FindNearestOrLess(items, target, key)` the element.

namespace detail {
template <Sequence R, Selector<R> F>
ElementOf<R> FindNearestOn(const R& items, i32 target, NearestSide side, F key, bool orDefault) {
    auto found = NearestOn(items, target, side, key);
    if (found) return *std::move(found);
    if (orDefault) return {};
    Throw(ErrorKind::InvalidOperation, "no element is near {} on that side", target);
}
} // namespace detail

#define KELM_NEAREST_FORMS(Name, Side, orDefault)                                                            \
    template <Sequence R, Selector<R> F = std::identity>                                                     \
    ElementOf<R> Find##Name(const R& items, i32 target, F key = {}) {                                        \
        return detail::FindNearestOn(items, target, detail::NearestSide::Side, key, orDefault);              \
    }                                                                                                        \
    template <Sequence R, Selector<R> F = std::identity>                                                     \
    KeyOf<R, F> Name(const R& items, i32 target, F key = {}) {                                               \
        return detail::Ask(key, Find##Name(items, target, key));                                             \
    }
#define KELM_NEAREST(Name, Side, strictOrDefault)                                                            \
    KELM_NEAREST_FORMS(Name, Side, strictOrDefault)                                                          \
    KELM_NEAREST_FORMS(Name##OrDefault, Side, true)

KELM_NEAREST(Nearest, Either, false)
KELM_NEAREST(NearestOrLess, OrLess, false)
KELM_NEAREST(NearestOrMore, OrMore, false)
KELM_NEAREST(NearestMoreThan, More, !detail::IsIndexedList<R>)
KELM_NEAREST(NearestMoreLess, Less, !detail::IsIndexedList<R>)

#undef KELM_NEAREST
#undef KELM_NEAREST_FORMS

} // namespace kelm
