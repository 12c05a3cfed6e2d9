/*
 * Keeps a map from names to nodes, filled by a walk down the active nodes and later by each search
 * that succeeds.
 */
#include "model3d/stage/transform_dictionary.h"

namespace kelm {

KELM_COMPONENT(TransformDictionary)

void TransformDictionary::Add(string_view key, const Ref<Transform>& transform) {
    m_list.try_emplace(string(key), transform);
}

void TransformDictionary::SetDefaultTransform(const Ref<Transform>& transform) {
    Add(transform->Name(), transform);
    // Assigned, since the map starts with this key set to null and `Add` would leave that null in
    // place.
    m_list[string(c_defaultName)] = transform;
}

void TransformDictionary::SetAllTransform(const Ref<Transform>& transform) {
    Add(transform->Name(), transform);
    for (const Ref<Transform>& child : transform->GetAllChild())
        if (child->IsActiveSelf()) SetAllTransform(child);
}

Ref<Transform> TransformDictionary::GetTransform(string_view name, bool includeInactive) {
    // A listed node is returned whatever `includeInactive` says, even if it has been switched off
    // since.
    if (const auto listed = m_list.find(name); listed != m_list.end()) return listed->second;
    const Ref<SceneObject> found = FindDeep(name, includeInactive);
    if (!found) return nullptr;
    Add(name, found->GetTransform());
    return found->GetTransform();
}

} // namespace kelm
