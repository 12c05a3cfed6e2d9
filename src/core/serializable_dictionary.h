#pragma once

#include "base/fields.h"
#include "core/dictionary.h"

namespace kelm {

/// A dictionary that a layout fills. For a field `m_pages`:
///
///     <pages><list key="ALBUM" value="albumPage"/><list key="TOPIC" value="topicPage"/></pages>
template <class Key, class Value>
class SerializableDictionary {
public:
    KELM_RECORD(Pair, (Key, key), (Value, value));

    /// The value of the first pair with that key, searched in the pairs as they are now. Throws when there
    /// is none.
    const Value& operator[](const Key& key) const {
        for (const Pair& pair : mList)
            if (pair.key == key) return pair.value;
        Throw(ErrorKind::NullReference, "no pair has that key");
    }

    /// The pairs as a table, built on the first read that succeeds and never again: a later load of the
    /// pairs shows in `operator[]` but not here. A key that two pairs hold throws and leaves it unbuilt.
    const Dictionary<Key, Value>& Table() const {
        if (mTable) return *mTable;
        Dictionary<Key, Value> built;
        for (const Pair& pair : mList)
            if (!built.try_emplace(pair.key, pair.value).second)
                Throw(ErrorKind::Argument, "two pairs hold the same key");
        mTable = std::move(built);
        return *mTable;
    }

    // As a dictionary for `SerializableDictionaryExt::SetActive`, which walks the pairs in their order and
    // shows the first of a key.
    using key_type = Key;
    using mapped_type = Value;
    bool contains(const Key& key) const {
        return std::ranges::any_of(mList, [&](const Pair& pair) { return pair.key == key; });
    }
    const Value& at(const Key& key) const { return (*this)[key]; }

    /// The pairs, in the order of the layout.
    auto begin() const { return mList.begin(); }
    auto end() const { return mList.end(); }

private:
    List<Pair> mList;
    mutable optional<Dictionary<Key, Value>> mTable;
    KELM_FIELDS(mList)
};

} // namespace kelm
