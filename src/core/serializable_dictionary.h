#pragma once

#include "base/fields.h"
#include "core/checked_walk.h"
#include "core/dictionary.h"

#include <concepts>

namespace kelm {

/// One pair of a `SerializableDictionary`, as a layout writes it: `<list key="ALBUM" value="albumPage"/>`.
/// Only loading changes a pair once it is made. Each dictionary derives its own pair type from it:
///
///     struct PagePair : SerializableKeyValuePair<string, Ref<SceneObject>> {
///         PagePair() = default;
///         PagePair(string key, Ref<SceneObject> value) : SerializableKeyValuePair(std::move(key), value) {}
///     };
template <class TKey, class TValue>
class SerializableKeyValuePair {
public:
    const TKey& Key() const { return mKey; }
    const TValue& Value() const { return mValue; }

    template <class Sink>
    void DescribeFields(Sink& sink) {
        sink.Add(mKey, "key");
        sink.Add(mValue, "value");
    }

protected:
    SerializableKeyValuePair() = default;
    SerializableKeyValuePair(TKey key, TValue value) : mKey(std::move(key)), mValue(std::move(value)) {}

private:
    TKey mKey{};
    TValue mValue{};
};

/// A dictionary that a layout fills, through a class derived from it that names its pair type:
/// `struct Pages : SerializableDictionary<string, Ref<SceneObject>, PagePair> {};`. For a field `m_pages`:
///
///     <pages><list key="ALBUM" value="albumPage"/><list key="TOPIC" value="topicPage"/></pages>
template <class TKey, class TValue, class TPair>
requires std::derived_from<TPair, SerializableKeyValuePair<TKey, TValue>> && std::default_initializable<TPair>
class SerializableDictionary {
public:
    /// The value of the first pair with that key, searched in the pairs as they are now. Throws when there
    /// is none.
    const TValue& operator[](const TKey& key) const {
        for (const TPair& pair : mList)
            if (pair.Key() == key) return pair.Value();
        Throw(ErrorKind::NullReference, "no pair has that key");
    }

    /// The pairs as a table, built on the first read that succeeds and never again: a later load of the
    /// pairs shows in `operator[]` but not here. A key that two pairs hold throws and leaves it unbuilt.
    const Dictionary<TKey, TValue>& Table() const {
        if (mTable) return *mTable;
        Dictionary<TKey, TValue> built;
        for (const TPair& pair : mList)
            if (!built.try_emplace(pair.Key(), pair.Value()).second)
                Throw(ErrorKind::Argument, "two pairs hold the same key");
        mTable = std::move(built);
        return *mTable;
    }

    // As a dictionary for `SerializableDictionaryExt::SetActive`, which walks the pairs in their order and
    // shows the first of a key.
    using key_type = TKey;
    using mapped_type = TValue;
    bool contains(const TKey& key) const {
        return std::ranges::any_of(mList, [&](const TPair& pair) { return pair.Key() == key; });
    }
    const TValue& at(const TKey& key) const { return (*this)[key]; }

    /// The pairs, in the order of the layout. A load of the pairs during the walk, of any count, makes its
    /// next step throw.
    auto begin() const { return mList.begin(); }
    auto end() const { return mList.end(); }

protected:
    SerializableDictionary() = default;

private:
    CountedList<TPair> mList;
    mutable optional<Dictionary<TKey, TValue>> mTable;
    KELM_FIELDS(mList)
};

} // namespace kelm
