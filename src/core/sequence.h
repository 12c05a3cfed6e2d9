#pragma once

#include "base/error.h"
#include "base/list.h"
#include "base/ptr.h"
#include "base/types.h"
#include "core/sequence_views.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <ranges>
#include <set>
#include <unordered_map>
#include <unordered_set>

// Questions about any range, answered at once with a value or a new `List`. A predicate, key or selector is
// anything `std::invoke` takes, so `Find(cards, &CardData::IsNew)` works on a list of `Ptr<CardData>`.
// `NotNull`, `Distinct`, `Concat`, `MaxElementsBy`, `MinElementsBy`, `Pager`, `Chunks` and
// `EnumerableUtils::Range` are lazy instead: they hand back a view that walks its source afresh each time
// (see core/sequence_views.h), so a walk sees the source as it is then. A view refers to a named source and
// must not outlive it, nor be walked while the source changes: `ToList` keeps what it shows. A temporary
// source is moved into the view. "Nothing" is the element type's default value: an empty `Ptr` or `Ref`, or
// 0.

namespace kelm {

template <class R>
concept Sequence = std::ranges::range<const R>;
template <Sequence R>
using ElementOf = std::ranges::range_value_t<const R>;
template <class F, class R>
concept Selector = std::invocable < F&,
        const ElementOf<R>
& > ;
template <Sequence R, Selector<R> F>
using KeyOf = std::remove_cvref_t<std::invoke_result_t<F&, const ElementOf<R>&>>;

namespace detail {

/// A shared or weak handle, which may be absent.
template <class T>
inline constexpr bool IsHandle = false;
template <class T>
inline constexpr bool IsHandle<Ptr<T>> = true;
template <class T>
inline constexpr bool IsHandle<Ref<T>> = true;

/// Calls `callback` with `args`. An absent callback (an empty `Func`) fails with a null-reference error here,
/// at the first element that it would be given, so an empty range never asks for it.
template <class F, class... A>
decltype(auto) Ask(F&& callback, A&&... args) {
    RequireCallback(callback);
    return std::invoke(std::forward<F>(callback), std::forward<A>(args)...);
}

template <class R>
concept Indexable = std::ranges::random_access_range<const R> && std::ranges::sized_range<const R>;

/// The element at `index` of an indexable range; an index that the list no longer has throws. A handle or a
/// plain value comes as a copy, which a callback may hold while it changes the list; a record comes as
/// itself, so that what a callback reads or caches in it stays in the list's own element.
template <Indexable R>
decltype(auto) At(const R& items, int index) {
    if (index < 0 || index >= static_cast<i64>(std::ranges::size(items)))
        ThrowIndex(static_cast<size_t>(index), std::ranges::size(items));
    using E = ElementOf<R>;
    if constexpr (std::is_class_v<E> && !IsHandle<E>)
        return std::ranges::begin(items)[index];
    else
        return static_cast<E>(std::ranges::begin(items)[index]);
}

/// Calls `visit(element, index)` from the first element on until it returns true, and gives that index, or
/// -1. An indexable range is walked by index, its count read again before every step, so a callback may
/// append to the list it walks, and what it appends is visited too.
template <Sequence R, class F>
int WalkUntil(const R& items, F visit) {
    if constexpr (Indexable<R> && std::copy_constructible<ElementOf<R>>) {
        for (int index = 0; index < static_cast<i64>(std::ranges::size(items)); ++index)
            if (visit(At(items, index), index)) return index;
    } else {
        int index = 0;
        for (const auto& item : items) {
            if (visit(item, index)) return index;
            ++index;
        }
    }
    return -1;
}

} // namespace detail

// Searching. Forward walks read the count before every step (see `detail::WalkUntil`); backward walks read
// it once.

/// The position of the first match at or after `start`, or -1.
template <Sequence R, Selector<R> F>
int FindIndex(const R& items, F match, int start = 0) {
    return detail::WalkUntil(items, [&](const ElementOf<R>& item, int index) {
        return index >= start && static_cast<bool>(detail::Ask(match, item));
    });
}

template <Sequence R, Selector<R> F>
int FindLastIndex(const R& items, F match) {
    int index = static_cast<int>(std::ranges::size(items)) - 1;
    while (index >= 0 && !detail::Ask(match, detail::At(items, index))) --index;
    return index;
}

template <Sequence R>
int IndexOf(const R& items, const ElementOf<R>& value) {
    return FindIndex(items, [&](const auto& item) { return item == value; });
}

template <Sequence R>
bool IsDefinedAt(const R& items, i64 index) {
    return index >= 0 && index < static_cast<i64>(std::ranges::size(items));
}

template <Sequence R>
ElementOf<R> ElementAtOrDefault(const R& items, i64 index, ElementOf<R> fallback = {}) {
    return IsDefinedAt(items, index) ? std::ranges::begin(items)[index] : fallback;
}

namespace detail {
/// The element that `index` names after a callback has run on it: a record handed to the callback as itself
/// may have moved, when the callback appended to the list, so an indexable list is read again.
template <Sequence R>
ElementOf<R> AgainAt(const R& items, const ElementOf<R>& item, int index) {
    if constexpr (Indexable<R> && std::copy_constructible<ElementOf<R>>)
        return At(items, index);
    else
        return item;
}
} // namespace detail

/// The first match, or nothing. The match is read from the list after `match` has run, which may have
/// grown it.
template <Sequence R, Selector<R> F>
ElementOf<R> Find(const R& items, F match) {
    std::optional<ElementOf<R>> found;
    detail::WalkUntil(items, [&](const ElementOf<R>& item, int index) {
        if (!detail::Ask(match, item)) return false;
        found.emplace(detail::AgainAt(items, item, index));
        return true;
    });
    return found ? std::move(*found) : ElementOf<R>{};
}

template <Sequence R, Selector<R> F>
ElementOf<R> FindLast(const R& items, F match) {
    return ElementAtOrDefault(items, FindLastIndex(items, match));
}

template <Sequence R, Selector<R> F>
bool Any(const R& items, F match) {
    return FindIndex(items, match) >= 0;
}

template <Sequence R, Selector<R> F>
bool All(const R& items, F match) {
    return !Any(items, [&](const auto& item) { return !detail::Ask(match, item); });
}

template <Sequence R, Selector<R> F>
int Count(const R& items, F match) {
    int count = 0;
    detail::WalkUntil(items, [&](const ElementOf<R>& item, int) {
        count += detail::Ask(match, item) ? 1 : 0;
        return false;
    });
    return count;
}

/// Texts have their own `Contains`, for substrings.
template <Sequence R>
requires(!std::convertible_to<const R&, string_view>) bool Contains(const R& items,
                                                                    const ElementOf<R>& value) {
    return FindIndex(items, [&](const ElementOf<R>& item) {
               // Each element is asked whether it equals `value`: an absent handle cannot answer.
               if constexpr (detail::IsHandle<ElementOf<R>>)
                   if (!item) Throw(ErrorKind::NullReference, "an absent element has no equality");
               return item == value;
           }) >= 0;
}

/// Whether `value` is one of the candidates: `ContainsAny(status, WIN, DRAW)`.
template <class T, std::equality_comparable_with<T>... Candidates>
bool ContainsAny(const T& value, const Candidates&... candidates) {
    return ((value == candidates) || ...);
}

/// Whether `value` is one of `values`. The sequence is walked to its end and copied before anything is
/// compared.
template <class T, Sequence R>
requires(!std::equality_comparable_with<const R&, const T&>) bool ContainsAny(const T& value,
                                                                              const R& values) {
    List<ElementOf<R>> copied;
    for (const auto& each : values) copied.push_back(each);
    return std::ranges::any_of(copied, [&](const auto& each) { return value == each; });
}

/// `IsNullOrEmpty` and `IsEmpty` of a range are the same question: a range cannot be absent. A range that
/// cannot say so by itself is asked for its first element only.
template <Sequence R>
bool IsEmpty(const R& items) {
    if constexpr (requires { std::ranges::empty(items); })
        return std::ranges::empty(items);
    else
        return std::ranges::begin(items) == std::ranges::end(items);
}
template <Sequence R>
requires(!std::convertible_to<const R&, string_view>) bool IsNullOrEmpty(const R& items) {
    return IsEmpty(items);
}
template <Sequence R>
requires(!std::convertible_to<const R&, string_view>) bool IsNotNullOrEmpty(const R& items) {
    return !IsNullOrEmpty(items);
}

/// A shared list may be absent: that counts as empty, except for `IsEmpty`, which refuses it.
template <Sequence R>
bool IsEmpty(const Ptr<R>& items) {
    if (!items) Throw(ErrorKind::Argument, "an absent sequence has no emptiness");
    return IsEmpty(*items);
}
template <Sequence R>
bool IsNullOrEmpty(const Ptr<R>& items) {
    return !items || IsEmpty(*items);
}
template <Sequence R>
bool IsNotNullOrEmpty(const Ptr<R>& items) {
    return !IsNullOrEmpty(items);
}

/// The sequence itself: a named one by reference, a temporary moved out. A range is never absent.
template <class R>
requires Sequence<std::remove_cvref_t<R>> R DefaultIfNull(R&& items) {
    return std::forward<R>(items);
}
/// The shared list itself when present, else a new empty one.
template <Sequence R>
Ptr<R> DefaultIfNull(const Ptr<R>& items) {
    return items ? items : New<R>();
}

/// Each element in order; `act` may take the index as its second argument. What `act` appends to the list
/// is visited too, and the walk stops where `act` has shortened it.
template <Sequence R, class F>
void ForEach(const R& items, F act) {
    detail::WalkUntil(items, [&](const ElementOf<R>& item, int index) {
        if constexpr (std::invocable<F&, const ElementOf<R>&, int>) {
            detail::Ask(act, item, index);
        } else {
            detail::Ask(act, item);
        }
        return false;
    });
}

// New lists.

template <Sequence R, Selector<R> F>
List<ElementOf<R>> FindAll(const R& items, F match) {
    List<ElementOf<R>> found;
    detail::WalkUntil(items, [&](const ElementOf<R>& item, int index) {
        if (detail::Ask(match, item)) found.push_back(detail::AgainAt(items, item, index));
        return false;
    });
    return found;
}

template <Sequence R, Selector<R> F>
List<KeyOf<R, F>> Select(const R& items, F selector) {
    List<KeyOf<R, F>> selected;
    for (const auto& item : items) selected.push_back(std::invoke(selector, item));
    return selected;
}

template <Sequence R>
List<ElementOf<R>> ToList(const R& items) {
    return Select(items, std::identity());
}

/// The elements that are present, in order: an empty handle is absent, and a number or an enum never is.
template <class R>
requires Sequence<std::remove_cvref_t<R>>
auto NotNull(R&& items) {
    const auto isPresent = [](const auto& item) {
        using Item = std::remove_cvref_t<decltype(item)>;
        if constexpr (std::is_arithmetic_v<Item> || std::is_enum_v<Item>) {
            return true;
        } else {
            return static_cast<bool>(item);
        }
    };
    using Step = detail::Matching<std::remove_const_t<decltype(isPresent)>>;
    return WalkView(detail::Hold(std::forward<R>(items)), Step{detail::Boxed(isPresent)});
}

/// The first element of every key, in order; keys are compared by their hash and equality through a
/// `CompareSelector`, afresh at every walk.
template <class R, Selector<std::remove_cvref_t<R>> F = std::identity>
requires Sequence<std::remove_cvref_t<R>>
auto Distinct(R&& items, F key = {}) {
    return Distinct(std::forward<R>(items), true, std::move(key));
}

/// `Distinct` by the key when `condition` holds, else every element.
template <class R, Selector<std::remove_cvref_t<R>> F>
requires Sequence<std::remove_cvref_t<R>>
auto Distinct(R&& items, bool condition, F key) {
    using Step = detail::FirstOfKey<ElementOf<std::remove_cvref_t<R>>, F>;
    return WalkView(detail::Hold(std::forward<R>(items)),
                    Step{detail::Boxed(typename Step::Compare(std::move(key))), condition});
}

namespace detail {
/// Whether the arguments are a sequence and one more of its elements (texts, and a text: a text is a sequence
/// of characters too).
template <class... R>
inline constexpr bool IsSequenceAndElement = false;
template <class R, class E>
inline constexpr bool IsSequenceAndElement<R, E> =
    std::convertible_to<const std::remove_cvref_t<E>&, ElementOf<std::remove_cvref_t<R>>>;
} // namespace detail

namespace detail {
/// A list of sequences known only at run time; a list of texts is a list of values.
template <class R>
concept SequenceOfSequences =
    Sequence<std::remove_cvref_t<R>> && Sequence<ElementOf<std::remove_cvref_t<R>>> &&
    !std::convertible_to<const ElementOf<std::remove_cvref_t<R>>&, string_view>;
} // namespace detail

/// All elements of the first sequence of `sources`, then of the second, and so on; an empty list of
/// sequences gives no element.
template <class R>
requires detail::SequenceOfSequences<R>
auto Concat(R&& sources) {
    return std::views::join(detail::Hold(std::forward<R>(sources)));
}

/// All elements of the first sequence, then of the second, and so on.
template <class... R>
requires(sizeof...(R) > 1 || !(detail::SequenceOfSequences<R> && ...)) &&
    (Sequence<std::remove_cvref_t<R>> && ...) &&
    (!detail::IsSequenceAndElement<R...>)auto Concat(R&&... sequences) {
    return ConcatView(detail::Hold(std::forward<R>(sequences))...);
}

/// The sequence, then one more element.
template <class R, class E>
requires(Sequence<std::remove_cvref_t<R>>&& detail::IsSequenceAndElement<R, E>) auto Concat(R&& first,
                                                                                            const E& last) {
    return Concat(std::forward<R>(first), std::views::single(ElementOf<std::remove_cvref_t<R>>(last)));
}

/// Consecutive chunks of `size` elements, the last holding the rest, as a view: a chunk is a view of the
/// source too, and a chunk kept past the walk still shows its own elements.
template <std::ranges::viewable_range R>
auto Chunks(R&& items, int size) {
    if (size < 1) Throw(ErrorKind::Argument, "chunks of {} elements", size);
    return ChunksView(std::views::all(std::forward<R>(items)), size);
}

template <Sequence R, Selector<R> F>
std::map<KeyOf<R, F>, List<ElementOf<R>>> GroupBy(const R& items, F key) {
    std::map<KeyOf<R, F>, List<ElementOf<R>>> groups;
    for (const auto& item : items) groups[std::invoke(key, item)].push_back(item);
    return groups;
}

// Totals and extremes. The first of equal extremes wins.

/// Integer sums wrap.
template <Sequence R, Selector<R> F = std::identity>
KeyOf<R, F> Sum(const R& items, F selector = {}) {
    using Key = KeyOf<R, F>;
    using Total = std::conditional_t<std::is_integral_v<Key>, u64, Key>;
    Total total{};
    detail::WalkUntil(items, [&](const ElementOf<R>& item, int) {
        total += static_cast<Total>(detail::Ask(selector, item));
        return false;
    });
    return static_cast<Key>(total);
}

namespace detail {
/// An empty range has no extreme key. Keys that can be absent elsewhere (handles, texts) make that nothing;
/// for numbers and enums it is an error.
template <Sequence R, Selector<R> F>
bool HasExtreme(const R& items) {
    using Key = KeyOf<R, F>;
    constexpr bool canBeAbsent = !std::is_arithmetic_v<Key> && !std::is_enum_v<Key> &&
                                 (std::is_constructible_v<bool, const Key&> || std::is_same_v<Key, string>);
    if (!std::ranges::empty(items)) return true;
    if (!canBeAbsent) Throw(ErrorKind::InvalidOperation, "an empty range has no extreme key");
    return false;
}
} // namespace detail

/// The first element with the largest key. An empty range throws, unless its keys are handles or texts: then
/// nothing.
/// `FindMax` gives nothing for any empty range.
namespace detail {
/// The key furthest out of a range that is not empty, asking `key` once per element; `isFurther(a, b)` tells
/// whether key `a` lies beyond `b`.
template <Sequence R, Selector<R> F, class Further>
KeyOf<R, F> ExtremeKey(const R& items, F key, Further isFurther) {
    optional<KeyOf<R, F>> extreme;
    WalkUntil(items, [&](const ElementOf<R>& item, int) {
        KeyOf<R, F> next = Ask(key, item);
        if (!extreme || isFurther(next, *extreme)) extreme = std::move(next);
        return false;
    });
    return std::move(extreme).value();
}

/// Two walks: the first finds the extreme key, the second gives the first element whose key equals it, asking
/// the key again.
template <Sequence R, Selector<R> F, class Further>
ElementOf<R> FirstWithExtremeKey(const R& items, F key, Further isFurther) {
    if (!HasExtreme<R, F>(items)) return {};
    const KeyOf<R, F> extreme = ExtremeKey(items, key, isFurther);
    return Find(items, [&](const ElementOf<R>& item) { return std::invoke(key, item) == extreme; });
}
} // namespace detail

template <Sequence R, Selector<R> F>
ElementOf<R> MaxBy(const R& items, F key) {
    return detail::FirstWithExtremeKey(items, key, std::ranges::greater());
}

template <Sequence R, Selector<R> F>
ElementOf<R> MinBy(const R& items, F key) {
    return detail::FirstWithExtremeKey(items, key, std::ranges::less());
}

/// The largest key; the type's lowest value for an empty range.
template <Sequence R, Selector<R> F = std::identity>
KeyOf<R, F> MaxOf(const R& items, F key = {}) {
    if (std::ranges::empty(items)) return std::numeric_limits<KeyOf<R, F>>::lowest();
    return detail::ExtremeKey(items, key, std::ranges::greater());
}

/// The smallest key; the type's highest value for an empty range.
template <Sequence R, Selector<R> F = std::identity>
KeyOf<R, F> MinOf(const R& items, F key = {}) {
    if (std::ranges::empty(items)) return std::numeric_limits<KeyOf<R, F>>::max();
    return detail::ExtremeKey(items, key, std::ranges::less());
}

namespace detail {
/// The elements whose key equals the extreme found at the call (empty ranges as in `MaxBy`), asking `key`
/// again at every walk.
template <class R, class F, class Further>
auto WithExtremeKey(R&& items, F key, Further isFurther) {
    using Key = KeyOf<std::remove_cvref_t<R>, F>;
    auto matches = [key, extreme = HasExtreme<std::remove_cvref_t<R>, F>(items)
                                       ? ExtremeKey(std::as_const(items), key, isFurther)
                                       : Key{}](const auto& item) {
        return std::invoke(key, item) == extreme;
    };
    return WalkView(Hold(std::forward<R>(items)), Matching<decltype(matches)>{Boxed(std::move(matches))});
}
} // namespace detail

/// Every element with the largest key, in order. The largest key is found at the call; the elements are
/// picked at every walk.
template <class R, Selector<std::remove_cvref_t<R>> F>
requires Sequence<std::remove_cvref_t<R>>
auto MaxElementsBy(R&& items, F key) {
    return detail::WithExtremeKey(std::forward<R>(items), key, std::ranges::greater());
}

template <class R, Selector<std::remove_cvref_t<R>> F>
requires Sequence<std::remove_cvref_t<R>>
auto MinElementsBy(R&& items, F key) {
    return detail::WithExtremeKey(std::forward<R>(items), key, std::ranges::less());
}

/// The size of the largest group of equal keys, by the key's own hash and equality.
template <Sequence R, Selector<R> F>
int MaxCountWithGroupBy(const R& items, F key) {
    std::unordered_map<KeyOf<R, F>, int> counts;
    int largest = 0;
    for (const auto& item : items) largest = std::max(largest, ++counts[std::invoke(key, item)]);
    return largest;
}

namespace detail {

/// Which keys the nearest searches may choose, relative to their target.
enum class NearestSide { Either, OrLess, OrMore, Less, More };

/// A list of the library's own or a fixed-size array: the nearest searches treat it as an indexable list.
template <class R>
inline constexpr bool IsIndexedList = false;
template <class T>
inline constexpr bool IsIndexedList<List<T>> = true;
template <class T, size_t N>
inline constexpr bool IsIndexedList<std::array<T, N>> = true;

/// The first element whose key lies nearest to `target` among those on `side`, or nothing. Keys and distances
/// are 32-bit: the distance is key - target, negated when below 0, both with wrap-around, so a key as far
/// as 2^31 from the target counts as the nearest of all. The key is asked afresh whenever a step needs it.
/// Every element is a candidate of the plain search, which walks the range itself. An indexable list collects
/// the candidates of the other searches once, into a new list, and so do the strictly more or less searches
/// over any sequence; the or-less and or-more searches over another sequence filter it lazily instead,
/// walking it twice. Either way the minimum distance starts at 2147483647, and the second walk stops at the
/// first candidate that lies at it.
template <Sequence R, Selector<R> F>
optional<ElementOf<R>> NearestOn(const R& items, i32 target, NearestSide side, F key) {
    using E = ElementOf<R>;
    const auto keyOf = [&](const E& item) { return static_cast<i32>(Ask(key, item)); };
    const auto isCandidate = [&](const E& item) {
        switch (side) {
        case NearestSide::OrLess: return keyOf(item) <= target;
        case NearestSide::OrMore: return keyOf(item) >= target;
        case NearestSide::Less: return keyOf(item) < target;
        case NearestSide::More: return keyOf(item) > target;
        default: return true;
        }
    };
    const auto distance = [&](const E& item) {
        const u32 offset = static_cast<u32>(keyOf(item)) - static_cast<u32>(target);
        return static_cast<i32>(static_cast<i32>(offset) < 0 ? 0u - offset : offset);
    };
    const auto chooseAmong = [&](const auto& candidates, const auto& isKept) -> optional<E> {
        i32 nearest = INT32_MAX;
        WalkUntil(candidates, [&](const E& item, int) {
            if (isKept(item)) nearest = std::min(nearest, distance(item));
            return false;
        });
        optional<E> chosen;
        WalkUntil(candidates, [&](const E& item, int) {
            if (!isKept(item) || distance(item) != nearest) return false;
            chosen.emplace(item);
            return true;
        });
        return chosen;
    };
    const auto every = [](const E&) { return true; };
    if (side == NearestSide::Either) return chooseAmong(items, every);
    if (IsIndexedList<R> || side == NearestSide::Less || side == NearestSide::More)
        return chooseAmong(FindAll(items, isCandidate), every);
    return chooseAmong(items, isCandidate);
}

} // namespace detail

namespace EnumerableUtils {

/// 0 to `count` - 1, counted as they are walked; a negative count throws at the call.
inline auto Range(int count) {
    if (count < 0) Throw(ErrorKind::Argument, "a range of {} numbers", count);
    return std::views::iota(0, count);
}
/// A count beyond the signed range throws.
inline auto Range(u32 count) {
    return Range(static_cast<int>(count));
}

} // namespace EnumerableUtils

// Ordering, always stable. For several keys return a tuple.

namespace detail {
/// A stable sort that keeps every element when `less` throws part-way: it orders positions, and moves the
/// elements only once the order is known. The list is then as it was, and the error goes on.
template <class T, class Less>
void SortKeepingElements(List<T>& items, Less less) {
    if (items.size() < 2) return;
    List<int> order(items.size());
    for (int index = 0; index < order.Count(); ++index) order[index] = index;
    const List<T>& read = items;
    std::ranges::stable_sort(order, [&](int a, int b) { return static_cast<bool>(less(read[a], read[b])); });
    List<T> sorted;
    sorted.reserve(items.size());
    for (const int index : order) sorted.push_back(std::move(items[index]));
    items = std::move(sorted);
}
} // namespace detail

template <class T, Selector<List<T>> F = std::identity>
void SortBy(List<T>& items, F key = {}) {
    detail::SortKeepingElements(items, [&](const T& a, const T& b) {
        return std::ranges::less()(std::invoke(key, a), std::invoke(key, b));
    });
}

template <class T, Selector<List<T>> F = std::identity>
void SortByDescending(List<T>& items, F key = {}) {
    detail::SortKeepingElements(items, [&](const T& a, const T& b) {
        return std::ranges::greater()(std::invoke(key, a), std::invoke(key, b));
    });
}

template <Sequence R, Selector<R> F = std::identity>
List<ElementOf<R>> OrderBy(const R& items, F key = {}) {
    auto sorted = ToList(items);
    SortBy(sorted, key);
    return sorted;
}

template <Sequence R, Selector<R> F = std::identity>
List<ElementOf<R>> OrderByDescending(const R& items, F key = {}) {
    auto sorted = ToList(items);
    SortByDescending(sorted, key);
    return sorted;
}

// Changing a list.

/// `more` may be `items` itself or a view over it: it is read whole before anything is appended.
template <class T, Sequence R>
void AddRange(List<T>& items, const R& more) {
    List<T> appended;
    for (const auto& item : more) appended.emplace_back(item);
    items.insert(items.end(), std::make_move_iterator(appended.begin()),
                 std::make_move_iterator(appended.end()));
}

/// Throws unless `index` is 0 to the size.
template <class T>
void InsertAt(List<T>& items, int index, std::type_identity_t<T> item) {
    if (index < 0 || index > std::ssize(items))
        Throw(ErrorKind::Index, "insert at {} in a list of {}", index, items.size());
    items.insert(items.begin() + index, std::move(item));
}

/// Removes and returns the element at `index`; throws when there is none.
template <class T>
T TakeAt(List<T>& items, int index) {
    T item = std::move(items[index]);
    items.erase(items.begin() + index);
    return item;
}

template <class T>
T Dequeue(List<T>& items) {
    return TakeAt(items, 0);
}
/// A fixed-size array reads its first element and then refuses the removal.
template <class T, size_t N>
T Dequeue(std::array<T, N>& items) {
    if (N == 0) Throw(ErrorKind::Index, "index 0 of an empty array");
    [[maybe_unused]] T item = items[0];
    Throw(ErrorKind::NotSupported, "a fixed-size array does not remove elements");
}

template <class T, Selector<List<T>> F>
bool RemoveFirst(List<T>& items, F match) {
    const int index = FindIndex(items, match);
    if (index >= 0) TakeAt(items, index);
    return index >= 0;
}

/// Returns how many were removed.
template <class T, Selector<List<T>> F>
int RemoveWhere(List<T>& items, F match) {
    const auto removed =
        std::ranges::remove_if(items, [&](const T& item) { return !!std::invoke(match, item); });
    const int count = static_cast<int>(removed.size());
    items.erase(removed.begin(), removed.end());
    return count;
}

/// Keeps at most the first `size` elements.
template <class T>
void SetSize(List<T>& items, int size) {
    if (size < 0) Throw(ErrorKind::Index, "a list of {} elements", size);
    if (size < std::ssize(items)) items.erase(items.begin() + size, items.end());
}

/// Pads with empty entries to whole rows of `columns`, and to one row at least, as a scrolling grid shows. A
/// negative row length counts as its magnitude; rows of 0 cells throw.
template <class T>
List<T>& FillEmpty(List<T>& items, int columns) {
    if (columns == 0) Throw(ErrorKind::Argument, "rows of 0 cells");
    const i64 cells = std::abs(i64{columns});
    while (items.empty() || std::ssize(items) % cells != 0) items.emplace_back();
    return items;
}

namespace GenericExtensions {
using kelm::ContainsAny;
} // namespace GenericExtensions

} // namespace kelm
