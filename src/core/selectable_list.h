#pragma once

#include "base/action.h"
#include "core/sequence.h"

namespace kelm {

/// A list that calls `mChanged` once after every changing operation, also one that changed nothing. The
/// `WithoutCallback` forms are silent. It is a range, so everything in `sequence.h` reads it; a walk over it
/// throws at its next step once the list has been changed.
template <class T>
class SelectableList {
public:
    using value_type = T;

    /// Walks the items in order, and fails rather than read a list that changed under it.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const SelectableList* list, size_t index)
            : m_list(list), m_index(index), m_version(list->m_version) {}

        const T& operator*() const { return Checked().m_items[m_index]; }
        const T* operator->() const { return &**this; }
        Iterator& operator++() {
            Checked();
            ++m_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_index == other.m_index; }

    private:
        const SelectableList& Checked() const {
            if (m_list->m_version != m_version)
                Throw(ErrorKind::InvalidOperation, "the list was changed while it was walked");
            return *m_list;
        }

        const SelectableList* m_list = nullptr;
        size_t m_index = 0;
        u64 m_version = 0;
    };

    Action<> mChanged;

    SelectableList() = default;
    explicit SelectableList(List<T> items) : m_items(std::move(items)) {}

    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, m_items.size()}; }
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const T& operator[](int index) const { return m_items[index]; }
    const List<T>& Items() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsReadOnly() const { return false; }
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

    void SetWithoutCallback(List<T> items) { Changing().m_items = std::move(items); }
    void AddWithoutCallback(T item) { Changing().m_items.push_back(std::move(item)); }
    void ClearWithoutCallback() { Changing().m_items.clear(); }
    void RemoveWithoutCallback(std::predicate<const T&> auto match) {
        RemoveFirst(Changing().m_items, match);
    }
    int RemoveAllWithoutCallback(std::predicate<const T&> auto match) {
        return RemoveWhere(Changing().m_items, match);
    }

    void Set(List<T> items) {
        SetWithoutCallback(std::move(items));
        mChanged();
    }
    /// The indexer's write.
    void SetAt(int index, T item) {
        m_items[index] = std::move(item);
        ++m_version;
        mChanged();
    }
    void Add(T item) {
        AddWithoutCallback(std::move(item));
        mChanged();
    }
    void Insert(int index, T item) {
        InsertAt(m_items, index, std::move(item));
        ++m_version;
        mChanged();
    }
    void RemoveAt(int index) {
        TakeAt(m_items, index);
        ++m_version;
        mChanged();
    }
    void Clear() {
        ClearWithoutCallback();
        mChanged();
    }
    bool Remove(const T& item) {
        const bool isHeld = Contains(item);
        Remove([&](const T& held) { return held == item; });
        return isHeld;
    }
    void Remove(std::predicate<const T&> auto match) {
        RemoveWithoutCallback(match);
        mChanged();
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
        if (const auto found = std::ranges::find_if(m_items, match); found != m_items.end()) {
            Remove(T(*found));
            return true;
        }
        if (Count() >= limit) return false;
        Add(std::move(item));
        return true;
    }

    /// Drops `mChanged`; the items stay.
    void Dispose() { mChanged = {}; }

private:
    /// Ends every walk in progress, for a change about to be made.
    SelectableList& Changing() {
        ++m_version;
        return *this;
    }

    List<T> m_items;
    /// Counts the changes, so that a walk can tell that it is out of date.
    u64 m_version = 0;
};

} // namespace kelm
