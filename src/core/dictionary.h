#pragma once

#include "base/list.h"
#include "base/types.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <utility>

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

/// Adds the entry unless the key is there; an entry that is there keeps its value.
template <class Map, class Key, class Value>
void SafeAdd(Map& map, Key&& key, Value&& value) {
    map.try_emplace(std::forward<Key>(key), std::forward<Value>(value));
}

template <class Map, class Key, class Value>
void AddOrReplace(Map& map, Key&& key, Value&& value) {
    map.insert_or_assign(std::forward<Key>(key), std::forward<Value>(value));
}

/// Writes a `Ptr`, `Ref` or `optional` only when it holds something.
template <class Map, class Key, class Value>
void AddIfNotNull(Map& map, Key&& key, const Value& value) {
    if constexpr (requires { value.has_value(); }) {
        if (value) map.insert_or_assign(std::forward<Key>(key), *value);
    } else if (value) {
        map.insert_or_assign(std::forward<Key>(key), value);
    }
}

/// Calls `act` with the value of `key`, if there is one.
template <class Map, class Key, class F>
void SafeCall(const Map& map, const Key& key, F act) {
    const auto found = map.find(key);
    if (found != map.end()) std::invoke(act, found->second);
}

/// Calls `act` with the value of `key`, while the entry is still there, and then removes it; nothing happens
/// without the key.
template <class Map, class Key, class F>
requires requires {
    typename Map::mapped_type;
}
void Remove(Map& map, const Key& key, F act) {
    const auto found = map.find(key);
    if (found == map.end()) return;
    std::invoke(act, std::as_const(found->second));
    if (const auto again = map.find(key); again != map.end()) map.erase(again); // `act` may change the map
}

/// Appends to the key's list, which is made when the key is new.
template <class Key, class Value, class K>
void Add(MultiDictionary<Key, Value>& map, K&& key, Value value) {
    map[std::forward<K>(key)].push_back(std::move(value));
}

/// Extends the key's list one by one; no values leave the key out as it was.
template <class Key, class Value, class K>
void Add(MultiDictionary<Key, Value>& map, K&& key, const List<Value>& values) {
    for (const Value& value : values) Add(map, key, value);
}

/// Keys and values as the texts that `fmt` prints; of two keys with the same text, the later wins.
template <class Map>
Dictionary<string, string> ToDictionary(const Map& map) {
    Dictionary<string, string> texts;
    for (const auto& [key, value] : map)
        texts.insert_or_assign(fmt::format("{}", key), fmt::format("{}", value));
    return texts;
}

} // namespace kelm
