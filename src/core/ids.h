#pragma once

#include "core/sequence.h"

// Look-ups over records held by pointer. A record has a master id when it has an `Id` (0 is none), and is an
// owned instance when it has a `UniqId`; either may be a data member or a method.

namespace kelm {

template <class P>
concept IdHandle = requires(const P& record) {
    record->Id();
}
|| requires(const P& record) {
    +record->Id;
};

/// A handle of an owned instance, which has a `UniqId`.
template <class P>
concept UniqIdHandle = requires(const P& record) {
    record->UniqId();
}
|| requires(const P& record) {
    +record->UniqId;
};

namespace detail {

/// The id of a record that must be there: an empty handle throws as it is followed.
template <IdHandle P>
u32 IdOf(const P& record) {
    return std::invoke(&std::remove_cvref_t<decltype(*record)>::Id, *record);
}

template <class P>
u64 UniqIdOf(const P& record) {
    return std::invoke(&std::remove_cvref_t<decltype(*record)>::UniqId, *record);
}

/// The ids of a sequence of records, each read as the walk reaches its record, afresh at every walk; it
/// becomes a `List` of them where one is wanted. It refers to a named source as the views of core/sequence.h
/// do, and holds a temporary one.
template <std::ranges::view V, class F>
class IdsView : public std::ranges::transform_view<V, F> {
    using Base = std::ranges::transform_view<V, F>;

public:
    using Id = std::ranges::range_value_t<const Base>;
    // The names that container matchers and printers look for.
    using value_type = Id;
    using const_iterator = std::ranges::iterator_t<const Base>;

    IdsView(V records, F id) : Base(std::move(records), std::move(id)) {}

    operator List<Id>() const {
        List<Id> ids;
        for (const Id id : *this) ids.push_back(id);
        return ids;
    }
    bool operator==(const List<Id>& ids) const { return std::ranges::equal(*this, ids); }
};

template <class R, class F>
auto SelectIds(R&& records, F id) {
    return IdsView(Hold(std::forward<R>(records)), std::move(id));
}

} // namespace detail

inline namespace IIdExt {

/// The record's master id, widened; 0 for no record.
template <IdHandle P>
u64 GetIdIfNotNull(const P& record) {
    return record ? detail::IdOf(record) : 0;
}

} // namespace IIdExt

inline namespace IUniqIdExt {

/// The record's unique id; 0 for no record.
template <UniqIdHandle P>
u64 GetUniqIdIfNotNull(const P& record) {
    return record ? detail::UniqIdOf(record) : 0;
}

} // namespace IUniqIdExt

inline namespace IdExt {

/// Whether there is a record and it has an id.
template <IdHandle P>
bool IsValid(const P& record) {
    return GetIdIfNotNull(record) != 0;
}

template <IdHandle P>
bool IsInvalid(const P& record) {
    return !IsValid(record);
}

// Over lists of records, every one of which must be there: an empty slot throws.

/// The first record, in index order, with that id; none when no record has it.
template <Sequence R>
ElementOf<R> FindAtId(const R& records, u32 id) {
    return Find(records, [id](const auto& record) { return detail::IdOf(record) == id; });
}

template <Sequence R>
List<ElementOf<R>> FindAllAtId(const R& records, u32 id) {
    return FindAll(records, [id](const auto& record) { return detail::IdOf(record) == id; });
}

/// The ids in order, read one at a time during the walk.
template <class R>
requires Sequence<std::remove_cvref_t<R>>
auto SelectId(R&& records) {
    return detail::SelectIds(std::forward<R>(records),
                             [](const auto& record) { return detail::IdOf(record); });
}

} // namespace IdExt

inline namespace IUniqIdExt {

template <Sequence R>
ElementOf<R> FindAtUniqId(const R& records, u64 id) {
    return Find(records, [id](const auto& record) { return detail::UniqIdOf(record) == id; });
}

/// The unique ids in order, read one at a time during the walk; an empty slot throws when it is reached.
template <class R>
requires Sequence<std::remove_cvref_t<R>>
auto SelectUniqId(R&& records) {
    return detail::SelectIds(std::forward<R>(records),
                             [](const auto& record) { return detail::UniqIdOf(record); });
}

/// The unique ids in order, with 0 for an empty slot, read one at a time during the walk.
template <class R>
requires Sequence<std::remove_cvref_t<R>>
auto SelectUniqIdOrDefault(R&& records) {
    return detail::SelectIds(std::forward<R>(records),
                             [](const auto& record) { return GetUniqIdIfNotNull(record); });
}

} // namespace IUniqIdExt

// The new mark of a record that has `SetIsNew(u8)`: 1 new, 0 seen.

template <class P>
concept NewMarked = requires(const P& record) {
    record->SetIsNew(u8{0});
};

inline namespace INewExtensions {

template <NewMarked P>
void SetIsNew(const P& record, bool isNew) {
    record->SetIsNew(static_cast<u8>(isNew ? 1 : 0));
}
/// The record counts as seen.
template <NewMarked P>
void Read(const P& record) {
    record->SetIsNew(u8{0});
}

} // namespace INewExtensions

} // namespace kelm
