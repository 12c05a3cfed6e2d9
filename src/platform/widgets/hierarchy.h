#pragma once

// Walks over scene objects that allocate nothing. The visitor must not change the hierarchy.

#include "platform/scene/component.h"

namespace kelm {

template <class Visit>
void ForEachChild(const SceneObject& object, Visit visit) {
    for (const auto& child : object.ChildObjects()) visit(*child);
}

template <class T, class Visit>
void ForEachComponent(const SceneObject& object, Visit visit) {
    for (const auto& component : object.Components()) {
        if (T* found = dynamic_cast<T*>(&*component)) visit(*found);
    }
}

/// Null if the object has none.
template <class T>
T* ComponentOf(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (T* found = dynamic_cast<T*>(&*component)) return found;
    }
    return nullptr;
}

} // namespace kelm
