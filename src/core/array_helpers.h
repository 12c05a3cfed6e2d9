#pragma once

#include "core/list_helpers.h"

#include <ranges>

// The helpers of fixed-length arrays: searches over a part of a list, and changes that keep its length. A
// range that leaves the list throws before any element is looked at. Indexes found are counted from 0, and -1
// means none.

namespace kelm {

namespace detail {
/// `start` may equal the size, for an empty range at the end.
inline void CheckRange(size_t size, int start, int count) {
    if (start < 0 || count < 0 || i64{start} + count > static_cast<i64>(size))
        Throw(ErrorKind::ArgumentOutOfRange, "{} elements from {} in a list of {}", count, start, size);
}

template <class T, class F>
int FindIndexIn(const List<T>& items, int start, int count, F match, bool fromTheEnd) {
    CheckRange(items.size(), start, count);
    for (int step = 0; step < count; ++step) {
        const int index = fromTheEnd ? start + count - 1 - step : start + step;
        if (std::invoke(match, items[index])) return index;
    }
    return -1;
}

/// A predicate search refuses a negative start as an index, before its callback and range are checked.
template <class T, class F>
int FindMatchIn(const List<T>& items, int start, int count, F match, bool fromTheEnd) {
    if (start < 0) Throw(ErrorKind::Index, "a search from index {}", start);
    RequireMatch(match);
    return FindIndexIn(items, start, count, std::move(match), fromTheEnd);
}
} // namespace detail

/// Whether some element matches; an absent `match` is refused even for an empty list.
template <class T, Selector<List<T>> F>
bool Exists(const List<T>& items, F match) {
    detail::RequireMatch(match);
    return Any(items, match);
}

/// Throws for an empty list.
template <class T>
const T& First(const List<T>& items) {
    if (items.empty()) Throw(ErrorKind::Index, "the first element of an empty list");
    return items.front();
}

/// A view that reads through to the list, whatever it holds now, and cannot change it: it holds the list, not
/// its storage, so it follows the list when it grows. An index that the list lacks throws.
template <class T>
class ReadOnlyList : public std::ranges::view_interface<ReadOnlyList<T>> {
public:
    ReadOnlyList() = default;
    explicit ReadOnlyList(const List<T>& items) : m_items(&items) {}

    const T& operator[](i64 index) const {
        if (!m_items->HasIndex(index)) detail::ThrowIndex(static_cast<size_t>(index), m_items->size());
        return (*m_items)[static_cast<size_t>(index)];
    }
    int Count() const { return m_items->Count(); }
    size_t size() const { return m_items->size(); }
    auto begin() const { return m_items->cbegin(); }
    auto end() const { return m_items->cend(); }

private:
    const List<T>* m_items = nullptr;
};

template <class T>
ReadOnlyList<T> AsReadOnly(const List<T>& items) {
    return ReadOnlyList<T>(items);
}
template <class T>
ReadOnlyList<T> AsReadOnly(const List<T>&&) = delete;

// Searching a part. `FindIndex(items, match)`, `FindLastIndex`, `IndexOf` and `LastIndexOf` of the whole list
// are in "core/sequence.h" and "core/list_helpers.h".

/// From `start` to the end.
template <class T, Selector<List<T>> F>
int FindIndex(const List<T>& items, int start, F match) {
    return detail::FindMatchIn(items, start, items.Count() - std::max(start, 0), match, false);
}
template <class T, Selector<List<T>> F>
int FindIndex(const List<T>& items, int start, int count, F match) {
    return detail::FindMatchIn(items, start, count, match, false);
}
/// The last match from `start` to the end, searched from the end.
template <class T, Selector<List<T>> F>
int FindLastIndex(const List<T>& items, int start, F match) {
    return detail::FindMatchIn(items, start, items.Count() - std::max(start, 0), match, true);
}
template <class T, Selector<List<T>> F>
int FindLastIndex(const List<T>& items, int start, int count, F match) {
    return detail::FindMatchIn(items, start, count, match, true);
}

template <class T>
int IndexOf(const List<T>& items, const std::type_identity_t<T>& value, int start) {
    return FindIndex(items, start, [&](const T& item) { return item == value; });
}
template <class T>
int IndexOf(const List<T>& items, const std::type_identity_t<T>& value, int start, int count) {
    return FindIndex(items, start, count, [&](const T& item) { return item == value; });
}
/// The last equal element from `start` down to 0; -1 for an empty list.
template <class T>
int LastIndexOf(const List<T>& items, const std::type_identity_t<T>& value, int start) {
    return items.empty() ? -1 : LastIndexOf(items, value, start, start + 1);
}
/// The last equal element of the `count` that end at `start`.
template <class T>
int LastIndexOf(const List<T>& items, const std::type_identity_t<T>& value, int start, int count) {
    if (start < 0 || start >= items.Count())
        Throw(ErrorKind::ArgumentOutOfRange, "index {} of {}", start, items.size());
    return detail::FindIndexIn(
        items, start - count + 1, count, [&](const T& item) { return item == value; }, true);
}

// Changes that keep the length.

/// Sets the `length` elements from `index` on to their default.
template <class T>
void Clear(List<T>& items, int index, int length) {
    if (index < 0 || length < 0 || i64{index} + length > std::ssize(items))
        Throw(ErrorKind::Index, "clear {} elements from {} of {}", length, index, items.size());
    std::fill_n(items.begin() + index, length, T{});
}
/// Sets the elements from `index` to the end to their default.
template <class T>
void Clear(List<T>& items, int index = 0) {
    Clear(items, index, items.Count() - index);
}

template <class T>
List<T>& Reverse(List<T>& items) {
    std::ranges::reverse(items);
    return items;
}
template <class T>
void Reverse(List<T>& items, int index, int length) {
    detail::CheckRange(items.size(), index, length);
    std::reverse(items.begin() + index, items.begin() + index + length);
}

/// By the elements' own order.
template <class T>
void Sort(List<T>& items) {
    Sort(items, std::identity());
}

} // namespace kelm
