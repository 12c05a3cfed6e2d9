#pragma once

#include "platform/scene/scene_object.h"

namespace kelm {

/// Resolves the references of one `Ref` type among a layout's objects.
class ObjectFinder {
public:
    /// `handle` is a value of that type, which the finder uses to try candidates and leaves empty.
    ObjectFinder(const List<Ptr<SceneObject>>& roots, const Component& owner, const TypeInfo& type,
                 void* handle)
        : m_roots(roots), m_owner(owner), m_type(type), m_handle(handle) {}

    /// The nearest match of a name or path: below the owner, then below its parent, and so on outwards.
    /// With a wildcard, all matches below the first of those that has any, in the order written.
    List<Object*> Find(string_view path) const;
    /// What a field gets when the layout does not mention it: the nearest object of the field's name below
    /// the owner, or else, if the field is required, a component beside the owner. Null if there is neither.
    Object* FindDefault(string_view fieldName) const;

private:
    using Objects = std::vector<SceneObject*>;

    /// The object, its transform or one of its components, whichever the type takes.
    Object* TargetIn(SceneObject& object) const;
    bool Fits(Object* candidate) const;
    /// Where the steps of a path lead from any of those objects: each object once, in the order written.
    Objects Follow(Objects from, std::span<const string_view> steps, bool wantsAll) const;
    List<Object*> TargetsIn(const Objects& objects) const;

    const List<Ptr<SceneObject>>& m_roots;
    const Component& m_owner;
    const TypeInfo& m_type;
    void* m_handle;
};

} // namespace kelm
