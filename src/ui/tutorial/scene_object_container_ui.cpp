/*
 * Moves objects from their own parents to a shared container object and later returns them. Each
 * record reads the parent in its constructor, so it must be made before its object is moved. `Add`
 * then moves the object and stores the record, and `Cleanup` goes through the records to undo the
 * moves.
 */
#include "ui/tutorial/scene_object_container_ui.h"

namespace kelm::tutorial_live {

KELM_COMPONENT(SceneObjectContainerUI)

SceneObjectContainerUIData::SceneObjectContainerUIData(const Ref<SceneObject>& object)
    : m_object(object), m_instansId(object->GetInstanceID()), m_origialParent(object->GetParent()) {}

void SceneObjectContainerUIData::SetParent(const Ref<SceneNode>& parent) const {
    m_object->SafeSetParent(parent);
}

void SceneObjectContainerUIData::ResetParent() const {
    m_object->SafeSetParent(m_origialParent);
}

Ref<SceneObjectContainerUI> SceneObjectContainerUI::Create(const List<Ref<SceneObject>>& children,
                                                           const Ref<SceneNode>& parent) {
    const Ref<SceneObjectContainerUI> container =
        SceneObject::Create("ContainerUI", parent)->AddComponent<SceneObjectContainerUI>();
    container->Set(children);
    return container;
}

Ref<SceneObjectContainerUI> SceneObjectContainerUI::Create(const List<Ref<Component>>& children,
                                                           const Ref<SceneNode>& parent) {
    List<Ref<SceneObject>> objects;
    for (const Ref<Component>& child : children) objects.push_back(child->GetSceneObject());
    return Create(objects, parent);
}

void SceneObjectContainerUI::Set(const List<Ref<SceneObject>>& children) {
    for (const Ref<SceneObject>& child : children) Add(SceneObjectContainerUIData(child));
}

void SceneObjectContainerUI::Add(SceneObjectContainerUIData data) {
    data.SetParent(GetSceneObject());
    m_table.push_back(std::move(data));
}

void SceneObjectContainerUI::Cleanup() {
    // Runs before the container is destroyed, which would take any object still below it along.
    // Going in the order of adding keeps siblings in order: A and B from one parent, added in that
    // order, return as A, B.
    for (const SceneObjectContainerUIData& data : m_table) data.ResetParent();
    m_table.clear();
    DestroySceneObject();
}

} // namespace kelm::tutorial_live
