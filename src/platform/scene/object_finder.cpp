/*
 * Turns a written name or path into the objects, transforms or components that one reference type
 * accepts. Find splits the path into steps, has Follow walk them from the owner's object and then
 * from each ancestor in turn, and last tries the layout's roots. TargetsIn then picks from each
 * object reached what the type takes. The tests share one trial handle, which is emptied again
 * after each.
 */
#include "platform/scene/object_finder.h"

#include "base/text_scan.h"

#include <unordered_set>

namespace kelm {
namespace {

// Only the first star is a wildcard; a later one belongs to the tail and must match literally. The
// length test stops head and tail from overlapping: "ab*ba" needs four letters, so it does not
// match "aba".
bool Matches(string_view pattern, string_view name) {
    const size_t star = pattern.find('*');
    if (star == string_view::npos) return pattern == name;
    const string_view head = pattern.substr(0, star), tail = pattern.substr(star + 1);
    return name.size() >= head.size() + tail.size() && name.starts_with(head) && name.ends_with(tail);
}

/// The tops and all below them: as written, or nearest first.
std::vector<SceneObject*> Subtrees(std::vector<SceneObject*> tops, bool asWritten) {
    if (!asWritten) {
        // The list grows while it is walked, which yields all of one depth before the next. An
        // index survives the reallocation; an iterator would not.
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

// The transform comes last, so a type that also takes the object or one of its components gets
// that instead. The owner is passed over, so its reference never resolves to itself.
Object* ObjectFinder::TargetIn(SceneObject& object) const {
    if (Fits(&object)) return &object;
    for (const auto& component : object.Components())
        if (component.Get() != &m_owner && Fits(component.Get())) return component.Get();
    Transform* transform = object.GetTransform().Get();
    return Fits(transform) ? transform : nullptr;
}

// One step at a time, so that paths that meet again, as "*/../*" does, are followed from there only once.
ObjectFinder::Objects ObjectFinder::Follow(Objects from, std::span<const string_view> steps,
                                           bool wantsAll) const {
    for (const string_view step : steps) {
        Objects next;
        std::unordered_set<SceneObject*> reached;
        const auto reach = [&](SceneObject* object) {
            if (object && reached.insert(object).second) next.push_back(object);
        };
        for (SceneObject* each : from) {
            if (step == "." || step == "..") {
                reach(step == "." ? each : each->ParentObject());
                continue;
            }
            // A bare star means the direct children; a name is looked for at any depth.
            const Objects children = Addresses(each->ChildObjects());
            for (SceneObject* below : step == "*" ? children : Subtrees(children, wantsAll))
                if (Matches(step, below->Name())) reach(below);
        }
        from = std::move(next);
    }
    return from;
}

List<Object*> ObjectFinder::TargetsIn(const Objects& objects) const {
    List<Object*> targets;
    for (SceneObject* object : objects)
        if (Object* target = TargetIn(*object)) targets.push_back(target);
    return targets;
}

List<Object*> ObjectFinder::Find(string_view path) const {
    const List<string_view> steps = Tokenize(path, "/");
    const bool wantsAll = path.find('*') != string_view::npos;
    List<Object*> found;
    if (steps.empty()) return found;
    const bool isRelative = steps[0] == "." || steps[0] == ".." || steps[0] == "*";
    // A scope ends the search only if something there fits the type; a nearer object of the right
    // name with nothing fitting is passed by.
    for (SceneObject* scope = &m_owner.OwnObject(); scope && found.empty(); scope = scope->ParentObject()) {
        found = TargetsIn(Follow({scope}, steps, wantsAll));
        if (isRelative) break;
    }
    if (found.empty() && !isRelative) {
        // Follow looks below its starting points, so the first step is matched here against the
        // roots and all below them. For "A/B" the tops are the objects named A, and only "B" is
        // left to follow.
        Objects tops = Subtrees(Addresses(m_roots), wantsAll);
        std::erase_if(tops, [&](SceneObject* each) { return !Matches(steps[0], each->Name()); });
        found = TargetsIn(Follow(std::move(tops), std::span(steps).subspan(1), wantsAll));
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
    // TargetIn may also answer with the object or its transform, neither of which counts as a
    // default.
    Object* beside = m_type.isRequired ? TargetIn(own) : nullptr;
    return beside == &own || dynamic_cast<Transform*>(beside) ? nullptr : beside;
}

} // namespace kelm
