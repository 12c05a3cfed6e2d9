#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm::tutorial_live {

/// An object gathered into a container, and where it came from.
class SceneObjectContainerUIData {
public:
    explicit SceneObjectContainerUIData(const Ref<SceneObject>& object);

    const Ref<SceneObject>& Object() const { return m_object; }
    i32 ID() const { return m_instansId; }
    const Ref<Transform>& OriginalParent() const { return m_origialParent; }

    /// Keeps the local pose.
    void SetParent(const Ref<SceneNode>& parent) const;
    /// Back under the original parent, last among its siblings.
    void ResetParent() const;

private:
    Ref<SceneObject> m_object;
    i32 m_instansId;
    Ref<Transform> m_origialParent;
};

/// Gathers objects from anywhere under one parent, so that they can be lifted together, and puts them back.
class SceneObjectContainerUI : public CachableBehaviour {
public:
    /// A new object "ContainerUI" under `parent`, holding `children` in their order.
    static Ref<SceneObjectContainerUI> Create(const List<Ref<SceneObject>>& children,
                                              const Ref<SceneNode>& parent);
    static Ref<SceneObjectContainerUI> Create(const List<Ref<Component>>& children,
                                              const Ref<SceneNode>& parent);

    void Set(const List<Ref<SceneObject>>& children);
    void Add(SceneObjectContainerUIData data);
    /// Puts every object back, then destroys the container. The objects must still exist.
    void Cleanup();

    const List<SceneObjectContainerUIData>& Table() const { return m_table; }

private:
    List<SceneObjectContainerUIData> m_table;
};

namespace SceneObjectContainerUIExt {
inline void CleanupIfNotNull(const Ref<SceneObjectContainerUI>& container) {
    if (container) container->Cleanup();
}
} // namespace SceneObjectContainerUIExt
using SceneObjectContainerUIExt::CleanupIfNotNull;

} // namespace kelm::tutorial_live
