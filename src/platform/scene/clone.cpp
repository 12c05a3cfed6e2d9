/*
 * Copies a subtree of scene objects in three passes: `CopyTree` makes the twins and notes the
 * pairs, `CopyFields` fills in the declared fields, and `OnCloned` runs last, when the twins'
 * fields are complete. `CounterpartOf` reads the noted pairs to turn references within the subtree
 * towards the twins. A `Cloner` serves one `Clone` call, as nothing empties its two collections.
 * `InstantiateNode` keeps its cloner at hand to look up the twin of the very node it was given.
 */
#include "platform/scene/scene_object.h"

#include <unordered_map>

namespace kelm {

/// Copies the objects first and the fields afterwards, when every counterpart exists.
class Cloner {
public:
    Ptr<SceneObject> Clone(const SceneObject& original) {
        const Ptr<SceneObject> copy = CopyTree(original);
        for (const auto& [from, to] : m_components)
            CopyFields(ComponentType::Of(*from)->Fields(), ComponentType::AddressOf(*to),
                       ComponentType::AddressOf(*from));
        for (const auto& [from, to] : m_components) to->OnCloned(*from);
        return copy;
    }

    /// What lies outside the subtree is its own counterpart.
    Object* CounterpartOf(const Object* original) const {
        // A transform is reached through its object, so no pair has to be noted for it. Null comes
        // back as null: the cast fails and the lookup finds nothing.
        if (const auto* transform = dynamic_cast<const Transform*>(original))
            return static_cast<SceneObject*>(CounterpartOf(&transform->OwnObject()))->GetTransform().Get();
        const auto found = m_counterparts.find(original);
        return found == m_counterparts.end() ? const_cast<Object*>(original) : found->second;
    }

private:
    Ptr<SceneObject> CopyTree(const SceneObject& original) {
        const Ptr<SceneObject> copy = SceneObject::CreateDetached(original.Name());
        m_counterparts[&original] = copy.Get();
        copy->EditLocalPose() = original.LocalPose();
        copy->SetActive(original.IsActiveSelf());
        copy->SetLayer(original.GetLayer());
        copy->SetStatic(original.IsStatic());
        copy->SetTag(original.Tag());
        copy->SetHideFlags(original.HideFlags());
        for (const auto& component : original.Components()) {
            const ComponentType* type = ComponentType::Of(*component);
            if (!type)
                Throw(ErrorKind::NotSupported, "{} cannot be cloned: KELM_COMPONENT({}) is missing",
                      original.GetRootPath(), ComponentType::NameOf(*component));
            const Ptr<Component> twin = type->create();
            // Written directly because `SetEnabled` may run hooks, and the twin's fields are not
            // filled in yet.
            twin->m_enabled = component->m_enabled;
            copy->AttachComponent(twin);
            m_counterparts[component.Get()] = twin.Get();
            m_components.emplace_back(component.Get(), twin.Get());
        }
        for (const auto& child : original.ChildObjects()) SceneObject::Attach(CopyTree(*child), copy);
        return copy;
    }

    void CopyFields(std::span<const FieldInfo> fields, void* to, const void* from) const {
        for (const FieldInfo& field : fields) CopyValue(*field.type, field.In(to), field.In(from));
    }

    void CopyValue(const TypeInfo& type, void* to, const void* from) const {
        switch (type.kind) {
        case TypeKind::Record: return CopyFields(type.fields(), to, from);
        // A reference to a label inside the subtree becomes one to the label's twin; a reference
        // to an object elsewhere still names that same object.
        case TypeKind::Ref: type.setObject(to, CounterpartOf(type.getObject(from))); return;
        case TypeKind::List:
        case TypeKind::Optional:
            // Items are copied one by one, not with `type.copy`, so that references inside them
            // are redirected too.
            type.resize(to, type.count(from));
            for (size_t i = 0; i < type.count(from); ++i)
                CopyValue(type.element(), type.at(to, i), type.At(from, i));
            return;
        default: return type.copy(to, from);
        }
    }

    std::unordered_map<const Object*, Object*> m_counterparts;
    std::vector<std::pair<const Component*, Component*>> m_components;
};

Ptr<SceneObject> CloneDetached(const SceneObject& original) {
    return Cloner().Clone(original);
}

Ref<SceneNode> InstantiateNode(const SceneNode& original, const Ref<SceneNode>& parent) {
    Cloner cloner;
    const Ptr<SceneObject> copy = cloner.Clone(original.OwnObject());
    copy->SetName(original.Name() + "(Clone)");
    // Under a parent the copied local pose stays. Without one, the original's `Position()` and
    // `Rotation()` replace its local values.
    if (!parent) copy->EditLocalPose() = {original.Position(), original.Rotation(), original.LocalScale()};
    const Ref<SceneNode> counterpart = static_cast<SceneNode*>(cloner.CounterpartOf(&original));
    SceneObject::Attach(copy, parent);
    return counterpart;
}

} // namespace kelm
