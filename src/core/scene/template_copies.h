#pragma once

#include "base/error.h"
#include "platform/scene/component.h"

// Copies of a template: an object of the layout, or one of its components. A copy has the template's type.

namespace kelm::KelmUtils {

template <class T>
Ref<T> CreateChild(const Ref<SceneNode>& parent, const Ref<T>& original) {
    return Instantiate(original, parent);
}

/// `count` copies of the template under `parent`. The copies start active, and the template is left
/// inactive whatever it was before.
template <class T>
List<Ref<T>> Instantiates(const Ref<T>& original, int count, const Ref<SceneNode>& parent) {
    if (count < 0) Throw(ErrorKind::Overflow, "{} copies", count);
    List<Ref<T>> copies(static_cast<size_t>(count));
    original->SetActive(true);
    for (Ref<T>& copy : copies) copy = Instantiate(original, parent);
    original->SetActive(false);
    return copies;
}

/// The same beside the template.
template <class T>
List<Ref<T>> Instantiates(const Ref<T>& original, int count) {
    return Instantiates(original, count, original->GetParent());
}

template <class T>
List<Ref<T>> CreateChildren(const Ref<SceneNode>& parent, const Ref<T>& original, int count) {
    return Instantiates(original, count, parent);
}

/// Looks for a `T` on `root` and below it, inactive objects too, and tells nothing of what it finds: a
/// search to step into while debugging a layout.
template <class T>
void NullCheck(const Ref<SceneNode>& root) {
    [[maybe_unused]] const Ref<T> found = root->GetComponentInChildren<T>(true);
}

} // namespace kelm::KelmUtils
