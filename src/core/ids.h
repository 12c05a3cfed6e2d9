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

template <Sequence R>
List<u32> SelectId(const R& records) {
    return Select(records, [](const auto& record) { return detail::IdOf(record); });
}

} // namespace IdExt

inline namespace IUniqIdExt {

template <Sequence R>
ElementOf<R> FindAtUniqId(const R& records, u64 id) {
    return Find(records, [id](const auto& record) { return detail::UniqIdOf(record) == id; });
}

template <Sequence R>
List<u64> SelectUniqId(const R& records) {
    return Select(records, [](const auto& record) { return detail::UniqIdOf(record); });
}

/// The unique ids in order, with 0 for an empty slot.
template <Sequence R>
List<u64> SelectUniqIdOrDefault(const R& records) {
    return Select(records, [](const auto& record) { return GetUniqIdIfNotNull(record); });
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
