#pragma once

// Component and tree helpers under the names that the screens call them by. A component search already takes
// a base class or an interface, so the `Interface` forms are the plain ones, and the `WithLog` forms behave
// as the plain ones too.

#include "core/scene/resources_utils.h"
#include "core/scene/scene_object_utils.h"

namespace kelm {

/// The member forms follow the reference first and so throw on an empty or destroyed one; these do nothing.
inline void SetActive(const Ref<SceneNode>& node, bool active) {
    if (node) node->SetActive(active);
}
inline void ToggleActive(const Ref<SceneNode>& node, bool active) {
    if (node) node->ToggleActive(active);
}

/// True for an empty reference and for one whose target is destroyed.
inline bool HasBeenDestroyed(const Ref<SceneNode>& node) {
    return !node;
}
inline bool IsNotNullOrInactive(const Ref<SceneNode>& node) {
    return !IsNullOrInactive(node);
}

/// A component goes alone, an object with all below it; both at the end of the frame. An empty reference
/// destroys nothing.
inline void DestroyObject(const Ref<Component>& component) {
    if (component) component->DestroyComponent();
}
inline void DestroyObject(const Ref<SceneObject>& object) {
    object->Destroy();
}
inline void DestroyIfNotNull(const Ref<SceneObject>& object) {
    if (object) object->Destroy();
}
inline void DestroySceneObjectIfExists(const Ref<SceneNode>& node) {
    DestroySceneObjectIfNotNull(node);
}

/// The first component of the class goes at the end of the frame; nothing happens if there is none.
template <class T>
void RemoveComponent(const Ref<SceneNode>& node) {
    if (const Ref<T> found = node->GetComponent<T>()) found->DestroyComponent();
}
template <class T>
void RemoveComponentImmediate(const Ref<SceneNode>& node) {
    if (const Ref<T> found = node->GetComponent<T>()) found->DestroyComponentImmediate();
}
template <class T>
void RemoveComponentsImmediate(const Ref<SceneNode>& node) {
    for (const auto& component : node->GetComponents<T>()) component->DestroyComponentImmediate();
}

// The four plain searches. Each is an object, so that the `WithLog` names below can be the same object.
template <class T>
inline constexpr auto GetComponentInterface =
    [](const Ref<SceneNode>& node) { return node->GetComponent<T>(); };
template <class T>
inline constexpr auto GetComponentInterfaces =
    [](const Ref<SceneNode>& node) { return node->GetComponents<T>(); };
template <class T>
inline constexpr auto GetComponentInterfaceInChildren =
    [](const Ref<SceneNode>& node, bool includeInactive = false) {
        return node->GetComponentInChildren<T>(includeInactive);
    };
template <class T>
inline constexpr auto GetComponentInterfacesInChildren =
    [](const Ref<SceneNode>& node, bool includeInactive = false) {
        return node->GetComponentsInChildren<T>(includeInactive);
    };
template <class T>
Ref<T> GetComponentInChildrenIncludeInactive(const Ref<SceneNode>& node) {
    return node->GetComponentInChildren<T>(true);
}
/// The first below the node, the node itself left out.
template <class T>
Ref<T> GetComponentInChildrenWithoutSelf(const Ref<SceneNode>& node) {
    const List<Ref<T>> all = GetComponentsInChildrenWithoutSelf<T>(node);
    return all.empty() ? nullptr : all.front();
}

inline void SetLocalPositionXIfNotNull(const Ref<SceneNode>& node, float x) {
    if (node) node->SetLocalPositionX(x);
}

/// Empty for an empty node.
inline Ref<SceneObject> SafeFindSceneObject(const Ref<SceneNode>& node, string_view path) {
    return node ? node->FindSceneObject(path) : nullptr;
}
template <class T>
Ref<T> FindInterface(const Ref<SceneNode>& node, string_view path) {
    return node->FindComponent<T>(path);
}

/// The component of a child that must exist; throws if it does not.
template <class T>
Ref<T> FindChildComponent(const Ref<SceneNode>& node, string_view name) {
    return node->Find(name)->template GetComponent<T>();
}
/// The component of a child, added if it has none; empty if there is no such child.
template <class T>
Ref<T> SafeGetComponentAtName(const Ref<SceneNode>& node, string_view name) {
    const Ref<Transform> child = node->Find(name);
    return child ? child->template SafeGetComponent<T>() : nullptr;
}

// The product of one axis of the local scales up to the root, rotations ignored.
inline float GetGlobalScaleX(const Ref<SceneNode>& node) {
    return node->GetGlobalScale().x;
}
inline float GetGlobalScaleY(const Ref<SceneNode>& node) {
    return node->GetGlobalScale().y;
}
inline float GetGlobalScaleZ(const Ref<SceneNode>& node) {
    return node->GetGlobalScale().z;
}

inline Ref<Transform> FindWithLog(const Ref<SceneNode>& node, string_view path) {
    return node->Find(path);
}
inline Ref<Transform> FindChildWithLog(const Ref<SceneNode>& node, string_view name) {
    return node->Find(name);
}
inline Ref<SceneObject> FindSceneObjectWithLog(const Ref<SceneNode>& node, string_view path) {
    return node->FindSceneObject(path);
}
inline Ref<SceneObject> FindDeepWithLog(const Ref<SceneNode>& node, string_view name,
                                        bool includeInactive = false) {
    return node->FindDeep(name, includeInactive);
}
template <class T>
inline constexpr const auto& GetComponentWithLog = GetComponentInterface<T>;
template <class T>
inline constexpr const auto& GetComponentsWithLog = GetComponentInterfaces<T>;
template <class T>
inline constexpr const auto& GetComponentInChildrenWithLog = GetComponentInterfaceInChildren<T>;
template <class T>
inline constexpr const auto& GetComponentsInChildrenWithLog = GetComponentInterfacesInChildren<T>;
/// Active objects only.
template <class T>
List<Ref<T>> GetComponentsInChildrenWithoutSelfWithLog(const Ref<SceneNode>& node) {
    return GetComponentsInChildrenWithoutSelf<T>(node);
}
template <class T>
Ref<T> FindComponentWithLog(const Ref<SceneNode>& node, string_view path) {
    return node->FindComponent<T>(path);
}
template <class T>
Ref<T> FindChildComponentWithLog(const Ref<SceneNode>& node, string_view name) {
    return FindChildComponent<T>(node, name);
}

namespace SceneObjectUtils {

/// The components of a class or interface, inactive ones too.
template <class T>
List<Ref<T>> FindObjectsOfTypeAll() {
    return ResourcesUtils::FindObjectsOfTypeAll<T>();
}
template <class T>
Ref<T> FindObjectOfInterface() {
    return FindObjectOfType<T>();
}
template <class T>
List<Ref<T>> FindObjectsOfInterface() {
    return FindObjectsOfType<T>();
}

/// One active object with the tag, or nothing.
inline Ref<SceneObject> FindSceneObjectWithTag(string_view tag) {
    const List<Ref<SceneObject>> all = FindWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

inline Ref<SceneObject> FindWithLog(string_view name) {
    return Find(name);
}
inline Ref<SceneObject> FindSceneObjectWithTagWithLog(string_view tag) {
    return FindSceneObjectWithTag(tag);
}
inline List<Ref<SceneObject>> FindSceneObjectsWithTagWithLog(string_view tag) {
    return FindWithTag(tag);
}
template <class T>
Ref<T> FindComponentWithLog(string_view name) {
    return FindComponent<T>(name);
}
template <class T>
Ref<T> FindObjectOfTypeWithLog() {
    return FindObjectOfType<T>();
}
template <class T>
List<Ref<T>> FindObjectsOfTypeWithLog() {
    return FindObjectsOfType<T>();
}

} // namespace SceneObjectUtils
// The free helpers under the names of the classes that callers know them by; the rest are members of
// `SceneNode`.
namespace ComponentExtensions {
using kelm::DestroyObject;
using kelm::DestroySceneObjectIfExists;
using kelm::DestroySceneObjectIfNotNull;
using kelm::FindComponentWithLog;
using kelm::FindDeepWithLog;
using kelm::FindInterface;
using kelm::FindSceneObjectWithLog;
using kelm::FindWithLog;
using kelm::GetComponentInChildrenIncludeInactive;
using kelm::GetComponentInChildrenWithLog;
using kelm::GetComponentInChildrenWithoutSelf;
using kelm::GetComponentInterface;
using kelm::GetComponentInterfaceInChildren;
using kelm::GetComponentInterfaces;
using kelm::GetComponentInterfacesInChildren;
using kelm::GetComponentsInChildrenWithLog;
using kelm::GetComponentsInChildrenWithoutSelf;
using kelm::GetComponentsInChildrenWithoutSelfWithLog;
using kelm::GetComponentsWithLog;
using kelm::GetComponentWithLog;
using kelm::GetGlobalScaleX;
using kelm::GetGlobalScaleY;
using kelm::GetGlobalScaleZ;
using kelm::HasBeenDestroyed;
using kelm::HasMissingScript;
using kelm::RemoveComponent;
using kelm::RemoveComponentImmediate;
using kelm::RemoveComponents;
using kelm::RemoveComponentsImmediate;
using kelm::SafeFindComponent;
using kelm::SafeFindSceneObject;
using kelm::SetActive;
using kelm::SetActiveIfNotNull;
using kelm::SetLocalPositionXIfNotNull;
using kelm::ToggleActive;
using kelm::ToggleActiveIfNotNull;
} // namespace ComponentExtensions

namespace SceneObjectExtensions {
using kelm::DestoryIfExist;
using kelm::DestroyIfNotNull;
using kelm::GetAllParent;
using kelm::GetComponentInChildrenWithLog;
using kelm::GetComponentsInChildrenWithLog;
using kelm::GetComponentsInChildrenWithoutSelf;
using kelm::GetComponentsInChildrenWithoutSelfWithLog;
using kelm::HasMissingScript;
using kelm::IsNotNullOrInactive;
using kelm::IsNullOrInactive;
using kelm::RemoveComponent;
using kelm::RemoveComponentImmediate;
using kelm::RemoveComponents;
using kelm::SafeFindComponent;
using kelm::SafeFindSceneObject;
using kelm::SafeGetComponent;
using kelm::SafeSetActive;
using kelm::SearchDeep;
using kelm::SetActiveIfNotNull;
using kelm::ToggleActive;
using kelm::ToggleActiveIfNotNull;
} // namespace SceneObjectExtensions

namespace TransformExtensions {
using kelm::DestroyAllChild;
using kelm::Find;
using kelm::FindChildComponent;
using kelm::FindChildComponentWithLog;
using kelm::FindChildWithLog;
using kelm::FindParent;
using kelm::GetAllChild;
using kelm::GetAllChild_Deep;
using kelm::GetAllParent;
using kelm::GetGlobalPosition;
using kelm::Round;
using kelm::RoundLocalEulerAngles;
using kelm::RoundLocalPosition;
using kelm::RoundLocalScale;
using kelm::SafeGetComponentAtName;
using kelm::SetLossyScale;
} // namespace TransformExtensions

} // namespace kelm
