#pragma once

#include "base/enum.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {

/// A row of widgets, one for each declared value of an enum (a closing `SIZEOF` too), found among the
/// children by the value's name: "LeftFront" for LEFT_FRONT. A value without a child is left out, with a log
/// line unless the group expects gaps; `Values` still holds it. A layout gives a value that no player picks
/// (`NONE`, `SIZEOF`) a hidden child. The typed lists put their group on their root at first use.
class ChoiceGroup : public CachableBehaviour {
public:
    /// The child that stands for the value named `name`.
    static string ChildNameOf(string_view name);
    template <class E>
    void BindOnce() {
        if (std::exchange(m_isBound, true)) return;
        m_enum = EnumTag<E>();
        for (const E value : EnumValues<E>()) BindValue(static_cast<int>(value), EnumName(value));
    }
    /// Whether it is bound to `E`, or to nothing yet.
    template <class E>
    bool Fits() const {
        return !m_isBound || m_enum == EnumTag<E>();
    }

protected:
    virtual void Bind(int value, const Ref<SceneObject>& child) = 0;
    /// Where below the root the widget of the child of that name is.
    virtual string PathOf(const string& childName) const { return childName; }
    /// Whether a value may have no child, as a row of tabs shows only the values that it offers.
    virtual bool IsGapExpected() const { return false; }
    /// All of the enum, in ascending order.
    const List<int>& Values() const { return m_values; }

private:
    /// One address for each enum.
    template <class E>
    static const void* EnumTag() {
        static constexpr char tag = 0;
        return &tag;
    }
    void BindValue(int value, string_view name);

    List<int> m_values;
    bool m_isBound = false;
    const void* m_enum = nullptr;
};

/// The base of the typed lists, which are fields of a screen's component: `tabList.sceneObject="tabs"`. Lists
/// of two enums may share a root, as a filter's boxes of two kinds do: each has a group of its own there.
template <class Group, class E>
class ChoiceList {
public:
    void SetSceneObject(const Ref<SceneObject>& root) { m_sceneObject = root; }
    void Init() { GetGroup(); }
    /// The widget of `value`, or none where the layout leaves the value out.
    Ref<SceneObject> WidgetOf(E value) const {
        return m_sceneObject->FindSceneObject(ChoiceGroup::ChildNameOf(EnumName(value)));
    }

protected:
    Group& GetGroup() const {
        Ref<Group> group;
        for (const Ref<Group>& each : m_sceneObject->GetComponents<Group>())
            if (each->template Fits<E>()) {
                group = each;
                break;
            }
        if (!group) group = m_sceneObject->AddComponent<Group>();
        group->template BindOnce<E>();
        return *group;
    }

private:
    Ref<SceneObject> m_sceneObject;

    KELM_FIELDS(m_sceneObject)
};

} // namespace kelm
