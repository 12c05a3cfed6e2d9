#pragma once

#include "base/error.h"
#include "base/list.h"
#include "base/type_info.h"
#include "base/types.h"

#include <concepts>
#include <iterator>

// Walks that refuse a changed collection. A collection counts its changes; an iterator remembers the count it
// was made at, and its next step throws an invalid-operation error once the count has moved, whatever the
// change did to the size: a value replaced, or the content loaded again with as many elements, is a change
// too.

namespace kelm {

/// An iterator of `Base` over a collection whose changes `changes` counts.
template <class Base>
class CheckedIterator {
public:
    using iterator_concept = std::bidirectional_iterator_tag;
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = std::iter_value_t<Base>;
    using difference_type = std::iter_difference_t<Base>;
    using reference = std::iter_reference_t<Base>;
    using pointer = typename std::iterator_traits<Base>::pointer;

    CheckedIterator() = default;
    CheckedIterator(Base at, const u64* changes) : m_at(at), m_changes(changes), m_seen(*changes) {}
    /// An iterator becomes a read-only one of the same walk.
    template <class Other>
    requires(!std::same_as<Other, Base> && std::convertible_to<Other, Base>)
        CheckedIterator(const CheckedIterator<Other>& other)
        : m_at(other.Unchecked()), m_changes(other.Changes()), m_seen(other.Seen()) {}

    reference operator*() const { return *m_at; }
    pointer operator->() const { return std::to_address(m_at); }
    CheckedIterator& operator++() {
        Check();
        ++m_at;
        return *this;
    }
    CheckedIterator operator++(int) {
        CheckedIterator before = *this;
        ++*this;
        return before;
    }
    CheckedIterator& operator--() {
        Check();
        --m_at;
        return *this;
    }
    CheckedIterator operator--(int) {
        CheckedIterator before = *this;
        --*this;
        return before;
    }
    bool operator==(const CheckedIterator& other) const { return m_at == other.m_at; }

    /// The collection's own iterator, for the collection's changes.
    Base Unchecked() const { return m_at; }
    const u64* Changes() const { return m_changes; }
    u64 Seen() const { return m_seen; }

private:
    void Check() const {
        if (m_changes && *m_changes != m_seen)
            Throw(ErrorKind::InvalidOperation, "the collection was changed while it was walked");
    }

    Base m_at{};
    const u64* m_changes = nullptr;
    u64 m_seen = 0;
};

/// A list that counts its changes: every load of a layout or a clone into it is one, also when it keeps the
/// size. Its walks are checked; indexed reads and writes of its elements are not changes.
template <class T>
class CountedList : public List<T> {
public:
    using List<T>::List;
    CountedList() = default;
    CountedList(const CountedList& other) : List<T>(other) {}
    CountedList& operator=(const CountedList& other) {
        List<T>::operator=(other);
        ++m_changes;
        return *this;
    }

    /// Sets the count and counts a change, as every load does.
    void Resize(size_t count) {
        List<T>::resize(count);
        ++m_changes;
    }

    auto begin() const { return CheckedIterator(List<T>::begin(), &m_changes); }
    auto end() const { return CheckedIterator(List<T>::end(), &m_changes); }

private:
    u64 m_changes = 0;
};

/// A counted list loads as a list, counting the load.
template <class T>
constexpr void DescribeType(TypeInfo& info, CountedList<T>*) {
    info.kind = TypeKind::List;
    info.element = TypeOf<T>;
    info.count = [](const void* list) { return static_cast<const CountedList<T>*>(list)->size(); };
    info.resize = [](void* list, size_t count) {
        return static_cast<CountedList<T>*>(list)->Resize(count), true;
    };
    info.at = [](void* list, size_t index) -> void* {
        return static_cast<CountedList<T>*>(list)->data() + index;
    };
}

} // namespace kelm
