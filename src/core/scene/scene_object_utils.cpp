/*
 * Small operations on scene nodes, followed by queries over whole scenes. The node helpers either
 * test for an empty reference first and do nothing, or dereference at once and leave that check to
 * the caller. The scene-wide queries take a broad list from `Scenes` or `ResourcesUtils` and erase
 * what does not qualify, so they cost a full pass even for one result. Nothing is kept between
 * calls; all state lives in the scene objects themselves.
 */
#include "core/scene/scene_object_utils.h"
#include "core/strings.h"

#include "core/scene/resources_utils.h"
#include "core/sequence.h"
#include "platform/scene/layout.h"

#include <cmath>

namespace kelm {
namespace {

// An exact half goes to the even neighbour; anything else adds a half in float and cuts, so a value just
// under a half whose float sum reaches 1 (0.49999997) rounds up, and so does 2^23 + 1.
float Rounded(float x) {
    // Widening to double is exact, so the half test sees the true fraction, which carries the sign
    // of x. 2.5 splits into 2 and 0.5 and stays at 2, 3.5 goes to 4, and -1.5 splits into -1 and
    // -0.5 and goes to -2.
    double whole = 0;
    const double fraction = std::modf(static_cast<double>(x), &whole);
    if (fraction == 0.5 || fraction == -0.5) {
        if (std::fmod(whole, 2.0) == 0) return static_cast<float>(whole);
        return static_cast<float>(x >= 0 ? whole + 1 : whole - 1);
    }
    return x >= 0 ? std::floor(x + 0.5f) : std::ceil(x - 0.5f);
}

Vec3 Rounded(const Vec3& v) {
    return {Rounded(v.x), Rounded(v.y), Rounded(v.z)};
}

} // namespace

void SetActiveIfNotNull(const Ref<SceneNode>& node, bool active) {
    if (node) node->SetActive(active);
}

void ToggleActiveIfNotNull(const Ref<SceneNode>& node, bool active) {
    if (node) node->ToggleActive(active);
}

void BehaviourExt::SetEnabledIfNotNull(const Ref<Component>& component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

void DestroySceneObjectIfNotNull(const Ref<SceneNode>& node) {
    if (node) node->DestroySceneObject();
}

bool IsNullOrInactive(const Ref<SceneNode>& node) {
    return !node || !node->IsActiveInHierarchy();
}

List<Ref<Transform>> GetAllChild_Deep(const Ref<SceneNode>& node, bool includeInactive) {
    List<Ref<Transform>> descendants;
    for (const auto& object : node->GetChildren(includeInactive))
        descendants.push_back(object->GetTransform());
    return descendants;
}

Ref<Transform> Find(const Ref<SceneNode>& node, string_view name, bool includeInactive) {
    Ref<Transform> found = node->Find(name);
    // The activity test comes after the lookup, so an inactive match gives an empty result and no
    // other child of that name is tried.
    return found && (includeInactive || found->IsActiveInHierarchy()) ? found : nullptr;
}

Vec3 GetGlobalPosition(const Ref<SceneNode>& node) {
    return node ? node->GetGlobalPosition() : Vec3(0);
}

void DestroyAllChild(const Ref<SceneNode>& node) {
    if (node) node->DestroyAllChild();
}

List<Ref<SceneObject>> GetAllParent(const Ref<SceneObject>& object) {
    List<Ref<SceneObject>> parents;
    // The chain reads each parent as it is walked; copying it into a list first lets the caller
    // move or destroy objects without disturbing its own loop.
    for (const Ref<Transform>& parent : ParentChain(object)) parents.push_back(parent->GetSceneObject());
    return parents;
}

bool HasMissingScript(const Ref<SceneNode>& node) {
    return std::ranges::any_of(node->GetSceneObject()->Components(), [](const Ptr<Component>& component) {
        // The empty test must come first, since an empty entry cannot be asked whether it is
        // destroyed.
        return !component || component->IsDestroyed();
    });
}

Ref<Component> SafeGetComponent(const Ref<SceneNode>& node, const ComponentType& type) {
    for (const Ptr<Component>& component : node->GetSceneObject()->Components())
        if (component && type.isKind(*component)) return component;
    // Reached only after the whole component list held no match, so an existing component is never
    // doubled.
    const Ptr<Component> added = type.create();
    node->GetSceneObject()->AttachComponent(added);
    return added;
}

Ref<Transform> FindParent(const Ref<SceneNode>& node, string_view name) {
    // Guards the first call and also ends the recursion: above the root the parent is empty, so an
    // unmatched name comes back empty.
    if (!node) return nullptr;
    return node->Name() == name ? node->GetTransform() : FindParent(node->GetParent(), name);
}

List<Ref<SceneObject>> SearchDeep(const Ref<SceneNode>& node, const SearchDiscriminant& isWanted,
                                  bool includeInactive) {
    List<Ref<SceneObject>> found;
    node->GetSceneObject()->Search(includeInactive, [&](SceneObject& object) {
        Ref<SceneObject> visited = object.GetSceneObject();
        // The test takes its reference by value, so `visited` is still intact when it is moved
        // into the list.
        if (isWanted(visited)) found.push_back(std::move(visited));
        // False keeps the walk going after a match, so all matches are collected and not just the
        // first.
        return false;
    });
    return found;
}

void SafeSetActive(const Ref<SceneNode>& node, string_view path, bool active) {
    if (node) SetActiveIfNotNull(node->FindSceneObject(path), active);
}

void DestoryIfExist(const List<Ref<SceneObject>>& objects, string_view name) {
    for (const auto& object : objects)
        if (object->Name() == name) object->Destroy();
}

void SetLossyScale(const Ref<SceneNode>& node, const Vec3& scale) {
    // A world scale of 6 under a parent scaled by 2 needs a local 3. A root has nothing above it,
    // so its local scale is already the world scale.
    node->SetLocalScale(node->HasParent() ? scale / node->GetParent()->LossyScale() : scale);
}

void RoundLocalPosition(const Ref<SceneNode>& node) {
    node->SetLocalPosition(Rounded(node->LocalPosition()));
}

void RoundLocalEulerAngles(const Ref<SceneNode>& node) {
    node->SetLocalEulerAngles(Rounded(node->LocalEulerAngles()));
}

void RoundLocalScale(const Ref<SceneNode>& node) {
    node->SetLocalScale(Rounded(node->LocalScale()));
}

void Round(const Ref<SceneNode>& node) {
    RoundLocalPosition(node);
    RoundLocalEulerAngles(node);
    RoundLocalScale(node);
}

namespace SceneObjectUtils {

bool Exists(string_view name) {
    return static_cast<bool>(Find(name));
}

Ref<SceneObject> Find(string_view name) {
    return Scenes::Find(name);
}

List<Ref<SceneObject>> FindWithTag(string_view tag) {
    List<Ref<SceneObject>> found;
    for (const auto& root : Scenes::Roots())
        root->Search(false, [&](SceneObject& object) {
            if (object.Tag() == tag) found.push_back(&object);
            return false;
        });
    return found;
}

List<Ref<SceneObject>> GetRootList() {
    List<Ref<SceneObject>> roots = Scenes::Roots();
    // Prunes the local list only; the scene keeps its roots.
    std::erase_if(roots, IsNullOrInactive);
    return roots;
}

void DestoryIfExist(string_view name) {
    // One lookup, so at most one object goes even when several share the name, unlike the overload
    // that takes a list.
    DestroySceneObjectIfNotNull(Find(name));
}

void DestroyImmediateIfExist(string_view name) {
    if (const Ref<SceneObject> object = Find(name)) object->DestroyImmediate();
}

namespace {
constexpr u32 NOT_EDITABLE = 8;
constexpr u32 KEPT_OUT = 61; // hidden in the hierarchy, never saved, not editable, never unloaded
} // namespace

List<Ref<SceneObject>> FindAllInScene() {
    List<Ref<SceneObject>> all = ResourcesUtils::FindObjectsOfTypeAll<SceneObject>();
    // Whole values are compared, not bits. That is why 61 is listed although it includes bit 8,
    // and why an object with flags 9 (8 + 1) stays in the result.
    std::erase_if(
        all, [](const auto& object) { return ContainsAny(object->HideFlags(), NOT_EDITABLE, KEPT_OUT); });
    return all;
}

List<Ref<SceneObject>> FindObjectsOfMissingScript() {
    // No hide flags are filtered here, so objects that `FindAllInScene` leaves out can still be
    // reported.
    return FindAll(ResourcesUtils::FindObjectsOfTypeAll<SceneObject>(),
                   [](const Ref<SceneObject>& object) { return HasMissingScript(object); });
}

List<Ref<Component>> FindObjectsOfTypeWithLog(const ComponentType& type) {
    // The class is not known at compile time, so every component is fetched through the base type
    // and then narrowed by `isKind`, which also accepts derived classes.
    List<Ref<Component>> found = Scenes::FindComponents<Component>();
    std::erase_if(found, [&](const Ref<Component>& component) { return !type.isKind(*component); });
    return found;
}

Ref<Component> FindObjectOfTypeWithLog(const ComponentType& type) {
    const List<Ref<Component>> found = FindObjectsOfTypeWithLog(type);
    return found.empty() ? nullptr : found.front();
}

// "Door(Clone)(Clone)" becomes "Door", while "A(Clo(Clone)ne)" becomes "A(Clone)".
void RemoveCloneMark(const Ref<SceneNode>& node) {
    // One left-to-right pass: a mark that only forms once another is taken out stays.
    node->SetName(ReplaceEmpty(node->Name(), "(Clone)"));
}

Ref<SceneObject> InstantiateWithoutClone(string_view templatePath, const Ref<SceneNode>& parent) {
    const Ptr<Layout> original = ResourcesUtils::LoadWithLog<Layout>(templatePath);
    // Throwing instead of returning empty matters to the header's overloads that take a path: they
    // dereference the result without a test.
    if (!original) Throw(ErrorKind::ArgumentNull, "there is no template at {}", templatePath);
    const Ref<SceneObject> copy = original->Instantiate(parent);
    RemoveCloneMark(copy);
    return copy;
}

} // namespace SceneObjectUtils
} // namespace kelm
