#pragma once

#include "base/action.h"
#include "core/sequence.h"

namespace kelm {

/// A list that calls `mChanged` once after every changing operation, also one that changed nothing. The
/// `WithoutCallback` forms are silent. It is a range, so everything in `sequence.h` reads it.
template <class T>
class SelectableList {
public:
    using value_type = T;

    Action<> mChanged;

    SelectableList() = default;
    explicit SelectableList(List<T> items) : m_items(std::move(items)) {}

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const T& operator[](int index) const { return m_items[index]; }
    const List<T>& Items() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }
    int IndexOf(const T& item) const { return kelm::IndexOf(m_items, item); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// Copies, apart from the list.
    List<T> ToArray() const { return m_items; }
    List<T> ToList() const { return m_items; }
    /// Writes the items into `array` from `arrayIndex` on; throws, writing nothing, when they do not fit.
    void CopyTo(List<T>& array, int arrayIndex) const {
        if (arrayIndex < 0 || i64{arrayIndex} + Count() > std::ssize(array))
            Throw(ErrorKind::Argument, "{} items from {} into {} places", Count(), arrayIndex, array.size());
        std::ranges::copy(m_items, array.begin() + arrayIndex);
    }

    void SetWithoutCallback(List<T> items) { m_items = std::move(items); }
    void AddWithoutCallback(T item) { m_items.push_back(std::move(item)); }
    void ClearWithoutCallback() { m_items.clear(); }
    bool RemoveWithoutCallback(std::predicate<const T&> auto match) { return RemoveFirst(m_items, match); }
    int RemoveAllWithoutCallback(std::predicate<const T&> auto match) { return RemoveWhere(m_items, match); }

    void Set(List<T> items) {
        SetWithoutCallback(std::move(items));
        mChanged();
    }
    void SetAt(int index, T item) {
        m_items[index] = std::move(item);
        mChanged();
    }
    void Add(T item) {
        AddWithoutCallback(std::move(item));
        mChanged();
    }
    void Insert(int index, T item) {
        InsertAt(m_items, index, std::move(item));
        mChanged();
    }
    void RemoveAt(int index) {
        TakeAt(m_items, index);
        mChanged();
    }
    void Clear() {
        ClearWithoutCallback();
        mChanged();
    }
    bool Remove(const T& item) {
        return Remove([&](const T& held) { return held == item; });
    }
    bool Remove(std::predicate<const T&> auto match) {
        const bool isRemoved = RemoveWithoutCallback(match);
        mChanged();
        return isRemoved;
    }
    int RemoveAll(std::predicate<const T&> auto match) {
        const int removed = RemoveAllWithoutCallback(match);
        mChanged();
        return removed;
    }

    void AddOrRemove(const T& item) {
        if (Contains(item))
            Remove(item);
        else
            Add(item);
    }

    /// The picking toggle: unpicks the first item that `match` accepts, or else picks `item` while fewer than
    /// `limit` are held. False, and silent, when the list is full.
    bool AddOrRemove(std::predicate<const T&> auto match, T item, int limit) {
        if (Any(m_items, match)) return Remove(match);
        if (Count() >= limit) return false;
        Add(std::move(item));
        return true;
    }

    /// Drops `mChanged`; the items stay.
    void Dispose() { mChanged = {}; }

private:
    List<T> m_items;
};

} // namespace kelm
