#pragma once

#include "base/error.h"
#include "base/list.h"
#include "base/ptr.h"
#include "base/types.h"
#include "core/checked_walk.h"
#include "core/format.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <ranges>
#include <span>
#include <unordered_map>
#include <utility>
#include <variant>

namespace kelm {

namespace detail {
/// Where a dictionary finds its keys: an ordered index by `<`, or, given a hash and an equality, a hashed
/// one.
template <class Key, class At, class Hash, class Equal>
struct DictionaryIndex {
    using type = std::unordered_map<Key, At, Hash, Equal>;
};
template <class Key, class At>
struct DictionaryIndex<Key, At, void, void> {
    using type = std::map<Key, At, std::less<>>;
};
} // namespace detail

/// A map that walks its entries in the order they were added, as long as none was removed; a removed
/// entry leaves the others in their order. Keys are looked up through an ordered index, so a key type needs
/// `<`, and a lookup may take anything that compares with the key (a `string_view` for a `string`); with a
/// `Hash` and an `Equal`, given at construction, through a hashed index by those instead.
/// A walk is checked (core/checked_walk.h): adding, replacing, removing or clearing during it makes its next
/// step throw. `erase` of an iterator gives one that walks on.
template <class Key, class Value, class Hash = void, class Equal = void>
class Dictionary {
    using Entries = std::list<std::pair<const Key, Value>>;
    using Index = typename detail::DictionaryIndex<Key, typename Entries::iterator, Hash, Equal>::type;
    static constexpr bool IS_HASHED = !std::is_void_v<Hash>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using size_type = size_t;
    using iterator = CheckedIterator<typename Entries::iterator>;
    using const_iterator = CheckedIterator<typename Entries::const_iterator>;

    Dictionary() = default;
    /// Keys found by `hash` and `equal`, which must agree: equal keys hash alike.
    template <class H = Hash, class E = Equal>
    requires(IS_HASHED) Dictionary(H hash, E equal) : m_index(0, std::move(hash), std::move(equal)) {}
    Dictionary(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) insert_or_assign(entry.first, entry.second);
    }
    Dictionary(const Dictionary& other) : m_index(EmptyLike(other.m_index)) {
        for (const value_type& entry : other) try_emplace(entry.first, entry.second);
    }
    /// The entries move over; a walk of `other` then stops at its next step.
    Dictionary(Dictionary&& other) noexcept
        : m_entries(std::move(other.m_entries)), m_index(std::move(other.m_index)) {
        other.Changed();
    }
    Dictionary& operator=(const Dictionary& other) {
        if (this != &other) *this = Dictionary(other);
        return *this;
    }
    Dictionary& operator=(Dictionary&& other) noexcept {
        m_entries = std::move(other.m_entries);
        m_index = std::move(other.m_index);
        Changed();
        other.Changed();
        return *this;
    }

    iterator begin() { return Walk(m_entries.begin()); }
    iterator end() { return Walk(m_entries.end()); }
    const_iterator begin() const { return Walk(m_entries.cbegin()); }
    const_iterator end() const { return Walk(m_entries.cend()); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() {
        m_index.clear();
        m_entries.clear();
        Changed();
    }

    template <class K>
    iterator find(const K& key) {
        const auto found = m_index.find(key);
        return found == m_index.end() ? end() : Walk(found->second);
    }
    template <class K>
    const_iterator find(const K& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? end() : Walk(typename Entries::const_iterator(found->second));
    }
    template <class K>
    bool contains(const K& key) const {
        return m_index.contains(key);
    }
    template <class K>
    size_t count(const K& key) const {
        return contains(key) ? 1 : 0;
    }
    /// Throws when the key is missing.
    template <class K>
    Value& at(const K& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) Throw(ErrorKind::KeyNotFound, "the dictionary has no such key");
        return found->second->second;
    }
    template <class K>
    const Value& at(const K& key) const {
        return const_cast<Dictionary&>(*this).at(key);
    }
    /// Adds the key with a value of its own when it is missing.
    template <class K>
    Value& operator[](K&& key) {
        return try_emplace(std::forward<K>(key)).first->second;
    }

    /// Adds the entry at the end unless the key is there; an entry that is there keeps its value.
    template <class K, class... Args>
    std::pair<iterator, bool> try_emplace(K&& key, Args&&... args) {
        if (const auto found = m_index.find(key); found != m_index.end()) return {Walk(found->second), false};
        Key owned(std::forward<K>(key));
        m_entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(owned),
                               std::forward_as_tuple(std::forward<Args>(args)...));
        m_index.emplace(std::move(owned), std::prev(m_entries.end()));
        Changed();
        return {Walk(std::prev(m_entries.end())), true};
    }
    /// Replacing a value is a change too.
    template <class K, class V>
    std::pair<iterator, bool> insert_or_assign(K&& key, V&& value) {
        auto [at, added] = try_emplace(std::forward<K>(key), std::forward<V>(value));
        if (!added) {
            at->second = std::forward<V>(value);
            Changed();
        }
        return {Walk(at.Unchecked()), added};
    }
    template <class K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value) {
        return try_emplace(std::forward<K>(key), std::forward<V>(value));
    }
    std::pair<iterator, bool> insert(const value_type& entry) {
        return try_emplace(entry.first, entry.second);
    }

    template <class K>
    requires(!std::same_as<std::remove_cvref_t<K>, iterator> &&
             !std::same_as<std::remove_cvref_t<K>, const_iterator>) size_t erase(const K& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) return 0;
        m_entries.erase(found->second);
        m_index.erase(found);
        Changed();
        return 1;
    }
    iterator erase(const_iterator at) {
        m_index.erase(m_index.find(at->first));
        const auto next = m_entries.erase(at.Unchecked());
        Changed();
        return Walk(next);
    }
    iterator erase(iterator at) { return erase(const_iterator(at)); }

    /// The same keys with equal values, in any order.
    bool operator==(const Dictionary& other) const {
        return size() == other.size() && std::ranges::all_of(*this, [&](const value_type& entry) {
                   const auto found = other.find(entry.first);
                   return found != other.end() && found->second == entry.second;
               });
    }

private:
    template <class At>
    CheckedIterator<At> Walk(At at) const {
        return CheckedIterator<At>(at, &m_changes);
    }
    void Changed() { ++m_changes; }
    /// An empty index that finds keys as `index` does.
    static Index EmptyLike(const Index& index) {
        if constexpr (IS_HASHED) {
            return Index(0, index.hash_function(), index.key_eq());
        } else {
            return Index();
        }
    }

    Entries m_entries;
    Index m_index;
    u64 m_changes = 0;
};

/// One key, many values in the order they were added. The game keeps, for example, the voice lines of each
/// voice group in one. Keys are found by an equality, the key type's own unless a comparer (with `Equals`
/// and a `GetHashCode` that agrees with it, as `EnumComparer`) is given, and stay in the order they came; the
/// lists are shared with whoever holds them. A walk of the keys, the lists or the pairs is checked: a key
/// added, replaced or removed during it makes its next step throw, while a value added to a key that is there
/// changes only that key's list.
template <class Key, class Value>
class MultiDictionary {
    using KeyHash = std::function<size_t(const Key&)>;
    using KeyEquals = std::function<bool(const Key&, const Key&)>;
    using Entries = Dictionary<Key, Ptr<List<Value>>, KeyHash, KeyEquals>;

public:
    using key_type = Key;
    /// A key's own list, shared, as the dictionary helpers (`GetOrDefault`, `SafeCall`, `Remove`) hand it on.
    using mapped_type = Ptr<List<Value>>;
    using Pair = std::pair<Key, List<Value>>;

    MultiDictionary() : _dic(KeyHash(std::hash<Key>()), KeyEquals(std::equal_to<Key>())) {}
    template <class Comparer>
    requires requires(const Comparer& comparer, const Key& key) {
        comparer.Equals(key, key);
        comparer.GetHashCode(key);
    }
    explicit MultiDictionary(Comparer comparer)
        : _dic(KeyHash([comparer](const Key& key) { return static_cast<size_t>(comparer.GetHashCode(key)); }),
               KeyEquals([comparer](const Key& a, const Key& b) { return bool(comparer.Equals(a, b)); })) {}

    /// Appends to the key's list, which is made when the key is new. A value may come several times.
    void Add(const Key& key, Value value) {
        if (!ContainsKey(key)) _dic.try_emplace(key, New<List<Value>>());
        _dic.at(key)->push_back(std::move(value));
    }
    /// Extends the key's list one value at a time; no values leave the key out as it was. The key's own list
    /// given as `values` is walked as any list being changed is: its first value is appended, from a copy,
    /// and the next step throws; an empty one adds nothing.
    void Add(const Key& key, const List<Value>& values) {
        if (const auto found = _dic.find(key); found != _dic.end() && found->second.Get() == &values) {
            if (values.empty()) return;
            Value first = values.front();
            found->second->push_back(std::move(first));
            Throw(ErrorKind::InvalidOperation, "a key's list was changed while it was added to itself");
        }
        for (const Value& value : values) Add(key, value);
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    /// The key's own list, not a copy. Throws when the key is missing, and adds nothing.
    List<Value>& operator[](const Key& key) const {
        const auto found = _dic.find(key);
        if (found == _dic.end()) Throw(ErrorKind::KeyNotFound, "the multi-dictionary has no such key");
        return *found->second;
    }
    /// Stores `values` itself as the key's list, adding or replacing: the caller's list is shared from then
    /// on.
    void SetItem(const Key& key, Ptr<List<Value>> values) { _dic.insert_or_assign(key, std::move(values)); }

    bool ContainsKey(const Key& key) const { return _dic.contains(key); }
    /// The key's own list, shared, or an empty handle when the key is missing.
    bool TryGetValue(const Key& key, Ptr<List<Value>>& values) const {
        const auto found = _dic.find(key);
        values = found == _dic.end() ? nullptr : found->second;
        return found != _dic.end();
    }
    /// Takes the key out with all its values; true when it was there.
    template <std::convertible_to<Key> K>
    bool Remove(const K& key) {
        return _dic.erase(Key(key)) == 1;
    }
    /// Takes the pair's key out, whatever the pair's list holds.
    bool Remove(const Pair& pair) { return Remove<Key>(pair.first); }
    void Clear() { _dic.clear(); }

    /// Live views of the keys and of the lists, one list per key; the lists are the key's own.
    auto Keys() const { return std::views::keys(Walk(this)); }
    auto Values() const {
        return std::views::values(Walk(this)) |
               std::views::transform([](const Ptr<List<Value>>& values) -> List<Value>& { return *values; });
    }
    /// The number of keys, not of values.
    int Count() const { return static_cast<int>(_dic.size()); }
    size_t size() const { return _dic.size(); }
    bool IsReadOnly() const { return false; }
    [[noreturn]] bool Contains(const Pair&) const {
        Throw(ErrorKind::NotImplemented, "a multi-dictionary does not look up pairs");
    }
    [[noreturn]] void CopyTo(std::span<Pair>, int) const {
        Throw(ErrorKind::NotImplemented, "a multi-dictionary does not copy its pairs out");
    }

    /// The pairs of a key and its own list, in the dictionary's order: the order the keys came, as long as
    /// none was removed.
    auto begin() const { return _dic.begin(); }
    auto end() const { return _dic.end(); }
    /// The entry of a key, or `end()`, for the dictionary helpers.
    auto find(const Key& key) const { return _dic.find(key); }
    void erase(const typename Entries::const_iterator& entry) { _dic.erase(entry); }
    /// Equal keys in the same order, with equal values.
    bool operator==(const MultiDictionary& other) const {
        return std::ranges::equal(_dic, other._dic, [](const auto& a, const auto& b) {
            return a.first == b.first && *a.second == *b.second;
        });
    }

private:
    /// The pairs as a view, walked afresh each time.
    class Walk : public std::ranges::view_interface<Walk> {
    public:
        Walk() = default;
        explicit Walk(const MultiDictionary* owner) : m_owner(owner) {}
        auto begin() const { return m_owner->begin(); }
        auto end() const { return m_owner->end(); }

    private:
        const MultiDictionary* m_owner = nullptr;
    };

    Entries _dic;
};

/// A value of any of the kinds that the game keys or stores in an untyped table; `monostate` is absent.
using HashtableValue = std::variant<std::monostate, bool, i32, i64, u32, u64, float, double, string>;
/// A table whose keys and values may be of different kinds: 1 and "1" are two keys. A value may be absent, a
/// key may not: every write refuses one with an argument error.
class Hashtable : public Dictionary<HashtableValue, HashtableValue> {
public:
    using Base = Dictionary<HashtableValue, HashtableValue>;

    Hashtable() = default;
    Hashtable(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) insert_or_assign(key, value);
    }

    template <class K>
    HashtableValue& operator[](K&& key) {
        return Base::operator[](Present(std::forward<K>(key)));
    }
    template <class K, class... Args>
    std::pair<iterator, bool> try_emplace(K&& key, Args&&... args) {
        return Base::try_emplace(Present(std::forward<K>(key)), std::forward<Args>(args)...);
    }
    template <class K, class V>
    std::pair<iterator, bool> insert_or_assign(K&& key, V&& value) {
        return Base::insert_or_assign(Present(std::forward<K>(key)), std::forward<V>(value));
    }
    template <class K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value) {
        return try_emplace(std::forward<K>(key), std::forward<V>(value));
    }
    std::pair<iterator, bool> insert(const value_type& entry) {
        return try_emplace(entry.first, entry.second);
    }

private:
    static HashtableValue Present(HashtableValue key) {
        if (std::holds_alternative<std::monostate>(key)) Throw(ErrorKind::Argument, "a table key is absent");
        return key;
    }
};

/// The standard text of a value; an absent one throws.
string ToText(const HashtableValue& value);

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
requires(!std::same_as<Map, Hashtable>) void AddIfNotNull(Map& map, Key&& key, const Value& value) {
    if constexpr (requires { value.has_value(); }) {
        if (value) map.insert_or_assign(std::forward<Key>(key), *value);
    } else if (value) {
        map.insert_or_assign(std::forward<Key>(key), value);
    }
}
/// Writes a present value; only the value is tested.
inline void AddIfNotNull(Hashtable& table, HashtableValue key, HashtableValue value) {
    if (!std::holds_alternative<std::monostate>(value))
        table.insert_or_assign(std::move(key), std::move(value));
}

/// Clears a map that is there; a null one is passed over.
template <class Map>
void ClearIfNotNull(Map* map) {
    if (map) map->clear();
}

/// Calls `act` with the value of `key`, if there is one; an absent `act` fails only then.
template <class Map, class Key, class F>
void SafeCall(const Map& map, const Key& key, F act) {
    const auto found = map.find(key);
    if (found == map.end()) return;
    detail::RequireCallback(act);
    std::invoke(act, found->second);
}

/// Calls `act` with the value of `key`, while the entry is still there, and then removes it; nothing happens
/// without the key. An `act` that fails, or is absent, leaves the entry.
template <class Map, class Key, class F>
requires requires {
    typename Map::mapped_type;
}
void Remove(Map& map, const Key& key, F act) {
    const auto found = map.find(key);
    if (found == map.end()) return;
    detail::RequireCallback(act);
    std::invoke(act, std::as_const(found->second));
    if (const auto again = map.find(key); again != map.end()) map.erase(again); // `act` may change the map
}

/// Every entry, key for key, in the map's order.
template <class Map>
Hashtable ToHashtable(const Map& map) {
    Hashtable table;
    for (const auto& [key, value] : map) table.insert_or_assign(HashtableValue(key), HashtableValue(value));
    return table;
}

/// Keys and values as their standard texts ("True", a float to 7 digits), in the map's order; of two keys
/// with the same text, the later wins.
template <class Map>
Dictionary<string, string> ToDictionary(const Map& map) {
    Dictionary<string, string> texts;
    for (const auto& [key, value] : map) {
        if constexpr (std::same_as<Map, Hashtable>) {
            texts.insert_or_assign(ToText(key), ToText(value));
        } else {
            texts.insert_or_assign(FormatArg(key).ToString(), FormatArg(value).ToString());
        }
    }
    return texts;
}

} // namespace kelm
