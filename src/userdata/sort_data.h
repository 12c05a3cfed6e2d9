#pragma once

#include <numeric>

#include "base/enum.h"
#include "base/shared_value.h"
#include "core/enums/param_type.h"
#include "userdata/record.h"

namespace kelm {

/// What the sort button and the order button above a list read.
class ISortData {
public:
    virtual ~ISortData() = default;
    /// Whether some kind of entry is being hidden.
    virtual bool IsFilter() const = 0;
    virtual bool IsDesc() const = 0;
    /// Restores the default key and direction. The filters stay.
    virtual void Reset() = 0;
};

inline constexpr bool Ascending = false;
inline constexpr bool Descending = true;

/// The key and direction of a list. Sort states are values: assign one to copy it.
template <class TSortType, bool DefaultIsDesc>
class SortOrder : public ISortData {
public:
    using SortKey = TSortType;
    /// The first value of the key's enum.
    static constexpr TSortType DEFAULT_SORT_TYPE{};
    static constexpr bool DEFAULT_IS_DESC = DefaultIsDesc;

    TSortType SortType() const { return m_sortType; }
    void SetSortType(TSortType type) { m_sortType = type; }
    bool IsDesc() const override { return m_isDesc; }
    void SetIsDesc(bool isDesc) { m_isDesc = isDesc; }
    void Reverse() { m_isDesc = !m_isDesc; }
    void Reset() override {
        m_sortType = DEFAULT_SORT_TYPE;
        m_isDesc = DEFAULT_IS_DESC;
    }

private:
    TSortType m_sortType = DEFAULT_SORT_TYPE;
    bool m_isDesc = DEFAULT_IS_DESC;
};

/// Some flags are chosen, but not all. All are every declared value, a closing `SIZEOF` too, since a
/// dialog's "all" ticks every value of its group.
template <class Flag>
bool IsFiltering(const List<Flag>& flags) {
    return !flags.empty() && flags.size() < EnumValues<Flag>().size();
}

/// Whether a list tells its sort button about its filter.
inline constexpr bool ShowsFilter = true;

/// What the sort dialog reads and writes of a list with one filter enum and one sort enum. Every
/// operation has a body here that holds nothing: no filter, the key numbered 0, ascending, setters that
/// keep nothing. A list that has no filter list leaves the list empty, which shows every entry, as no
/// list would.
template <class TFilterType, class TSortType>
class SortDataBase : public ISortData {
public:
    using FilterFlag = TFilterType;
    using SortKey = TSortType;

    void Reset() override { DoReset(); }
    bool IsFilter() const override { return false; }
    virtual const List<TFilterType>& FilterList() const {
        static const List<TFilterType> none;
        return none;
    }
    virtual void SetFilterList(List<TFilterType>) {}
    virtual TSortType SortType() const { return TSortType{}; }
    virtual void SetSortType(TSortType) {}
    bool IsDesc() const override { return false; }
    virtual void SetIsDesc(bool) {}

protected:
    virtual void DoReset() {}
};

/// The state of a list with one group of filter flags. Choosing some of them, but not all, is a filter; the
/// sort button of a list that does not show its filter never says so. Sort states are values: assign one
/// to copy it.
template <class TFilterType, class TSortType, TSortType DefaultSortType, bool DefaultIsDesc,
          bool SHOWS_FILTER = false>
class SortData : public SortDataBase<TFilterType, TSortType> {
public:
    static constexpr TSortType DEFAULT_SORT_TYPE = DefaultSortType;
    static constexpr bool DEFAULT_IS_DESC = DefaultIsDesc;
    /// How many flags the filter group has.
    static inline const size_t NUM_FILTER_FLAG = EnumValues<TFilterType>().size();

    SortData() = default;
    SortData(List<TFilterType> filterList, TSortType sortType, bool isDesc)
        : m_filterList(std::move(filterList)), m_sortType(sortType), m_isDesc(isDesc) {}
    /// Keeps the list handed in itself, not a copy of it: a flag ticked in it shows in this state.
    template <std::same_as<Ptr<List<TFilterType>>> Shared>
    SortData(Shared filterList, TSortType sortType, bool isDesc)
        : m_filterList(std::move(filterList)), m_sortType(sortType), m_isDesc(isDesc) {}

    /// Takes the other's key and direction, and its filter list itself: a flag ticked in either list shows
    /// in both, until one of them is given a list of its own.
    void Set(const SortData& other) { *this = other; }

    /// An entry is shown if it matches any flag; an empty list shows all.
    const List<TFilterType>& FilterList() const override { return *m_filterList; }
    /// The list itself, to tick or untick flags in place.
    List<TFilterType>& FilterList() { return *m_filterList; }
    void SetFilterList(List<TFilterType> flags) override { m_filterList = std::move(flags); }
    /// A new empty list; states that shared the old one keep it.
    void ResetFilter() { m_filterList = List<TFilterType>(); }
    /// Counted against the enum itself, so that a list with every flag ticked never reads as filtered.
    bool IsFilter() const override {
        if constexpr (SHOWS_FILTER) {
            return IsFiltering(*m_filterList);
        } else {
            return false;
        }
    }
    TSortType SortType() const override { return m_sortType; }
    void SetSortType(TSortType type) override { m_sortType = type; }
    bool IsDesc() const override { return m_isDesc; }
    void SetIsDesc(bool isDesc) override { m_isDesc = isDesc; }
    void Reverse() { m_isDesc = !m_isDesc; }

protected:
    /// The key and direction go back to the list's defaults; the filter stays.
    void DoReset() override {
        m_sortType = DEFAULT_SORT_TYPE;
        m_isDesc = DEFAULT_IS_DESC;
    }

private:
    SharedValue<List<TFilterType>> m_filterList;
    TSortType m_sortType = DEFAULT_SORT_TYPE;
    bool m_isDesc = DEFAULT_IS_DESC;
};

/// Whether no flag is chosen, or `matches` holds for a chosen one.
template <class Flag, class F>
bool PassesAny(const List<Flag>& flags, F matches) {
    return flags.empty() || Any(flags, matches);
}

template <class Flag>
bool Passes(const List<Flag>& flags, Flag own) {
    return flags.empty() || Contains(flags, own);
}

/// Most filter enums repeat another enum without its `NONE`: `FlagTarget<PARAM_TYPE>(flag)`.
template <class Target, class Flag>
Target FlagTarget(Flag flag) {
    return static_cast<Target>(static_cast<int>(flag) + 1);
}

/// A stable ascending sort that works out each record's key once.
template <class T, class F>
PtrList<T> SortedByKey(PtrList<T> records, F key) {
    const auto keys = Select(records, [&](const Ptr<T>& record) { return std::invoke(key, *record); });
    List<int> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    SortBy(
        order, [&](int index) -> const auto& { return keys[index]; });
    return Select(order, [&](int index) { return std::move(records[index]); });
}

template <class T>
PtrList<T> ReverseIfDesc(PtrList<T> ordered, const ISortData& data) {
    if (data.IsDesc()) std::ranges::reverse(ordered);
    return ordered;
}

/// The last two steps of showing a list: keep what passes, then reverse it whole if descending, so that
/// ties are reversed too.
template <class T, class F>
PtrList<T> FilterAndReverse(PtrList<T> ordered, const ISortData& data, F passes) {
    std::erase_if(ordered, [&](const Ptr<T>& record) { return !passes(*record); });
    return ReverseIfDesc(std::move(ordered), data);
}

/// The same for a state with one filter group, which the record's own `IsFilter` tests.
template <class T, class State>
PtrList<T> FilterAndReverse(PtrList<T> ordered, const State& data) {
    return FilterAndReverse(std::move(ordered), data,
                            [&](const T& record) { return record.IsFilter(data.FilterList()); });
}

} // namespace kelm
