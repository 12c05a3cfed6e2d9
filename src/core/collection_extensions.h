#pragma once

#include "core/array_helpers.h"
#include "core/dictionary.h"
#include "core/list_helpers.h"
#include "core/random_utils.h"

#include <ranges>

// The sequence, list and dictionary helpers under the names of the classes that callers know them by.

namespace kelm {

namespace IEnumerableExtensions {
using kelm::Chunks;
using kelm::Concat;
using kelm::ConcatIf;
using kelm::DefaultIfNull;
using kelm::Distinct;
using kelm::ForEach;
using kelm::IsEmpty;
using kelm::IsNotNullOrEmpty;
using kelm::IsNullOrEmpty;
using kelm::MaxBy;
using kelm::MaxCountWithGroupBy;
using kelm::MaxElementsBy;
using kelm::MinBy;
using kelm::MinElementsBy;
using kelm::NotNull;
using kelm::OrderByCompositeKey;
using kelm::Pager;
using kelm::RandomAtWeight;
using kelm::SelectWithIndex;
using kelm::SequenceEqual;
using kelm::StartWith;
using kelm::ToSequence;
using kelm::WhereNot;

// The nearest searches over any sequence, a list included: when nothing qualifies, the strictly more or less
// forms give the default (the keyed form: the key of the default element) and the rest throw.
#define KELM_SEQUENCE_NEAREST(Name)                                                                          \
    template <Sequence R, class... Key>                                                                      \
    auto Name(const R& items, i32 target, Key... key) {                                                      \
        return kelm::Name(std::ranges::ref_view(items), target, std::move(key)...);                          \
    }                                                                                                        \
    template <Sequence R, Selector<R> Key>                                                                   \
    ElementOf<R> Find##Name(const R& items, i32 target, Key key) {                                           \
        return kelm::Find##Name(std::ranges::ref_view(items), target, std::move(key));                       \
    }
KELM_SEQUENCE_NEAREST(Nearest)
KELM_SEQUENCE_NEAREST(NearestOrLess)
KELM_SEQUENCE_NEAREST(NearestOrMore)
KELM_SEQUENCE_NEAREST(NearestMoreThan)
KELM_SEQUENCE_NEAREST(NearestMoreLess)
#undef KELM_SEQUENCE_NEAREST
} // namespace IEnumerableExtensions

namespace IListExtensions {
using kelm::All;
using kelm::Any;
using kelm::Apply;
using kelm::Contains;
using kelm::Count;
using kelm::Dequeue;
using kelm::ElementAtOrDefault;
using kelm::ElementAtRandom;
using kelm::FillBy;
using kelm::Find;
using kelm::FindAll;
using kelm::FindIndex;
using kelm::FindLast;
using kelm::FindLastIndex;
using kelm::FindMax;
using kelm::FindMin;
using kelm::FindNearest;
using kelm::FindNearestMoreLess;
using kelm::FindNearestMoreLessOrDefault;
using kelm::FindNearestMoreThan;
using kelm::FindNearestMoreThanOrDefault;
using kelm::FindNearestOrDefault;
using kelm::FindNearestOrLess;
using kelm::FindNearestOrLessOrDefault;
using kelm::FindNearestOrMore;
using kelm::FindNearestOrMoreOrDefault;
using kelm::ForEach;
using kelm::ForEachReverse;
using kelm::IsDefinedAt;
using kelm::Max;
using kelm::Min;
using kelm::Nearest;
using kelm::NearestMoreLess;
using kelm::NearestMoreLessOrDefault;
using kelm::NearestMoreThan;
using kelm::NearestMoreThanOrDefault;
using kelm::NearestOrDefault;
using kelm::NearestOrLess;
using kelm::NearestOrLessOrDefault;
using kelm::NearestOrMore;
using kelm::NearestOrMoreOrDefault;
using kelm::Sum;

/// One element at random; an absent list is refused, an empty one gives the default.
template <class T>
T ElementAtRandom(const Ptr<List<T>>& items, RandomGenerator& random = Random::Shared()) {
    if (!items) Throw(ErrorKind::Argument, "there is no list to draw from");
    return kelm::ElementAtRandom(*items, random);
}
} // namespace IListExtensions

// A list used as a fixed-length array. Its searches by a condition refuse an absent one before they look at
// any element, also over an empty array, where the list helpers ask for it only at the first element.
namespace ArrayExtensions {
using kelm::AsReadOnly;
using kelm::Clear;
using kelm::ElementAtRandom;
using kelm::Exists;
using kelm::FindIndex;
using kelm::FindLastIndex;
using kelm::First;
using kelm::ForEach;
using kelm::IndexOf;
using kelm::Last;
using kelm::LastIndexOf;
using kelm::OrderByShuffle;
using kelm::Reverse;
using kelm::ReverseIf;
using kelm::Shuffle;
using kelm::Sort;
using kelm::SortDescending;
using kelm::TrueForAll;

#define KELM_ARRAY_SEARCH(Result, Name)                                                                      \
    template <class T, Selector<List<T>> F>                                                                  \
    Result Name(const List<T>& items, F match) {                                                             \
        detail::RequireMatch(match);                                                                         \
        return kelm::Name(items, std::move(match));                                                          \
    }
KELM_ARRAY_SEARCH(T, Find)
KELM_ARRAY_SEARCH(T, FindLast)
KELM_ARRAY_SEARCH(List<T>, FindAll)
KELM_ARRAY_SEARCH(int, FindIndex)
KELM_ARRAY_SEARCH(int, FindLastIndex)
#undef KELM_ARRAY_SEARCH
/// Calls `act` with the position of the first match; with no match an absent `act` is never asked for.
template <class T, Selector<List<T>> F, std::invocable<int> A>
void FindIndex(const List<T>& items, F match, A act) {
    detail::RequireMatch(match);
    kelm::FindIndex(items, std::move(match), std::move(act));
}
} // namespace ArrayExtensions

namespace DictionaryExtensions {
using kelm::AddOrReplace;
using kelm::ClearIfNotNull;
using kelm::ElementAtRandom;
using kelm::GetOrDefault;
using kelm::Remove;
using kelm::SafeAdd;
using kelm::SafeCall;
using kelm::ToHashtable;
} // namespace DictionaryExtensions

namespace DictionaryValueCollectionExtensions {
using kelm::Sum;
} // namespace DictionaryValueCollectionExtensions

namespace HashtableExtensions {
using kelm::AddIfNotNull;
using kelm::ToDictionary;
} // namespace HashtableExtensions

} // namespace kelm
