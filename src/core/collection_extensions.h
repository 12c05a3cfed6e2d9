#pragma once

#include "core/dictionary.h"
#include "core/list_helpers.h"
#include "core/random_utils.h"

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
} // namespace IListExtensions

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
