#pragma once

#include "base/action.h"
#include "core/sequence.h"

#include <span>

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

        const T& operator*() const { return Checked().mList[m_index]; }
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
    /// Copies the items in order.
    explicit SelectableList(std::span<const T> collection) : mList(collection.begin(), collection.end()) {}
    explicit SelectableList(const List<T>& collection) : mList(collection) {}

    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, mList.size()}; }
    size_t size() const { return mList.size(); }
    bool empty() const { return mList.empty(); }
    const T& operator[](int index) const { return mList[index]; }
    const List<T>& Items() const { return mList; }
    int Count() const { return static_cast<int>(mList.size()); }
    bool IsReadOnly() const { return false; }
    int IndexOf(const T& item) const { return kelm::IndexOf(mList, item); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// Copies, apart from the list.
    List<T> ToArray() const { return mList; }
    List<T> ToList() const { return mList; }
    /// Writes the items into `array` from `arrayIndex` on; throws, writing nothing, when they do not fit.
    void CopyTo(List<T>& array, int arrayIndex) const {
        if (arrayIndex < 0 || i64{arrayIndex} + Count() > std::ssize(array))
            Throw(ErrorKind::Argument, "{} items from {} into {} places", Count(), arrayIndex, array.size());
        std::ranges::copy(mList, array.begin() + arrayIndex);
    }

    void SetWithoutCallback(std::span<const T> collection) {
        Changing().mList.assign(collection.begin(), collection.end());
    }
    void SetWithoutCallback(const List<T>& collection) { Changing().mList = collection; }
    void AddWithoutCallback(T item) { Changing().mList.push_back(std::move(item)); }
    void ClearWithoutCallback() { Changing().mList.clear(); }
    void RemoveWithoutCallback(std::predicate<const T&> auto match) { RemoveFirst(Changing().mList, match); }
    int RemoveAllWithoutCallback(std::predicate<const T&> auto match) {
        return RemoveWhere(Changing().mList, match);
    }

    void Set(std::span<const T> collection) {
        SetWithoutCallback(collection);
        mChanged();
    }
    void Set(const List<T>& collection) {
        SetWithoutCallback(collection);
        mChanged();
    }
    /// The indexer's write.
    void SetAt(int index, T item) {
        mList[index] = std::move(item);
        ++m_version;
        mChanged();
    }
    void Add(T item) {
        AddWithoutCallback(std::move(item));
        mChanged();
    }
    void Insert(int index, T item) {
        InsertAt(mList, index, std::move(item));
        ++m_version;
        mChanged();
    }
    void RemoveAt(int index) {
        TakeAt(mList, index);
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

    /// Drops `mChanged`; the items stay.
    void Dispose() { mChanged = {}; }

private:
    /// Ends every walk in progress, for a change about to be made.
    SelectableList& Changing() {
        ++m_version;
        return *this;
    }

    List<T> mList;
    /// Counts the changes, so that a walk can tell that it is out of date.
    u64 m_version = 0;
};

namespace SelectableExtensions {

/// The picking toggle: unpicks the first item that `predicate` accepts, whatever the limit, or else picks
/// `addData` while fewer than `addLimit` are held. True exactly when the list changed; a full list is left
/// silent.
template <class T>
bool AddOrRemove(SelectableList<T>& self, std::predicate<const T&> auto predicate, T addData, int addLimit) {
    if (const auto found = std::ranges::find_if(self.Items(), predicate); found != self.Items().end()) {
        self.Remove(T(*found));
        return true;
    }
    if (self.Count() >= addLimit) return false;
    self.Add(std::move(addData));
    return true;
}

} // namespace SelectableExtensions

} // namespace kelm
