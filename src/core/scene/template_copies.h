#pragma once

#include "platform/scene/component.h"

// Copies of a template: an object of the layout, or one of its components. A copy has the template's type.

namespace kelm::KelmUtils {

template <class T>
Ref<T> CreateChild(const Ref<SceneNode>& parent, const Ref<T>& original) {
    return Instantiate(original, parent);
}

/// The copies start active, and the template is left inactive.
template <class T>
List<Ref<T>> CreateChildren(const Ref<SceneNode>& parent, const Ref<T>& original, int count) {
    List<Ref<T>> copies;
    original->SetActive(true);
    for (int i = 0; i < count; ++i) copies.push_back(Instantiate(original, parent));
    original->SetActive(false);
    return copies;
}

/// The same beside the template.
template <class T>
List<Ref<T>> Instantiates(const Ref<T>& original, int count) {
    return CreateChildren(original->GetParent(), original, count);
}

/// Looks for a `T` on `root` and below it, inactive objects too, and tells nothing of what it finds: a
/// search to step into while debugging a layout.
template <class T>
void NullCheck(const Ref<SceneNode>& root) {
    [[maybe_unused]] const Ref<T> found = root->GetComponentInChildren<T>(true);
}

} // namespace kelm::KelmUtils
