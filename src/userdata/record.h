#pragma once

#include <functional>
#include <ranges>

#include "base/fields.h"
#include "base/ptr.h"
#include "core/ids.h"
#include "core/sequence.h"

namespace kelm {

/// Records are shared by identity: whoever holds one sees what later pushes do to it.
template <class T>
using PtrList = List<Ptr<T>>;

/// The base of a client record: a payload as the server sent it, plus what the client derives from it.
template <class Payload>
class Wrapper {
public:
    Wrapper() = default;
    explicit Wrapper(Payload data) : m_data(std::move(data)) {}

    const Payload& Data() const { return m_data; }
    Payload& Data() { return m_data; }
    /// Takes another payload in place, so that whoever holds this record sees it.
    void Set(Payload data) { m_data = std::move(data); }

protected:
    Payload m_data{};
};

/// A client record whose payload can be shared with whoever handed it in or with another record's: a write
/// through either shows in both. A copy of the record copies its payload.
template <class Payload>
class SharedWrapper {
public:
    SharedWrapper() = default;
    /// Over a payload of its own.
    explicit SharedWrapper(Payload data) : m_data(New<Payload>(std::move(data))) {}
    /// Over the payload handed in, not a copy of it.
    explicit SharedWrapper(Ptr<Payload> data) : m_data(std::move(data)) {}
    SharedWrapper(const SharedWrapper& other) : SharedWrapper(other.Data()) {}
    SharedWrapper& operator=(const SharedWrapper&) = delete;

    const Payload& Data() const { return *m_data; }
    Payload& Data() { return *m_data; }
    /// Holds a payload of its own from now on; records that shared the old one keep that.
    void Set(Payload data) { Bind(New<Payload>(std::move(data))); }
    /// Holds this payload from now on; records that shared the old one keep it.
    void Set(Ptr<Payload> data) { Bind(std::move(data)); }
    /// The payload held, for a record that is to share it.
    const Ptr<Payload>& SharedData() const { return m_data; }

protected:
    /// Holds the other record's payload itself from now on.
    void Share(const SharedWrapper& other) { Bind(other.m_data); }
    /// Holds this payload from now on; records bound to the old one keep it.
    void Bind(Ptr<Payload> data) { m_data = std::move(data); }

    Ptr<Payload> m_data = New<Payload>();
};

/// Each record of a list inside `whole`, held as that very record; each keeps `whole` alive.
template <class Whole, class Payload>
List<Ptr<Payload>> PartsOf(const Ptr<Whole>& whole, List<Payload>& records) {
    List<Ptr<Payload>> parts;
    parts.reserve(records.size());
    for (Payload& record : records) parts.push_back(Ptr<Payload>(whole, &record));
    return parts;
}

/// One record for each payload, joined with its table rows: `ToWithMst<CardData>(push.card_list)`.
template <class T, class Payload, class... More>
PtrList<T> ToWithMst(const List<Payload>& payloads, const More&... more) {
    return Select(payloads, [&](const Payload& payload) { return New<T>(payload, more...); });
}

/// A record for each payload, made as the walk reaches it: every walk makes new ones. A named source is
/// referred to and must outlive the view.
template <class T, std::ranges::viewable_range R, class... More>
auto ToWithMstOnDemand(R&& payloads, More... more) {
    return std::views::all(std::forward<R>(payloads)) |
           std::views::transform([more...](const auto& payload) { return New<T>(payload, more...); });
}

/// Declares `Ext::ToWithMst`, the wrapping of a wrapper's Ext: a `Wrapper` for each payload of a list or any
/// other sequence, in order, made as the walk reaches it (`ToWithMstOnDemand`).
#define KELM_TO_WITH_MST(Ext, Wrapper)                                                                       \
    namespace Ext {                                                                                          \
    template <std::ranges::viewable_range R>                                                                 \
    auto ToWithMst(R&& payloads) {                                                                           \
        return ToWithMstOnDemand<Wrapper>(std::forward<R>(payloads));                                        \
    }                                                                                                        \
    }

/// The same records, each seen as its base `Base`.
template <class Base, class T>
PtrList<Base> AsBaseList(const PtrList<T>& records) {
    return Select(records, [](const Ptr<T>& record) -> Ptr<Base> { return record; });
}

/// Copies that later changes leave alone; null entries stay null.
template <class T>
PtrList<T> Snapshot(const PtrList<T>& records) {
    return Select(records, [](const Ptr<T>& record) { return record ? New<T>(*record) : nullptr; });
}

/// The row, or for null one whose columns are all 0 or empty.
template <class Row>
const Row& OrEmpty(const Ptr<Row>& row) {
    static const Row empty{};
    return row ? *row : empty;
}

/// The sum of a value over the records that are not null. It wraps.
template <class T, class F>
u32 SumOf(const PtrList<T>& records, F value) {
    return Sum(records,
               [&](const Ptr<T>& record) -> u32 { return record ? std::invoke(value, *record) : 0; });
}

/// Totals over chosen material, cards and item stacks alike: an entry counts once for each time that it is
/// listed, and none gives 0.
template <class T>
u32 GetTotalMixFabricPrice(const PtrList<T>& fabric) {
    return SumOf(fabric, &T::MixFabricPrice);
}
template <class T>
u32 GetTotalTrainingFabricPrice(const PtrList<T>& fabric) {
    return SumOf(fabric, &T::TrainingFabricPrice);
}
template <class T>
u32 GetTotalTrainingFabricRank(const PtrList<T>& fabric) {
    return SumOf(fabric, &T::TrainingFabricRank);
}
template <class T>
u32 GetTotalTalentMixFabricPrice(const PtrList<T>& fabric) {
    return SumOf(fabric, &T::TalentMixFabricPrice);
}

/// How full a gauge is; 0 for a gauge without length.
inline float Ratio(u32 value, u32 max) {
    return max == 0 ? 0 : static_cast<float>(value) / static_cast<float>(max);
}

/// One entry for each id, null where `records` has none.
template <class T>
PtrList<T> ToListFromIdList(const PtrList<T>& records, const List<u32>& ids) {
    return Select(ids, [&](u32 id) { return FindAtId(records, id); });
}

/// The records that belong to one idol.
template <class T>
PtrList<T> FindAllAtCharaId(const PtrList<T>& records, u32 charaId) {
    return FindAll(records, [=](const Ptr<T>& record) { return record->CharaId() == charaId; });
}

/// The first record of a kind that each idol owns separately: an ability, a costume, a master skill.
template <class T>
Ptr<T> FindAtCharaIdAndId(const PtrList<T>& records, u32 charaId, u32 id) {
    return Find(records,
                [=](const Ptr<T>& record) { return record->Id() == id && record->CharaId() == charaId; });
}

/// Gives a class one getter for each name, which reads the column or calls the method of that name on
/// `source`: `KELM_FORWARD(OrEmpty(m_mst), CardName, SortId)`.
#define KELM_FORWARD(source, ...)                                                                            \
    KELM_DETAIL_RESCAN16(KELM_DETAIL_RESCAN16(KELM_DETAIL_FORWARD_EACH(source, __VA_ARGS__)))
#define KELM_DETAIL_FORWARD_EACH(source, name, ...)                                                          \
    auto name() const {                                                                                      \
        return std::invoke(&std::remove_cvref_t<decltype(source)>::name, source);                            \
    }                                                                                                        \
    __VA_OPT__(KELM_DETAIL_FORWARD_AGAIN KELM_DETAIL_CALL(source, __VA_ARGS__))
#define KELM_DETAIL_FORWARD_AGAIN() KELM_DETAIL_FORWARD_EACH

} // namespace kelm
