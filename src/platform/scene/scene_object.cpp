/*
 * Keeps the scene tree consistent: who owns each object, which scene it belongs to, and its layer,
 * activity and place among its siblings. A child is owned by its parent's list and a scene root by
 * the list in `SceneRoots`; `Siblings` picks between the two, and `Link` and `Unlink` move an
 * object in and out. The `SceneNode` methods serve objects and components alike, because both
 * reach the object through `m_object`. Changes to the tree or to the active flag are written first
 * and then passed to `LifeCycle`, so that it works from the finished state.
 */
#include "platform/scene/scene_object.h"

#include "base/error.h"
#include "base/type_info.h"
#include "platform/scene/layers.h"
#include "platform/scene/life_cycle.h"

#include <algorithm>

namespace kelm {
namespace {

// Compares addresses, not names, since siblings may share a name. Gives the end of the list if the
// object is not in it.
auto PlaceIn(std::vector<Ptr<SceneObject>>& siblings, const SceneObject& object) {
    return std::ranges::find_if(siblings, [&](const auto& each) { return &*each == &object; });
}

SceneObject& RootOf(SceneObject& object) {
    return object.ParentObject() ? RootOf(*object.ParentObject()) : object;
}

/// Siblings may share a name, so a path that fails below one of them is tried below the next.
SceneObject* FindPath(SceneObject& from, string_view path) {
    // For "Door/Handle" this level matches "Door" and the recursion gets "Handle". Without a
    // slash, `substr(0, npos)` is the whole path and the matching child is the result.
    const size_t slash = path.find('/');
    for (const auto& child : from.ChildObjects()) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == string_view::npos) return &*child;
        if (SceneObject* found = FindPath(*child, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

} // namespace

int Layers::FromName(string_view name) {
    static constexpr std::pair<string_view, int> NAMED[] = {{"Default", 0},
                                                            {"TransparentFX", 1},
                                                            {"Ignore Raycast", 2},
                                                            {"Water", 4},
                                                            {"UI", 5},
                                                            {"CyalumeCollider", 8},
                                                            {"TransparentEffect", 9},
                                                            {"VrTeleporter", 10},
                                                            {"VrGazerBlocker", 11},
                                                            {"PlacementCollider", 13},
                                                            {"DebugUICamera", 31}};
    for (const auto& [known, layer] : NAMED)
        if (known == name) return layer;
    // Not a valid layer: `SetLayer` turns it into an exception, so a misspelt name does not pass
    // silently.
    return -1;
}

SceneObject::SceneObject(string name) : m_name(std::move(name)) {
    // An object is its own `m_object`, which lets the shared `SceneNode` methods treat it just
    // like one of its components.
    m_object = this;
}

SceneObject::~SceneObject() {
    Dissolve();
}

Ref<SceneObject> SceneObject::Create(string name, const Ref<SceneNode>& parent) {
    const Ptr<SceneObject> object = CreateDetached(std::move(name));
    // The layer is set before `Attach`, whose activity refresh comes last, so the object is
    // already on its final layer by then.
    if (parent) object->m_layer = parent->GetLayer();
    return Attach(object, parent);
}

Ptr<SceneObject> SceneObject::CreateDetached(string name) {
    return New<SceneObject>(std::move(name));
}

Ref<SceneObject> SceneObject::Attach(const Ptr<SceneObject>& detached, const Ref<SceneNode>& parent) {
    const Ref<SceneObject> object = detached->GetSceneObject();
    // `IsChildOf` also counts the object itself, so this refuses a parent that is the object or
    // lies below it; either would close a loop in the tree.
    if (detached->m_parent || detached->m_scene || (parent && parent->IsChildOf(object)))
        Throw(ErrorKind::InvalidOperation, "{} cannot be attached there", detached->GetRootPath());
    detached->Link(detached, parent ? &parent->OwnObject() : nullptr, SceneRoots::ActiveScene());
    LifeCycle::RefreshActivity(*detached);
    return object;
}

void SceneObject::DestroyImmediate() {
    LifeCycle::DestroyNow(*this);
}

void SceneObject::AttachComponent(Ptr<Component> component) {
    component->m_object = &OwnObject();
    // Copied, not moved: `component` is still needed for the `Sync` below, which has to come after
    // the component knows its object and is in the list.
    m_components.push_back(component);
    LifeCycle::Sync(*component);
}

std::vector<Ptr<SceneObject>>& SceneObject::Siblings() {
    return m_parent ? m_parent->m_children : SceneRoots::All();
}

Ptr<SceneObject> SceneObject::Unlink() {
    Ptr<SceneObject> self;
    if (m_parent || m_scene) {
        // `Siblings` depends on `m_parent`, so the object must leave the list before the fields
        // below are cleared.
        const auto place = PlaceIn(Siblings(), *this);
        self = std::move(*place);
        Siblings().erase(place);
    }
    m_parent = nullptr;
    m_scene.reset();
    return self;
}

void SceneObject::Link(Ptr<SceneObject> self, SceneObject* parent, int scene) {
    // Set first, because `Siblings` below uses it to choose the list. The scene is stored in roots
    // alone; a child's scene is found through its root.
    m_parent = parent;
    if (!parent) m_scene = scene;
    Siblings().push_back(std::move(self));
    MarkStale();
}

// Also run by the destructor, so it must tolerate a second call: by then the lists are empty and
// the loops do nothing. Children and components that someone else still holds stay in memory, but
// are marked destroyed and no longer point here.
void SceneObject::Dissolve() {
    // The transform lives outside `m_components`; moving it there lets the loop below detach and
    // mark it with the rest.
    if (m_transform) m_components.push_back(std::exchange(m_transform, {}));
    for (const auto& component : m_components) {
        component->m_object = nullptr;
        component->MarkDestroyed();
    }
    for (const auto& child : m_children) {
        child->m_parent = nullptr;
        child->Dissolve();
    }
    m_object = nullptr;
    m_activeInHierarchy = false;
    MarkDestroyed();
    // Emptied through a temporary, so the members are already empty while the destructors of their
    // former contents run.
    std::exchange(m_components, {}).clear();
    std::exchange(m_children, {}).clear();
}

void SceneNode::ThrowDestroyed() {
    Throw(ErrorKind::NullReference, "The scene object has been destroyed");
}

Ref<SceneObject> SceneNode::GetSceneObject() const {
    return Ref<SceneObject>(&OwnObject());
}

Ref<Transform> SceneNode::GetTransform() const {
    SceneObject& object = OwnObject();
    if (!object.m_transform) {
        object.m_transform = New<Transform>();
        // Set directly, not through `AttachComponent`: the transform stays out of `m_components`
        // and gets no `Sync`.
        object.m_transform->m_object = &object;
    }
    return Ref<Transform>(&*object.m_transform);
}

const string& SceneNode::Name() const {
    return OwnObject().m_name;
}

string SceneNode::OwnText() const {
    const SceneObject& object = OwnObject();
    // Equal addresses mean that this node is the object itself; otherwise it is a component,
    // described by its type and its object's name.
    if (static_cast<const SceneNode*>(&object) == this) return object.m_name;
    return fmt::format("{} on {}", TypeName(typeid(*this)), object.m_name);
}

void SceneNode::SetName(string name) {
    OwnObject().m_name = std::move(name);
}

void SceneNode::SetActive(bool active) {
    if (!m_object || m_object->m_activeSelf == active) return;
    m_object->m_activeSelf = active;
    LifeCycle::RefreshActivity(*m_object);
}

void SceneNode::ToggleActive(bool active) {
    // Going to the opposite state first forces a change. `ToggleActive(true)` on an active object
    // switches it off and on again; on an inactive one the first call does nothing and the second
    // switches it on.
    SetActive(!active);
    SetActive(active);
}

bool SceneNode::IsActiveSelf() const {
    return m_object && m_object->m_activeSelf;
}

bool SceneNode::IsActiveInHierarchy() const {
    return m_object && m_object->m_activeInHierarchy;
}

void SceneNode::DestroySceneObject() {
    if (m_object) LifeCycle::DestroyLater(*m_object);
}

void SceneNode::DestroyAllChild() {
    // `Destroy` waits for the end of the frame, so the list does not shrink under this loop.
    for (const auto& child : OwnObject().m_children) child->Destroy();
}

void SceneNode::DontDestroyOnLoad() {
    // Applies to the whole tree that the node is in, as the scene is kept in the root. A detached
    // tree has no scene and is left as it is.
    SceneObject& root = RootOf(OwnObject());
    if (root.m_scene) root.m_scene = SceneRoots::PERSISTENT;
}

bool SceneNode::IsStatic() const {
    return OwnObject().m_static;
}

void SceneNode::SetStatic(bool isStatic) {
    OwnObject().m_static = isStatic;
}

int SceneNode::GetLayer() const {
    return OwnObject().m_layer;
}

void SceneNode::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::COUNT)
        Throw(ErrorKind::ArgumentOutOfRange, "There is no layer {}", layer);
    OwnObject().m_layer = layer;
}

void SceneNode::SetLayer(string_view layerName) {
    SetLayer(Layers::FromName(layerName));
}

void SceneNode::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (const auto& child : OwnObject().m_children) child->SetLayerRecursively(layer);
}

void SceneNode::SetLayerRecursively(string_view layerName) {
    SetLayerRecursively(Layers::FromName(layerName));
}

Ref<Transform> SceneNode::GetParent() const {
    return HasParent() ? m_object->m_parent->GetTransform() : nullptr;
}

bool SceneNode::HasParent() const {
    return OwnObject().m_parent != nullptr;
}

void SceneNode::SetParent(const Ref<SceneNode>& parent, bool keepWorldPose) {
    SceneObject& object = OwnObject();
    SceneObject* newParent = parent ? &parent->OwnObject() : nullptr;
    // Nothing happens under the same parent, so the place among the siblings is kept too.
    if (newParent == object.m_parent) return;
    if (parent && parent->IsChildOf(GetSceneObject()))
        Throw(ErrorKind::InvalidOperation, "{} cannot become its own descendant", GetRootPath());

    // The world pose and the scene must be read before `Unlink`, which cuts the link to the parent
    // and clears the scene.
    const SceneObject::Pose world{Position(), Rotation(), LossyScale()};
    const int scene = SceneRoots::SceneOf(RootOf(object));
    // The owner's pointer returned by `Unlink` is dropped at once; this one keeps the object alive
    // until `Link` has stored it.
    const Ptr<SceneObject> held = PtrTo(&object);
    object.Unlink();
    object.Link(held, newParent, scene);
    if (keepWorldPose) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        const Vec3 kept = LocalScale();
        // With its own scale reset, `LossyScale` shows what the new parents contribute. A world
        // scale of 6 under an inherited 2 gives a local 3; an inherited 0 cannot be divided by, so
        // that axis keeps its local scale.
        ResetLocalScale();
        const Vec3 inherited = LossyScale();
        const auto scale = [&](int axis) {
            return inherited[axis] != 0 ? world.scale[axis] / inherited[axis] : kept[axis];
        };
        SetLocalScale(scale(0), scale(1), scale(2));
    }
    LifeCycle::NotifyParentChanged(object);
    LifeCycle::RefreshActivity(object);
}

void SceneNode::SafeSetParent(const Ref<SceneNode>& parent) {
    const int layer = parent->GetLayer();
    // Keeps the local pose, so the object moves along with its new parent. It is read first
    // because `SetParent` may rewrite it. The parent's layer goes to this object but not to its
    // children.
    const SceneObject::Pose local{LocalPosition(), LocalRotation(), LocalScale()};
    SetParent(parent);
    SetLocalPosition(local.position);
    SetLocalRotation(local.rotation);
    SetLocalScale(local.scale);
    SetLayer(layer);
}

Ref<SceneObject> SceneNode::GetRoot() const {
    return RootOf(OwnObject()).GetSceneObject();
}

string SceneNode::GetRootPath() const {
    // A root gives "/Hall", while an object below it gives "Hall/Door" without the leading slash.
    if (!HasParent()) return "/" + Name();
    string path = Name();
    for (const SceneObject* above = m_object->m_parent; above; above = above->m_parent)
        path = above->m_name + "/" + path;
    return path;
}

// True for the node itself as well, which `Attach` and `SetParent` rely on; false for an empty
// `ancestor`.
bool SceneNode::IsChildOf(const Ref<SceneNode>& ancestor) const {
    for (const SceneObject* object = &OwnObject(); object && ancestor; object = object->m_parent)
        if (object == ancestor->m_object) return true;
    return false;
}

int SceneNode::ChildCount() const {
    return static_cast<int>(OwnObject().m_children.size());
}

Ref<Transform> SceneNode::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        Throw(ErrorKind::Index, "{} has no child {}", GetRootPath(), index);
    return m_object->m_children[index]->GetTransform();
}

List<Ref<Transform>> SceneNode::GetAllChild(bool includeInactive) const {
    List<Ref<Transform>> children;
    for (const auto& child : OwnObject().m_children)
        if (includeInactive || child->m_activeInHierarchy) children.push_back(child->GetTransform());
    return children;
}

List<Ref<SceneObject>> SceneNode::GetChildren(bool includeInactive) const {
    List<Ref<SceneObject>> descendants;
    // Lists descendants at every depth, parents before their children, where `GetAllChild` stops
    // at the first level. Without `includeInactive`, an inactive object hides all below it, and an
    // inactive start gives an empty list.
    OwnObject().Search(includeInactive, [&](SceneObject& object) {
        if (&object != m_object) descendants.push_back(object.GetSceneObject());
        return false;
    });
    return descendants;
}

int SceneNode::SiblingIndex() const {
    // A detached object is in no list, so there is no place to look up.
    if (!HasParent() && !m_object->m_scene) return 0;
    auto& siblings = m_object->Siblings();
    return static_cast<int>(PlaceIn(siblings, *m_object) - siblings.begin());
}

void SceneNode::SetSiblingIndex(int index) {
    if (!HasParent() && !m_object->m_scene) return;
    auto& siblings = m_object->Siblings();
    const auto from = PlaceIn(siblings, *m_object);
    // An index out of range goes to the nearest end. In A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C; the others keep their order.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

Ref<Transform> SceneNode::Find(string_view path) const {
    const SceneObject* found = FindPath(OwnObject(), path);
    return found ? found->GetTransform() : nullptr;
}

Ref<SceneObject> SceneNode::FindSceneObject(string_view path) const {
    return Ref<SceneObject>(FindPath(OwnObject(), path));
}

// Depth first, and the node itself is tested before its descendants.
Ref<SceneObject> SceneNode::FindDeep(string_view name, bool includeInactive) const {
    Ref<SceneObject> found;
    OwnObject().Search(includeInactive, [&](SceneObject& object) {
        if (object.m_name == name) found = object.GetSceneObject();
        return static_cast<bool>(found);
    });
    return found;
}

} // namespace kelm
