#pragma once

#include "base/error.h"
#include "base/list.h"
#include "core/enums/position_type.h"

#include <utility>

namespace kelm {

/// Values by position, kept in the order they were added: the readers of a co-op live's record walk its
/// seats in that order (the room's members first, then the computer's seats).
template <class Value>
class PositionDictionary {
public:
    using Entry = std::pair<POSITION_TYPE, Value>;

    /// A position that is there keeps its value.
    void Add(POSITION_TYPE position, Value value) {
        if (!Find(position)) m_entries.emplace_back(position, std::move(value));
    }
    /// Empty for a position that is not there.
    const Value* Find(POSITION_TYPE position) const {
        for (const Entry& entry : m_entries)
            if (entry.first == position) return &entry.second;
        return nullptr;
    }
    /// Throws for a position that is not there.
    const Value& At(POSITION_TYPE position) const {
        if (const Value* value = Find(position)) return *value;
        Throw(ErrorKind::Index, "no entry for {}", position);
    }
    bool ContainsKey(POSITION_TYPE position) const { return Find(position) != nullptr; }
    size_t Count() const { return m_entries.size(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    List<Entry> m_entries;
};

} // namespace kelm
