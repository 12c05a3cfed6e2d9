#pragma once

// Helpers over scene objects that the game needs less often than the members of `SceneNode`.

#include "core/scene/cachable_behaviour.h"
#include "core/scene/resources_utils.h"
#include "platform/scene/component_type.h"
#include "platform/scene/scenes.h"

namespace kelm {

class Layout;

/// The chain of a node's ancestors, nearest first, the node itself left out. Nothing is read until it is
/// walked, and each step reads the parent of the last one, so a walk sees the tree as it is then.
class ParentChain {
public:
    class iterator {
    public:
        using value_type = Ref<Transform>;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(Ref<Transform> at) : m_at(std::move(at)) {}
        const Ref<Transform>& operator*() const { return m_at; }
        iterator& operator++() {
            m_at = m_at->GetParent();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const iterator& other) const { return m_at == other.m_at; }

    private:
        Ref<Transform> m_at;
    };

    explicit ParentChain(Ref<SceneNode> node) : m_node(std::move(node)) {}
    /// Starts again from the node on every walk.
    iterator begin() const { return iterator(m_node->GetParent()); }
    iterator end() const { return {}; }

private:
    Ref<SceneNode> m_node;
};

/// Nearest first; empty for a root.
inline ParentChain GetAllParent(const Ref<Transform>& transform) {
    return ParentChain(transform);
}
/// The objects above, nearest first and the root last, read at once; empty for a root.
List<Ref<SceneObject>> GetAllParent(const Ref<SceneObject>& object);
/// True when an entry of the object's component list is empty or destroyed.
bool HasMissingScript(const Ref<SceneNode>& node);
/// The first component of a class known only at run time, or of a class derived from it; one of that class is
/// added when there is none.
Ref<Component> SafeGetComponent(const Ref<SceneNode>& node, const ComponentType& type);
/// The first of that name from the node itself upwards; empty for an empty node.
Ref<Transform> FindParent(const Ref<SceneNode>& node, string_view name);
/// True for an object that a `SearchDeep` wants.
using SearchDiscriminant = Func<bool(Ref<SceneObject>)>;
/// The node's object and its descendants that pass the test, asked of each as the walk visits it, in the
/// order of `FindDeep`.
List<Ref<SceneObject>> SearchDeep(const Ref<SceneNode>& node, const SearchDiscriminant& isWanted,
                                  bool includeInactive = false);
/// Sets the flag of the object at `path`, if both exist.
void SafeSetActive(const Ref<SceneNode>& node, string_view path, bool active);
/// Destroys every object of that name; the list stays as it is.
void DestoryIfExist(const List<Ref<SceneObject>>& objects, string_view name);

/// The direct children, inactive ones too, that `isWanted` accepts; it is asked once per child, in order.
template <std::predicate<const Ref<Transform>&> F>
List<Ref<Transform>> GetAllChild(const Ref<SceneNode>& node, F isWanted) {
    List<Ref<Transform>> children = node->GetAllChild(true);
    std::erase_if(children, [&](const Ref<Transform>& child) { return !std::invoke(isWanted, child); });
    return children;
}
/// Every descendant, the node left out, depth first with parents before children.
List<Ref<Transform>> GetAllChild_Deep(const Ref<SceneNode>& node, bool includeInactive = true);
/// The child of that name or path; empty too when `includeInactive` is false and the child is not active in
/// the hierarchy.
Ref<Transform> Find(const Ref<SceneNode>& node, string_view name, bool includeInactive);
/// The sum of the local positions up to the root, rotations and scales left out; 0 for an empty node.
Vec3 GetGlobalPosition(const Ref<SceneNode>& node);
/// Destroys every child at the end of the frame; nothing for an empty node.
void DestroyAllChild(const Ref<SceneNode>& node);

/// The local scale that gives this world scale under the parent's, divided axis by axis without a test.
void SetLossyScale(const Ref<SceneNode>& node, const Vec3& scale);
/// Rounds the local position, angles and scale to whole numbers, halves to even.
void Round(const Ref<SceneNode>& node);
void RoundLocalPosition(const Ref<SceneNode>& node);
void RoundLocalEulerAngles(const Ref<SceneNode>& node);
void RoundLocalScale(const Ref<SceneNode>& node);

/// The component of the object at `path`, added if it has none; empty if there is no such object.
template <class T>
Ref<T> SafeFindComponent(const Ref<SceneNode>& node, string_view path) {
    const Ref<SceneObject> object = node->FindSceneObject(path);
    return object ? object->SafeGetComponent<T>() : nullptr;
}

template <class T>
List<Ref<T>> GetComponentsInChildrenWithoutSelf(const Ref<SceneNode>& node, bool includeInactive = false) {
    List<Ref<T>> all;
    for (const auto& child : node->GetAllChild())
        for (const auto& found : child->GetComponentsInChildren<T>(includeInactive)) all.push_back(found);
    return all;
}

/// Removes every component of the class at the end of the frame.
template <class T>
void RemoveComponents(const Ref<SceneNode>& node) {
    for (const auto& component : node->GetComponents<T>()) component->DestroyComponent();
}

/// Queries over all loaded scenes, and cloning.
namespace SceneObjectUtils {

/// These see active objects only.
bool Exists(string_view name);
Ref<SceneObject> Find(string_view name);
List<Ref<SceneObject>> FindWithTag(string_view tag);
List<Ref<SceneObject>> GetRootList();
void DestoryIfExist(string_view name);
void DestroyImmediateIfExist(string_view name);

/// Every loaded scene object, inactive ones too, but those whose hide flags are exactly 8 (not editable) or
/// exactly 61 (kept out of the hierarchy, the saves and unloading): a value that holds other bits too stays.
List<Ref<SceneObject>> FindAllInScene();
/// Every loaded scene object, inactive ones too, whose component list holds an absent entry.
List<Ref<SceneObject>> FindObjectsOfMissingScript();

template <class T>
Ref<T> FindComponent(string_view name) {
    const Ref<SceneObject> object = Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

/// The active scene objects, or the active components of a class or an interface.
template <class T>
List<Ref<T>> FindObjectsOfType() {
    if constexpr (std::same_as<T, SceneObject>)
        return ResourcesUtils::SceneObjects(false);
    else
        return Scenes::FindComponents<T>();
}

template <class T>
Ref<T> FindObjectOfType() {
    const List<Ref<T>> all = FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
}

/// The same with a class known only at run time, derived ones included.
List<Ref<Component>> FindObjectsOfTypeWithLog(const ComponentType& type);
Ref<Component> FindObjectOfTypeWithLog(const ComponentType& type);

/// Takes every "(Clone)" out of the object's name.
void RemoveCloneMark(const Ref<SceneNode>& node);

/// A root copy of `original` with its placement, named "Name(Clone)"; nothing when the copy is not a scene
/// object, as for the template of a component (whose whole object is copied all the same).
template <class T>
Ref<SceneObject> Instantiate(const Ref<T>& original) {
    return kelm::Instantiate(original).template As<SceneObject>();
}
/// The same at a place in the world, turned by `rotation` (none by default).
template <class T>
Ref<SceneObject> Instantiate(const Ref<T>& original, const Vec3& position,
                             const Quat& rotation = Quat(1, 0, 0, 0)) {
    const Ref<SceneObject> copy = SceneObjectUtils::Instantiate(original);
    if (copy) {
        copy->SetPosition(position);
        copy->SetRotation(rotation);
    }
    return copy;
}

/// `Instantiate`, with the copy named like the original. For a component's template, the first component of
/// its class on the copy, which on an object with several of them need not be the original's counterpart.
template <class T>
Ref<T> InstantiateWithoutClone(const Ref<T>& original, const Ref<SceneNode>& parent = nullptr) {
    const Ref<T> copy = kelm::Instantiate(original, parent);
    RemoveCloneMark(copy);
    if constexpr (std::derived_from<T, Component> && !std::same_as<T, Transform>) {
        return copy ? copy->template GetComponent<T>() : copy;
    } else {
        return copy;
    }
}
template <class T>
Ref<SceneObject> InstantiateWithoutClone(const Ref<T>& original, const Vec3& position,
                                         const Quat& rotation = Quat(1, 0, 0, 0)) {
    const Ref<SceneObject> copy = SceneObjectUtils::Instantiate(original, position, rotation);
    if (copy) RemoveCloneMark(copy);
    return copy;
}

/// `InstantiateWithoutClone`, then the first component of class `C` on the copy, or nothing; for a template
/// of class `C` the form above gives the same.
template <class C, class T>
requires(!std::same_as<C, T>) Ref<C> InstantiateWithoutClone(const Ref<T>& original) {
    const Ref<SceneObject> copy = SceneObjectUtils::Instantiate(original);
    if (!copy) return nullptr;
    RemoveCloneMark(copy);
    return copy->template GetComponent<C>();
}
template <class C, class T>
requires(!std::same_as<C, T>) Ref<C> InstantiateWithoutClone(const Ref<T>& original, const Vec3& position,
                                                             const Quat& rotation = Quat(1, 0, 0, 0)) {
    const Ref<SceneObject> copy = InstantiateWithoutClone(original, position, rotation);
    return copy ? copy->template GetComponent<C>() : nullptr;
}

/// Builds the template layout of that key, named like the template. A key that holds no layout throws.
Ref<SceneObject> InstantiateWithoutClone(string_view templatePath, const Ref<SceneNode>& parent = nullptr);
/// The same, then the first component of the class on the copy, or nothing.
template <class T>
Ref<T> InstantiateWithoutClone(string_view templatePath, const Ref<SceneNode>& parent = nullptr) {
    return InstantiateWithoutClone(templatePath, parent)->template GetComponent<T>();
}
/// The template layout of that key at a place in the world; then its first component of the class.
template <class T = SceneObject>
Ref<T> InstantiateWithoutClone(string_view templatePath, const Vec3& position,
                               const Quat& rotation = Quat(1, 0, 0, 0)) {
    const Ref<SceneObject> copy = InstantiateWithoutClone(templatePath);
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    if constexpr (std::same_as<T, SceneObject>) {
        return copy;
    } else {
        return copy->GetComponent<T>();
    }
}

/// A sibling of the object (of a component's or transform's object) with the same local position and scale,
/// named "Name(Clone)". The copy is made as a root first, so its create hooks run now even under an inactive
/// parent, and then moved beside the original. For a transform, the copy's transform; for another
/// component, the first component of its class on the copy.
template <class T>
Ref<T> Clone(const Ref<T>& original) {
    const Ref<SceneObject> source = original->GetSceneObject();
    const Ref<SceneObject> copy = kelm::Instantiate(source);
    copy->SetParent(source->GetParent(), true);
    copy->SetLocalPosition(source->LocalPosition());
    copy->SetLocalScale(source->LocalScale());
    if constexpr (std::same_as<T, SceneObject>) {
        return copy;
    } else if constexpr (std::same_as<T, Transform>) {
        return copy->GetTransform();
    } else {
        return copy->template GetComponent<T>();
    }
}

} // namespace SceneObjectUtils
} // namespace kelm
