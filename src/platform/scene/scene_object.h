#pragma once

#include "platform/scene/component.h"

namespace kelm {

/// A node of the scene tree: a name, a pose, components and children. Its parent or its scene owns it;
/// everything else holds a `Ref`. Most of its operations are those of `SceneNode`.
class SceneObject final : public SceneNode {
public:
    /// A new active object at the origin of `parent` and on its layer; without one, a root of the active
    /// scene.
    static Ref<SceneObject> Create(string name, const Ref<SceneNode>& parent = nullptr);
    /// An object outside every scene, owned by the result. No hook runs in it or in what is put below it,
    /// so it can be built at leisure and then attached, or kept as a template for `Instantiate`.
    static Ptr<SceneObject> CreateDetached(string name);
    /// Puts a detached object under `parent`, or among the roots of the active scene, with its local pose.
    static Ref<SceneObject> Attach(const Ptr<SceneObject>& detached, const Ref<SceneNode>& parent = nullptr);

    /// For `New`; use the functions above.
    explicit SceneObject(string name);
    ~SceneObject() override;

    /// Destroys the object and all below it at the end of the frame; until then it works as before.
    void Destroy() { DestroySceneObject(); }
    /// Runs the disable and destroy hooks now. The memory stays until the end of the frame, so the caller may
    /// be one of the components.
    void DestroyImmediate();

    /// Takes a new component that belongs to no object.
    void AttachComponent(Ptr<Component> component);

    const string& Tag() const { return m_tag; }
    void SetTag(string tag) { m_tag = std::move(tag); }

    /// Bits that tools read: 1 hidden in the hierarchy view, 2 hidden in the inspector, 4 not saved in the
    /// editor, 8 not editable, 16 not saved in builds, 32 never unloaded as unused. Copies keep them.
    u32 HideFlags() const { return m_hideFlags; }
    void SetHideFlags(u32 flags) { m_hideFlags = flags; }

    // Direct views, for per-frame walks. Run no hooks while iterating.

    SceneObject* ParentObject() const { return m_parent; }
    const std::vector<Ptr<SceneObject>>& ChildObjects() const { return m_children; }
    /// Without the transform. A component is a class built into the program, and a layout that names one that
    /// does not exist fails to load, so an entry is empty only once its component is destroyed.
    const std::vector<Ptr<Component>>& Components() const { return m_components; }

    /// Calls `visit(SceneObject&)` on this object and its descendants until it returns true.
    template <class Visit>
    bool Search(bool includeInactive, Visit&& visit) {
        if (!includeInactive && !m_activeInHierarchy) return false;
        if (visit(*this)) return true;
        for (const auto& child : m_children)
            if (child->Search(includeInactive, visit)) return true;
        return false;
    }

    /// The pose relative to the parent.
    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };
    const Pose& LocalPose() const { return m_pose; }
    /// For writing several parts at once. Finish writing before reading any world value.
    Pose& EditLocalPose() {
        if (m_stale != ALL_STALE) MarkStale();
        return m_pose;
    }
    const Mat4& WorldMatrix() const {
        if (m_stale & MATRIX_STALE) ResolveMatrix();
        return m_worldMatrix;
    }
    const Quat& WorldRotation() const;

private:
    friend class Component;
    friend class LifeCycle;
    friend class SceneNode;
    friend class SceneRoots;

    // Whatever is stale in an object is stale in all its descendants.
    static constexpr u8 MATRIX_STALE = 1, ROTATION_STALE = 2, ALL_STALE = 3;

    void MarkStale();
    void ResolveMatrix() const;
    std::vector<Ptr<SceneObject>>& Siblings();
    /// Takes the object from its parent or its scene; empty if it had neither.
    Ptr<SceneObject> Unlink();
    void Link(Ptr<SceneObject> self, SceneObject* parent, int scene);
    /// Marks the subtree destroyed and lets go of it, without hooks.
    void Dissolve();

    SceneObject* m_parent = nullptr;
    mutable u8 m_stale = ALL_STALE;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_dying = false;
    bool m_static = false;
    Pose m_pose;
    mutable Mat4 m_worldMatrix{1};
    std::vector<Ptr<SceneObject>> m_children;
    mutable Quat m_worldRotation{1, 0, 0, 0};

    /// The local angles as last set, and the rotation that they gave: while it holds they are read back
    /// as set, not as another triple for the same rotation.
    Vec3 m_eulerAngles{0};
    Quat m_eulerRotation{1, 0, 0, 0};

    int m_layer = 0;
    optional<int> m_scene; ///< Only in a root of a scene.
    string m_name;
    string m_tag;
    u32 m_hideFlags = 0;
    std::vector<Ptr<Component>> m_components;
    Ptr<Transform> m_transform; ///< Made on first use.
};

/// A detached copy of an object and all below it, with the same name and local pose. Declared fields are
/// copied; references into the subtree point into the copy. Throws if a component is not registered.
Ptr<SceneObject> CloneDetached(const SceneObject& original);

/// Copies the object of `original` and gives the counterpart of `original` in the copy, which is named
/// "Name(Clone)". Under a parent it has the original's local pose; as a root, its world pose.
Ref<SceneNode> InstantiateNode(const SceneNode& original, const Ref<SceneNode>& parent);

template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneNode>& parent = nullptr) {
    return InstantiateNode(*original, parent).template As<T>();
}

template <class T>
Ref<T> SceneNode::AddComponent() {
    const Ptr<T> component = New<T>();
    OwnObject().AttachComponent(component);
    return component;
}

template <class T>
Ref<T> SceneNode::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return GetTransform();
    } else {
        for (const auto& component : OwnObject().Components())
            if (T* found = dynamic_cast<T*>(component.Get())) return found;
        return nullptr;
    }
}

template <class T>
Ref<T> SceneNode::SafeGetComponent() {
    Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
}

template <class T>
bool SceneNode::HasComponent() const {
    return static_cast<bool>(GetComponent<T>());
}

template <class T>
List<Ref<T>> SceneNode::GetComponents() const {
    List<Ref<T>> all;
    if constexpr (std::is_same_v<T, Transform>) all.push_back(GetTransform());
    for (const auto& component : OwnObject().Components())
        if (T* found = dynamic_cast<T*>(component.Get())) all.push_back(found);
    return all;
}

template <class T>
Ref<T> SceneNode::GetComponentInChildren(bool includeInactive) const {
    Ref<T> found;
    OwnObject().Search(includeInactive, [&](SceneObject& object) {
        found = object.GetComponent<T>();
        return static_cast<bool>(found);
    });
    return found;
}

template <class T>
List<Ref<T>> SceneNode::GetComponentsInChildren(bool includeInactive) const {
    List<Ref<T>> all;
    OwnObject().Search(includeInactive, [&](SceneObject& object) {
        for (const auto& found : object.GetComponents<T>()) all.push_back(found);
        return false;
    });
    return all;
}

template <class T>
Ref<T> SceneNode::GetComponentInParent() const {
    for (const SceneObject* object = &OwnObject(); object; object = object->ParentObject())
        if (Ref<T> found = object->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
Ref<T> SceneNode::FindComponent(string_view path) const {
    const Ref<SceneObject> object = FindSceneObject(path);
    return object ? object->GetComponent<T>() : Ref<T>();
}

} // namespace kelm
