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

    /// The value of the first pair with that key. Throws when there is none.
    const Value& operator[](const Key& key) const {
        for (const Pair& pair : m_list)
            if (pair.key == key) return pair.value;
        Throw(ErrorKind::KeyNotFound, "no pair has that key");
    }

    // As a dictionary for `SetActiveOnly`, which walks the pairs in their order and shows the first of a key.
    using key_type = Key;
    using mapped_type = Value;
    bool contains(const Key& key) const {
        return std::ranges::any_of(m_list, [&](const Pair& pair) { return pair.key == key; });
    }
    const Value& at(const Key& key) const { return (*this)[key]; }

    /// The pairs, in the order of the layout.
    auto begin() const { return m_list.begin(); }
    auto end() const { return m_list.end(); }

private:
    List<Pair> m_list;
    KELM_FIELDS(m_list)
};

} // namespace kelm
