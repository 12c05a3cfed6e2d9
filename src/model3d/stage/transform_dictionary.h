#pragma once

#include <map>

#include "platform/scene/component.h"

namespace kelm {

/// Finds the nodes below its object by name. A name keeps the first node that it was given.
class TransformDictionary : public Component {
public:
    static constexpr string_view c_defaultName = "default";

    void Add(string_view key, const Ref<Transform>& transform);
    /// Adds the node under its own name, and makes it the entry "default".
    void SetDefaultTransform(const Ref<Transform>& transform);
    /// Adds the node and its active descendants, depth first.
    void SetAllTransform(const Ref<Transform>& transform);

    using Component::GetTransform;
    /// A name that is not listed is searched for, and remembered if found. Empty otherwise.
    Ref<Transform> GetTransform(string_view name, bool includeInactive = false);

private:
    std::map<string, Ref<Transform>, std::less<>> m_list{{string(c_defaultName), nullptr}};
};

} // namespace kelm
