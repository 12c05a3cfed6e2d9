#pragma once

#include "base/list.h"

#include <map>

namespace kelm {

/// Ordered by key, so that a walk is the same in every run.
template <class Key, class Value>
using Dictionary = std::map<Key, Value, std::less<>>;

/// One key, many values: `voices[group].push_back(line)`.
template <class Key, class Value>
using MultiDictionary = Dictionary<Key, List<Value>>;

template <class Map, class Key>
typename Map::mapped_type GetOrDefault(const Map& map, const Key& key,
                                       typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

} // namespace kelm
