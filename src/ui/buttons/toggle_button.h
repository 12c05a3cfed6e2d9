#pragma once

#include "ui/buttons/button_event.h"
#include "ui/buttons/choice_group.h"
#include "ui/buttons/serializable_ui_base.h"

#include <map>

namespace kelm {

/// The direction of a sort, for a pair of toggles.
KELM_ENUM(SortDirType, ASC, DESC);

/// One toggle: a button that is filled, and takes no taps, while it is selected.
class SimpleToggleButtonUI {
public:
    explicit SimpleToggleButtonUI(const Ref<SceneNode>& node)
        : m_baseUI(node->GetComponent<UIButtonEvent>()) {}

    void SetReleased(Action<> onReleased) { m_baseUI->mReleased = std::move(onReleased); }
    void SetIsSelected(bool isSelected);

private:
    Ref<UIButtonEvent> m_baseUI;
};

/// A toggle for each value of an enum, of which a tap selects exactly one. It lives in a field of the screen
/// that holds it, whose layout sets its root; the toggles are found on the first use of any operation. The
/// owner reads the choice when it needs it.
template <class E>
class SimpleToggleButtonUIList : public SerializableUIBase {
public:
    /// Where below the root the toggle of a value is: the child named after it.
    static constexpr string_view PATH_FORMAT = "{0}";

    void SetSceneObject(const Ref<SceneObject>& root) { m_sceneObject = root; }

    void Init() {
        if (std::exchange(m_isInit, true)) return;
        m_values = EnumValues<E>();
        ChoiceChildren::Build(m_sceneObject, PATH_FORMAT, m_list, [this](E value) {
            return Weak(this, [this, value] { SetSelectedType(value); });
        });
    }
    /// Also makes it the value that `IsChanged` compares with.
    void InitSelectedType(E type) {
        Init();
        m_initType = type;
        SetSelectedType(type);
    }
    void SetSelectedType(E type) {
        Init();
        m_selectedType = type;
        for (auto& [value, toggle] : m_list) toggle.SetIsSelected(value == type);
    }
    E SelectedType() const { return m_selectedType; }
    bool IsChanged() const { return m_initType != m_selectedType; }

private:
    Ref<SceneObject> m_sceneObject;
    std::map<E, SimpleToggleButtonUI> m_list;
    E m_selectedType{};
    E m_initType{};
    List<E> m_values;
    bool m_isInit = false;

    KELM_FIELDS(m_sceneObject)
};

/// A pair of direction toggles read as a flag: false is ascending, true descending.
namespace SimpleToggleButtonUIExt {

inline void InitSelectedType(SimpleToggleButtonUIList<SortDirType>& list, bool isReverse) {
    list.InitSelectedType(isReverse ? SortDirType::DESC : SortDirType::ASC);
}
inline void SetSelectedType(SimpleToggleButtonUIList<SortDirType>& list, bool isReverse) {
    list.SetSelectedType(isReverse ? SortDirType::DESC : SortDirType::ASC);
}
inline bool IsReverse(const SimpleToggleButtonUIList<SortDirType>& list) {
    return list.SelectedType() == SortDirType::DESC;
}

} // namespace SimpleToggleButtonUIExt

} // namespace kelm
