#pragma once

#include "base/list.h"
#include "base/math.h"
#include "base/object.h"
#include "base/ptr.h"
#include "base/ref.h"
#include "base/types.h"

namespace kelm {

class Component;
class SceneObject;
class Transform;

enum class Space { Local, World };

// Declares the per-axis forms of a vector property from its `Name()` and `SetName(Vec3)`.
#define KELM_AXIS_ACCESSORS(Name, Single, Axis, axis)                                                        \
    float Get##Single##Axis() const {                                                                        \
        return Name().axis;                                                                                  \
    }                                                                                                        \
    void Set##Single##Axis(float value) {                                                                    \
        Vec3 all = Name();                                                                                   \
        all.axis = value;                                                                                    \
        Set##Name(all);                                                                                      \
    }
#define KELM_VECTOR_ACCESSORS(Name, Single, reset)                                                           \
    Vec3 Name() const;                                                                                       \
    void Set##Name(const Vec3& value);                                                                       \
    void Set##Name(float x, float y, float z) {                                                              \
        Set##Name(Vec3(x, y, z));                                                                            \
    }                                                                                                        \
    Vec3 Get##Name() const {                                                                                 \
        return Name();                                                                                       \
    }                                                                                                        \
    void Reset##Name() {                                                                                     \
        Set##Name(Vec3(reset));                                                                              \
    }                                                                                                        \
    KELM_AXIS_ACCESSORS(Name, Single, X, x)                                                                  \
    KELM_AXIS_ACCESSORS(Name, Single, Y, y)                                                                  \
    KELM_AXIS_ACCESSORS(Name, Single, Z, z)
#define KELM_ADDITIVE_ACCESSORS(Name, reset)                                                                 \
    KELM_VECTOR_ACCESSORS(Name, Name, reset)                                                                 \
    void Set##Name(float x, float y) {                                                                       \
        Set##Name(x, y, Name().z);                                                                           \
    }                                                                                                        \
    void Set##Name(const Vec2& value) {                                                                      \
        Set##Name(value.x, value.y);                                                                         \
    }                                                                                                        \
    void Add##Name(const Vec3& amount) {                                                                     \
        Set##Name(Name() + amount);                                                                          \
    }                                                                                                        \
    void Add##Name(const Vec2& amount) {                                                                     \
        Add##Name(amount.x, amount.y);                                                                       \
    }                                                                                                        \
    void Add##Name(float x, float y, float z = 0) {                                                          \
        Add##Name(Vec3(x, y, z));                                                                            \
    }                                                                                                        \
    void Add##Name##X(float x) {                                                                             \
        Add##Name(x, 0, 0);                                                                                  \
    }                                                                                                        \
    void Add##Name##Y(float y) {                                                                             \
        Add##Name(0, y, 0);                                                                                  \
    }                                                                                                        \
    void Add##Name##Z(float z) {                                                                             \
        Add##Name(0, 0, z);                                                                                  \
    }

/// What a scene object and each of its components have in common: the object's name, activity, place in
/// the tree, pose and components. So `label->SetLocalPositionX(4)` and `object->SetLocalPositionX(4)` read
/// alike, and a parameter of type `Ref<SceneNode>` takes either.
///
/// Space is left-handed with y up. Angles are degrees. Searches are depth-first, parents before children.
/// Once the node is destroyed everything here throws, unless it says otherwise.
///
/// Include "platform/scene/scene_object.h", which holds the bodies of the templates.
class SceneNode : public Object {
public:
    Ref<SceneObject> GetSceneObject() const;
    Ref<Transform> GetTransform() const;

    const string& Name() const;
    void SetName(string name);
    /// A scene object's name; a component's class and the name of its object, as "Button on ok".
    string OwnText() const override;

    // Activity

    /// Runs the create, enable or disable hooks of the subtree before it returns. Ignored once destroyed.
    void SetActive(bool active);
    /// Ends in `active` by way of the opposite, so the hooks always run.
    void ToggleActive(bool active);
    /// The object's own flag. False once destroyed.
    bool IsActiveSelf() const;
    /// The object's flag and those of all its ancestors. False once destroyed.
    bool IsActiveInHierarchy() const;

    /// Destroys the object and all below it at the end of the frame. Ignored once destroyed.
    void DestroySceneObject();
    void DestroyAllChild();
    /// Keeps the object's whole tree, from its root down, through scene loads and unloads.
    void DontDestroyOnLoad();

    /// 0..31; cameras and rays select objects by it. See "platform/scene/layers.h" for the names.
    int GetLayer() const;
    void SetLayer(int layer);
    void SetLayer(string_view layerName);
    void SetLayerRecursively(int layer);
    void SetLayerRecursively(string_view layerName);

    /// Marks an object that never moves, for drawing that batches such objects. Copies keep it.
    bool IsStatic() const;
    void SetStatic(bool isStatic);

    // Tree

    /// Empty for a root.
    Ref<Transform> GetParent() const;
    bool HasParent() const;
    /// Becomes the last child of `parent`, or a root if that is empty. Throws if it would make a cycle.
    void SetParent(const Ref<SceneNode>& parent, bool keepWorldPose = true);
    /// Keeps the local pose, and takes the parent's layer.
    void SafeSetParent(const Ref<SceneNode>& parent);
    Ref<SceneObject> GetRoot() const;
    /// "A/B/C", or "/A" for a root.
    string GetRootPath() const;
    /// True also for the ancestor itself.
    bool IsChildOf(const Ref<SceneNode>& ancestor) const;

    int ChildCount() const;
    bool HasChild() const { return ChildCount() > 0; }
    Ref<Transform> GetChild(int index) const;
    /// The direct children.
    List<Ref<Transform>> GetAllChild(bool includeInactive = true) const;
    /// The descendants of every depth.
    List<Ref<SceneObject>> GetChildren(bool includeInactive = false) const;
    int SiblingIndex() const;
    /// The index is clamped, so a large one makes the object the last.
    void SetSiblingIndex(int index);

    /// A direct child by name, or a descendant by a path "A/B". Finds inactive ones; empty if there is none.
    Ref<Transform> Find(string_view path) const;
    Ref<SceneObject> FindSceneObject(string_view path) const;
    /// The first object of that name at any depth, this one included.
    Ref<SceneObject> FindDeep(string_view name, bool includeInactive = false) const;

    // Components. `T` may be a base class or an interface.

    /// On an active object the create and enable hooks run before this returns.
    template <class T>
    Ref<T> AddComponent();
    template <class T>
    Ref<T> GetComponent() const;
    /// Adds the component if there is none.
    template <class T>
    Ref<T> SafeGetComponent();
    template <class T>
    bool HasComponent() const;
    template <class T>
    List<Ref<T>> GetComponents() const;
    /// These two begin with the object itself.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    List<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    /// From the object itself up to its root, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const;
    /// The component of the object that `Find(path)` gives; empty if either is missing.
    template <class T>
    Ref<T> FindComponent(string_view path) const;

    // Pose. Each line stands for a family; for `LocalPosition` that is `LocalPosition()`,
    // `SetLocalPosition(v)`, `(x, y)` and `(x, y, z)`, `GetLocalPositionX()`, `SetLocalPositionX(x)`,
    // `AddLocalPosition(...)`, `AddLocalPositionX(x)` and `ResetLocalPosition()`.

    KELM_ADDITIVE_ACCESSORS(Position, 0.f)
    KELM_ADDITIVE_ACCESSORS(LocalPosition, 0.f)
    KELM_ADDITIVE_ACCESSORS(LocalScale, 1.f)
    /// Applied in the order Z, X, Y and read back in 0..360. One axis: `SetLocalEulerAngleZ(z)`.
    KELM_VECTOR_ACCESSORS(EulerAngles, EulerAngle, 0.f)
    KELM_VECTOR_ACCESSORS(LocalEulerAngles, LocalEulerAngle, 0.f)
    /// `SetLocalEulerAngles` under the singular name that scene-object code calls it by.
    void SetLocalEulerAngle(const Vec3& angles) { SetLocalEulerAngles(angles); }

    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    Quat LocalRotation() const;
    void SetLocalRotation(const Quat& rotation);
    void Rotate(const Vec3& eulerAngles, Space space = Space::Local);
    void AddEulerAngleX(float x) { Rotate({x, 0, 0}, Space::World); }
    void AddEulerAngleY(float y) { Rotate({0, y, 0}, Space::World); }
    void AddEulerAngleZ(float z) { Rotate({0, 0, z}, Space::World); }
    void AddLocalEulerAngleX(float x) { Rotate({x, 0, 0}); }
    void AddLocalEulerAngleY(float y) { Rotate({0, y, 0}); }
    void AddLocalEulerAngleZ(float z) { Rotate({0, 0, z}); }
    /// Points the forward axis (+z) at a place in the world.
    void LookAt(const Vec3& worldPosition, const Vec3& worldUp = {0, 1, 0});
    void LookAt(const Ref<SceneNode>& target, const Vec3& worldUp = {0, 1, 0});
    Vec3 RightAxis() const { return TransformDirection({1, 0, 0}); }
    Vec3 UpAxis() const { return TransformDirection({0, 1, 0}); }
    Vec3 ForwardAxis() const { return TransformDirection({0, 0, 1}); }

    /// The world scale along the object's own axes; approximate under skew.
    Vec3 LossyScale() const;
    /// The product of the local scales up to the root, ignoring rotations.
    Vec3 GetGlobalScale() const;
    /// The sum of the local positions up to the root, ignoring rotations and scales.
    Vec3 GetGlobalPosition() const;

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    /// An axis of scale 0 gives 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;
    /// Directions are turned but not scaled.
    Vec3 TransformDirection(const Vec3& local) const;
    Vec3 InverseTransformDirection(const Vec3& world) const;

    /// The object without the cost of a `Ref`, for walks that run no hooks. Do not keep it.
    SceneObject& OwnObject() const {
        if (!m_object) ThrowDestroyed();
        return *m_object;
    }

private:
    friend class LifeCycle;
    friend class SceneObject;

    [[noreturn]] static void ThrowDestroyed();

    SceneObject* m_object = nullptr; ///< The object itself, or the component's; null once destroyed.
};

#undef KELM_AXIS_ACCESSORS
#undef KELM_VECTOR_ACCESSORS
#undef KELM_ADDITIVE_ACCESSORS

} // namespace kelm
