#include "platform/scene/object_finder.h"

#include "base/text_scan.h"

#include <algorithm>

namespace kelm {
namespace {

bool Matches(string_view pattern, string_view name) {
    const size_t star = pattern.find('*');
    if (star == string_view::npos) return pattern == name;
    const string_view head = pattern.substr(0, star), tail = pattern.substr(star + 1);
    return name.size() >= head.size() + tail.size() && name.starts_with(head) && name.ends_with(tail);
}

/// The tops and all below them: as written, or nearest first.
std::vector<SceneObject*> Subtrees(std::vector<SceneObject*> tops, bool asWritten) {
    if (!asWritten) {
        for (size_t i = 0; i < tops.size(); ++i)
            for (const auto& child : tops[i]->ChildObjects()) tops.push_back(child.Get());
        return tops;
    }
    std::vector<SceneObject*> all;
    for (SceneObject* top : tops)
        top->Search(true, [&](SceneObject& each) { return all.push_back(&each), false; });
    return all;
}

std::vector<SceneObject*> Addresses(const std::vector<Ptr<SceneObject>>& objects) {
    std::vector<SceneObject*> addresses;
    for (const auto& object : objects) addresses.push_back(object.Get());
    return addresses;
}

} // namespace

bool ObjectFinder::Fits(Object* candidate) const {
    const bool fits = m_type.setObject(m_handle, candidate);
    m_type.setObject(m_handle, nullptr);
    return fits;
}

Object* ObjectFinder::TargetIn(SceneObject& object) const {
    if (Fits(&object)) return &object;
    for (const auto& component : object.Components())
        if (component.Get() != &m_owner && Fits(component.Get())) return component.Get();
    Transform* transform = object.GetTransform().Get();
    return Fits(transform) ? transform : nullptr;
}

void ObjectFinder::Follow(SceneObject& from, std::span<const string_view> steps, bool wantsAll,
                          List<Object*>& found) const {
    if (steps.empty()) {
        Object* target = TargetIn(from);
        if (target && std::ranges::find(found, target) == found.end()) found.push_back(target);
    } else if (steps[0] == "." || steps[0] == "..") {
        SceneObject* next = steps[0] == "." ? &from : from.ParentObject();
        if (next) Follow(*next, steps.subspan(1), wantsAll, found);
    } else {
        // A bare star means the direct children; a name is looked for at any depth.
        const Objects children = Addresses(from.ChildObjects());
        for (SceneObject* below : steps[0] == "*" ? children : Subtrees(children, wantsAll))
            if (Matches(steps[0], below->Name())) Follow(*below, steps.subspan(1), wantsAll, found);
    }
}

List<Object*> ObjectFinder::Find(string_view path) const {
    const List<string_view> steps = Tokenize(path, "/");
    const bool wantsAll = path.find('*') != string_view::npos;
    List<Object*> found;
    if (steps.empty()) return found;
    const bool isRelative = steps[0] == "." || steps[0] == ".." || steps[0] == "*";
    for (SceneObject* scope = &m_owner.OwnObject(); scope && found.empty(); scope = scope->ParentObject()) {
        Follow(*scope, steps, wantsAll, found);
        if (isRelative) break;
    }
    if (found.empty() && !isRelative) {
        for (SceneObject* each : Subtrees(Addresses(m_roots), wantsAll))
            if (Matches(steps[0], each->Name())) Follow(*each, std::span(steps).subspan(1), wantsAll, found);
    }
    if (!wantsAll && !found.empty()) found.resize(1);
    return found;
}

Object* ObjectFinder::FindDefault(string_view fieldName) const {
    SceneObject& own = m_owner.OwnObject();
    for (SceneObject* below : Subtrees(Addresses(own.ChildObjects()), false)) {
        if (below->Name().size() != fieldName.size() || PlainFieldName(below->Name()) != fieldName) continue;
        if (Object* target = TargetIn(*below)) return target;
    }
    Object* beside = m_type.isRequired ? TargetIn(own) : nullptr;
    return beside == &own || dynamic_cast<Transform*>(beside) ? nullptr : beside;
}

} // namespace kelm
